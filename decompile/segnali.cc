// Signals from their cells: each 16-bit value is a digit pair of the left
// and right hand sides, and the approach markers the signal left tell how
// the fourth value splits.

#include "decompile/oggetti_treno.h"

namespace compattatore {
namespace {

std::uint8_t preavviso_segnale(std::int64_t q, int b) {
  return static_cast<std::uint8_t>(10 * q + b);
}

// The fourth value is 10 x rapp + (3 x sx + dx); the markers hold
// 10 x (3 x sx + dx) + b in 8 bits. The plain digit split, unless none of
// its markers is still in the cells: then, of the splits that give the value,
// the one whose markers match most of those there. Markers are overwritten
// by later rows, and dense signals leave values that other splits match by
// chance, so the plain split is kept while anything backs it.
std::int64_t coppia_lati(const lavoro_decompilazione& l, std::int64_t c, std::int16_t valore4) {
  const std::int64_t base = valore4 - 10 * quoziente_basso(valore4, 10);
  std::int64_t migliore = base;
  int corrisposti = 0;
  // 100 x t in 8 bits repeats every 64 values of t.
  for (int passo = 0; passo < 64; ++passo) {
    const int t = passo % 2 == 0 ? passo / 2 : -(passo + 1) / 2;
    const std::int64_t q = base + 10 * t;
    int n = 0;
    for (int b = 1; b <= 4; ++b) {
      const std::int64_t m = cella_preavviso_segnale(c, b);
      if (m >= 0 && l.celle[static_cast<std::size_t>(m)].preavviso == preavviso_segnale(q, b)) ++n;
    }
    if (passo == 0 && n > 0) return q;
    if (n > corrisposti) {
      corrisposti = n;
      migliore = q;
    }
  }
  return migliore;
}

oggetto_con_preavvisi segnale(const lavoro_decompilazione& l, std::int64_t c) {
  const cella& cl = l.celle[static_cast<std::size_t>(c)];
  const std::int64_t q = coppia_lati(l, c, cl.valore4);
  const std::int64_t rapp = (cl.valore4 - q) / 10;
  // The time is kept only for a left-hand side of kind 2; a kept time of 1
  // to 100 would have been raised to 101, so it is written 256 higher.
  std::int64_t sx = quoziente_basso(q, 3);
  std::int64_t tempo = cl.tempo_segnale;
  if (cl.tempo_segnale != 0) sx = 2;
  if (tempo >= 1 && tempo <= 100) tempo += 256;
  const std::int64_t dx = q - 3 * sx;
  const std::int16_t valori[3] = {cl.valore1, cl.valore2, cl.valore3};
  std::int64_t s[3], d[3];
  for (int i = 0; i < 3; ++i) {
    s[i] = quoziente_basso(valori[i], 10);
    d[i] = valori[i] - 10 * s[i];
  }
  oggetto_con_preavvisi o{riga_di(tipo_di(riga_segnale), {{"position", posizione_oggetto(c)},
                                                          {"sx", sx},
                                                          {"s1", s[0]},
                                                          {"s2", s[1]},
                                                          {"s3", s[2]},
                                                          {"rapp", rapp},
                                                          {"dx", dx},
                                                          {"d1", d[0]},
                                                          {"d2", d[1]},
                                                          {"d3", d[2]},
                                                          {"tempo", tempo}}),
                          {}};
  for (int b = 1; b <= 4; ++b)
    if (const std::int64_t m = cella_preavviso_segnale(c, b); m >= 0)
      o.preavvisi.emplace_back(m, preavviso_segnale(q, b));
  return o;
}

}  // namespace

std::vector<oggetto_con_preavvisi> segnali(lavoro_decompilazione& l) {
  std::vector<oggetto_con_preavvisi> elenco;
  for (std::size_t c = 0; c < l.celle.size(); ++c)
    if (l.celle[c].tipo_cella == tipo_oggetto::segnale)
      elenco.push_back(segnale(l, static_cast<std::int64_t>(c)));
  return elenco;
}

}  // namespace compattatore
