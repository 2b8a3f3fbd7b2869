// The order of the train script's object rows. Stations and signals write
// approach markers over whatever a cell held, so in each cell a row whose
// marker the files keep must come after every row that writes another
// marker there. Stations keep their own order, which numbers them.
//
// The order is built from its end: any row whose markers are all the kept
// ones in the cells not yet settled by a later row can be the last of those
// left, and settling cells only lets more rows through, so this finds an
// order whenever there is one. Among the rows that may go last, the one
// latest in the plain order (stations, then signals by position) is taken.

#include <map>
#include <optional>

#include "decompile/oggetti_treno.h"

namespace compattatore {
namespace {

// The marker each cell keeps, for the cells the rows mark; cells whose kept
// marker no row writes count as settled from the start.
std::map<std::int64_t, std::optional<std::uint8_t>> marcatori_tenuti(
    lavoro_decompilazione& l, const std::vector<oggetto_con_preavvisi>& oggetti) {
  std::map<std::int64_t, std::optional<std::uint8_t>> tenuti;
  std::map<std::int64_t, bool> scritto;
  for (const oggetto_con_preavvisi& o : oggetti)
    for (const auto& [c, valore] : o.preavvisi) {
      if (c < 0 || c >= static_cast<std::int64_t>(l.celle.size())) continue;
      const std::uint8_t tenuto = l.celle[static_cast<std::size_t>(c)].preavviso;
      tenuti[c] = tenuto;
      scritto[c] = scritto[c] || valore == tenuto;
    }
  for (std::size_t c = 0; c < l.celle.size(); ++c)
    if (l.celle[c].preavviso != 0 && !tenuti.count(static_cast<std::int64_t>(c))) {
      l.manca(tipo_mancanza::preavvisi,
              "cell " + std::to_string(c) + " holds the approach marker " +
                  std::to_string(l.celle[c].preavviso) + " where no station or signal writes one");
      break;
    }
  bool segnalato = false;
  for (auto& [c, tenuto] : tenuti)
    if (!scritto[c]) {
      if (!segnalato)
        l.manca(tipo_mancanza::preavvisi, "the approach marker " + std::to_string(*tenuto) +
                                              " of cell " + std::to_string(c) +
                                              " is none of the markers written there");
      segnalato = true;
      tenuto.reset();
    }
  return tenuti;
}

bool puo_essere_ultimo(const oggetto_con_preavvisi& o,
                       const std::map<std::int64_t, std::optional<std::uint8_t>>& tenuti) {
  for (const auto& [c, valore] : o.preavvisi) {
    auto it = tenuti.find(c);
    if (it != tenuti.end() && it->second && *it->second != valore) return false;
  }
  return true;
}

}  // namespace

std::vector<std::size_t> ordina_preavvisi(lavoro_decompilazione& l,
                                          const std::vector<oggetto_con_preavvisi>& oggetti,
                                          std::size_t numero_stazioni) {
  std::map<std::int64_t, std::optional<std::uint8_t>> tenuti = marcatori_tenuti(l, oggetti);
  std::vector<bool> messo(oggetti.size(), false);
  std::vector<std::size_t> al_contrario;
  std::size_t stazioni_rimaste = numero_stazioni;
  while (al_contrario.size() < oggetti.size()) {
    std::optional<std::size_t> scelto;
    for (std::size_t i = oggetti.size(); i-- > 0 && !scelto;) {
      // Of the stations, only the last one left may go last.
      if (messo[i] || (i < numero_stazioni && i + 1 != stazioni_rimaste)) continue;
      if (puo_essere_ultimo(oggetti[i], tenuti)) scelto = i;
    }
    if (!scelto) {
      l.manca(tipo_mancanza::preavvisi,
              "no order of the station and signal rows leaves every approach marker as stored");
      for (std::size_t i = oggetti.size(); i-- > 0;)
        if (!messo[i]) {
          scelto = i;
          break;
        }
    }
    messo[*scelto] = true;
    if (*scelto < numero_stazioni) stazioni_rimaste = *scelto;
    for (const auto& [c, valore] : oggetti[*scelto].preavvisi)
      if (auto it = tenuti.find(c); it != tenuti.end()) it->second.reset();
    al_contrario.push_back(*scelto);
  }
  return {al_contrario.rbegin(), al_contrario.rend()};
}

}  // namespace compattatore
