// Abatement rows: the abatement points that the completion pass adds are
// told apart from the scripted ones by running the pass again.

#include <optional>
#include <set>

#include "compact/completamento.h"
#include "decompile/oggetti_treno.h"

namespace compattatore {
namespace {

// The cells as the reader left them for the completion pass when the points
// of `aggiunti` are the pass's own: those cells are free again, a mountain
// marker where a mountain left one.
std::vector<cella> prima_del_completamento(const lavoro_decompilazione& l,
                                           const std::set<std::int64_t>& aggiunti) {
  std::vector<cella> celle = l.celle;
  for (std::int64_t c : aggiunti) {
    cella& cl = celle[static_cast<std::size_t>(c)];
    cl.tipo_cella = l.segno_montagna[static_cast<std::size_t>(c)] ? tipo_oggetto::segno_montagna
                                                                  : tipo_oggetto::vuota;
    cl.valore1 = 0;
  }
  return celle;
}

std::vector<cella> completate(const lavoro_decompilazione& l,
                              const std::set<std::int64_t>& aggiunti) {
  scenario s;
  s.percorso = prima_del_completamento(l, aggiunti);
  // Only the cells matter here: the statuses come back when the scripts compile.
  registro_stati scartati;
  completa_abbattimenti(s, scartati);
  return std::move(s.percorso);
}

// The cells where the pass, run with `aggiunti` as its own points, does not
// give the cells of the files.
std::vector<std::int64_t> diverse(const lavoro_decompilazione& l,
                                  const std::set<std::int64_t>& aggiunti) {
  const std::vector<cella> dopo = completate(l, aggiunti);
  std::vector<std::int64_t> d;
  for (std::size_t c = 0; c < dopo.size(); ++c)
    if (dopo[c] != l.celle[c]) d.push_back(static_cast<std::int64_t>(c));
  return d;
}

// How far the pass, run with `aggiunti` as its own points, gives the cells
// of the files back: the first cell it gets wrong (the further the better)
// and how many it gets wrong (the fewer the better).
struct scarto {
  std::size_t prima_sbagliata;
  std::size_t sbagliate;
  bool migliore_di(const scarto& altro) const {
    return prima_sbagliata > altro.prima_sbagliata ||
           (prima_sbagliata == altro.prima_sbagliata && sbagliate < altro.sbagliate);
  }
};

scarto misura(const lavoro_decompilazione& l, const std::set<std::int64_t>& aggiunti) {
  const std::vector<std::int64_t> d = diverse(l, aggiunti);
  return {d.empty() ? l.celle.size() : static_cast<std::size_t>(d.front()), d.size()};
}

// A set of the pass's own points, with how far the pass gets with it.
struct punti_misurati {
  std::set<std::int64_t> aggiunti;
  scarto misura;
};

// The points of value 180 near the first cell the pass gets wrong, one or
// two of them turned from the pass's own to the script's or back, whichever
// puts the pass's first wrong cell furthest on; nothing when none helps.
std::optional<punti_misurati> scambio_migliore(const lavoro_decompilazione& l,
                                               const std::set<std::int64_t>& candidati,
                                               const punti_misurati& attuali) {
  // A point decides the pass's choices up to 20 cells after it.
  constexpr std::int64_t portata = 24;
  const auto w = static_cast<std::int64_t>(attuali.misura.prima_sbagliata);
  std::vector<std::int64_t> vicini(candidati.lower_bound(w - portata),
                                   candidati.upper_bound(w + 1));
  std::optional<punti_misurati> migliore;
  auto prova = [&](std::initializer_list<std::int64_t> celle) {
    std::set<std::int64_t> p = attuali.aggiunti;
    for (std::int64_t c : celle)
      if (!p.erase(c)) p.insert(c);
    const scarto m = misura(l, p);
    if (m.migliore_di(migliore ? migliore->misura : attuali.misura))
      migliore = punti_misurati{std::move(p), m};
  };
  for (std::size_t i = 0; i < vicini.size(); ++i) {
    prova({vicini[i]});
    for (std::size_t j = i + 1; j < vicini.size(); ++j) prova({vicini[i], vicini[j]});
  }
  return migliore;
}

// The points of value 180 that the completion pass adds by itself. Every
// such point starts as the pass's own. The pass works along the cells, so
// they are settled from the start of the route on: at the first cell the
// pass gets wrong, the points just before it are changed over, one or two
// at a time, to whatever takes the pass furthest; most often that is the
// point of the cell itself becoming a row of the script, but a scripted
// point makes the pass move its own to the next cell, which shows up only
// there.
std::set<std::int64_t> punti_del_completamento(lavoro_decompilazione& l) {
  std::set<std::int64_t> candidati;
  for (std::size_t c = 0; c < l.celle.size(); ++c)
    if (l.celle[c].tipo_cella == tipo_oggetto::abbattimento &&
        l.celle[c].valore1 == valore_abbattimento_aggiunto)
      candidati.insert(static_cast<std::int64_t>(c));
  punti_misurati attuali{candidati, misura(l, candidati)};
  while (attuali.misura.sbagliate > 0) {
    std::optional<punti_misurati> meglio = scambio_migliore(l, candidati, attuali);
    if (!meglio) {
      l.manca(tipo_mancanza::abbattimenti,
              "the completion pass, run again on these cells, does not give back their "
              "abatement points");
      return {};
    }
    attuali = std::move(*meglio);
  }
  return attuali.aggiunti;
}

}  // namespace

std::vector<riga_copione> abbattimenti(lavoro_decompilazione& l) {
  const std::set<std::int64_t> aggiunti = punti_del_completamento(l);
  std::vector<riga_copione> righe;
  for (std::size_t i = 0; i < l.celle.size(); ++i) {
    const cella& c = l.celle[i];
    const auto indice = static_cast<std::int64_t>(i);
    if (c.tipo_cella == tipo_oggetto::abbattimento_senza_valore)
      righe.push_back(riga_di(tipo_di(riga_abbattimento),
                              {{"position", posizione_cella(indice)}, {"speed", 0}}));
    // A value above 0 is kept in its low 16 bits.
    if (c.tipo_cella == tipo_oggetto::abbattimento && !aggiunti.count(indice))
      righe.push_back(riga_di(tipo_di(riga_abbattimento),
                              {{"position", posizione_cella(indice)},
                               {"speed", c.valore1 > 0 ? c.valore1 : c.valore1 + 65536}}));
  }
  return righe;
}

}  // namespace compattatore
