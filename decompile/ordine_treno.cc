// The order of the train script's object rows. Stations and signals write
// approach markers over whatever a cell held, so in each cell the row whose
// marker the files keep must come after the others that write there.
// Stations keep their own order, which numbers them.

#include <map>
#include <optional>

#include "decompile/oggetti_treno.h"

namespace compattatore {
namespace {

struct ordinamento {
  lavoro_decompilazione& l;
  const std::vector<oggetto_con_preavvisi>& oggetti;
  std::vector<std::vector<std::size_t>> prima_di;  // the rows each row must follow
  std::vector<int> stato;                          // 0 not yet, 1 in progress, 2 written
  std::vector<std::size_t> ordine;
  bool ciclo = false;

  void visita(std::size_t i) {
    if (stato[i] == 2) return;
    if (stato[i] == 1) {
      ciclo = true;
      return;
    }
    stato[i] = 1;
    for (std::size_t p : prima_di[i]) visita(p);
    stato[i] = 2;
    ordine.push_back(i);
  }
};

// Which rows must follow which, for every cell that more rows mark.
void vincoli(ordinamento& o) {
  std::map<std::int64_t, std::vector<std::pair<std::size_t, std::uint8_t>>> per_cella;
  for (std::size_t i = 0; i < o.oggetti.size(); ++i)
    for (const auto& [c, valore] : o.oggetti[i].preavvisi)
      if (c >= 0 && c < static_cast<std::int64_t>(o.l.celle.size()))
        per_cella[c].emplace_back(i, valore);
  bool segnalato = false;
  for (const auto& [c, scrittori] : per_cella) {
    const std::uint8_t tenuto = o.l.celle[static_cast<std::size_t>(c)].preavviso;
    // The last in the plain order among those that wrote the kept marker.
    std::optional<std::size_t> ultimo;
    for (const auto& [i, valore] : scrittori)
      if (valore == tenuto) ultimo = i;
    if (!ultimo) {
      if (!segnalato)
        o.l.manca("the approach marker " + std::to_string(tenuto) + " of cell " +
                  std::to_string(c) + " is none of the markers written there");
      segnalato = true;
      continue;
    }
    for (const auto& [i, valore] : scrittori)
      if (valore != tenuto) o.prima_di[*ultimo].push_back(i);
  }
}

}  // namespace

std::vector<std::size_t> ordina_preavvisi(lavoro_decompilazione& l,
                                          const std::vector<oggetto_con_preavvisi>& oggetti,
                                          std::size_t numero_stazioni) {
  ordinamento o{l,
                oggetti,
                std::vector<std::vector<std::size_t>>(oggetti.size()),
                std::vector<int>(oggetti.size(), 0),
                {},
                false};
  for (std::size_t k = 1; k < numero_stazioni; ++k) o.prima_di[k].push_back(k - 1);
  vincoli(o);
  for (std::size_t i = 0; i < oggetti.size(); ++i) o.visita(i);
  if (o.ciclo)
    l.manca("no order of the station and signal rows leaves every approach marker as stored");
  return o.ordine;
}

}  // namespace compattatore
