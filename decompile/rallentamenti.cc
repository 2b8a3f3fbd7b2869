// Slowdowns from their start, end, warning and marker cells.

#include <optional>
#include <set>

#include "decompile/oggetti_treno.h"

namespace compattatore {
namespace {

const cella* in(const lavoro_decompilazione& l, std::int64_t c) {
  return c >= 0 && c < static_cast<std::int64_t>(l.celle.size())
             ? &l.celle[static_cast<std::size_t>(c)]
             : nullptr;
}

bool di_tipo(const lavoro_decompilazione& l, std::int64_t c, tipo_oggetto t) {
  const cella* cl = in(l, c);
  return cl && cl->tipo_cella == t;
}

// The end cell of the slowdown starting in cell s: the first end cell after
// it with the same values not taken by an earlier start; s itself when the
// start covered its end.
std::int64_t fine_di(const lavoro_decompilazione& l, std::int64_t s,
                     std::set<std::int64_t>& prese) {
  const cella& inizio = l.celle[static_cast<std::size_t>(s)];
  for (std::int64_t c = s + 1; c < static_cast<std::int64_t>(l.celle.size()); ++c) {
    const cella& f = l.celle[static_cast<std::size_t>(c)];
    if (f.tipo_cella == tipo_oggetto::fine_rallentamento && !prese.count(c) &&
        f.valore1 == inizio.valore1 && f.valore2 == inizio.valore2 && f.valore3 == inizio.valore3) {
      prese.insert(c);
      return c;
    }
  }
  return s;
}

bool con_marcatori(const lavoro_decompilazione& l, std::int64_t t) {
  for (int i = 0; i <= 3; ++i) {
    const cella* m = in(l, t - i);
    if (!m || m->tipo_cella != tipo_oggetto::preavviso_rallentamento || m->valore1 != i + 1)
      return false;
  }
  return true;
}

// `fini` and `marcatori_presi` hold the end cells and the marker cells t
// that earlier slowdowns took.
riga_copione rallentamento(lavoro_decompilazione& l, std::int64_t s, std::set<std::int64_t>& fini,
                           std::set<std::int64_t>& marcatori_presi) {
  const cella& inizio = l.celle[static_cast<std::size_t>(s)];
  const std::int64_t e = fine_di(l, s, fini);
  std::int64_t x = posizione_oggetto(s);
  const bool avvisato = di_tipo(l, s - celle_avviso, tipo_oggetto::avviso_rallentamento);
  // A start in cell 31 has its warning only when it lies past 1500 m.
  if (avvisato && x == inizio_avvisi) x += 10;
  if (con_avviso(x) && !avvisato)
    l.manca(tipo_mancanza::rallentamenti,
            "the slowdown starting in cell " + std::to_string(s) + " has no warning cell");
  std::int64_t t = s - celle_avviso - 1;
  bool marcatori = con_avviso(x) && !marcatori_presi.count(t) && con_marcatori(l, t);
  // 25 m before the cell's position, an even start cell rounds down to
  // itself while the markers' cell rounds down one further.
  if (con_avviso(x) && !marcatori && s % 2 == 0 && !marcatori_presi.count(t - 1) &&
      con_marcatori(l, t - 1)) {
    x -= metri_per_cella / 2;
    t -= 1;
    marcatori = true;
  }
  if (marcatori) marcatori_presi.insert(t);
  // The second value is written only when it is not 0; the markers keep it
  // as 1 to 4 even when its low 16 bits are 0.
  std::int64_t d_v = inizio.valore2;
  if (d_v == 0 && marcatori && l.celle[static_cast<std::size_t>(t)].valore2 == 1) d_v = 65536;
  return riga_di(tipo_di(riga_rallentamento), {{"x", x},
                                               {"v", inizio.valore1},
                                               {"l", posizione_oggetto(e) - x},
                                               {"f_tt", inizio.valore3},
                                               {"f_ta", marcatori ? 1 : 0},
                                               {"d_v", d_v}});
}

}  // namespace

std::vector<riga_copione> rallentamenti(lavoro_decompilazione& l) {
  std::vector<riga_copione> righe;
  std::set<std::int64_t> fini, marcatori;
  for (std::size_t c = 0; c < l.celle.size(); ++c)
    if (l.celle[c].tipo_cella == tipo_oggetto::inizio_rallentamento)
      righe.push_back(rallentamento(l, static_cast<std::int64_t>(c), fini, marcatori));
  return righe;
}

}  // namespace compattatore
