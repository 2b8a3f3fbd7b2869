// Stations from their item rows: the length and the area-extension flag come
// back from the area the reader worked out.

#include "decompile/oggetti_treno.h"
#include "store/scenario.h"

namespace compattatore {
namespace {

// The first item row that a sign's text takes.
int prima_riga_cartelli(const lavoro_decompilazione& l) {
  int prima = voce_primo_cartello + 1;
  for (const cella& c : l.celle)
    if (c.tipo_cella == tipo_oggetto::cartello && c.valore1 >= voce_prima_stazione &&
        c.valore1 <= voce_primo_cartello)
      prima = std::min<int>(prima, c.valore1);
  return prima;
}

struct area {
  std::int64_t lunghezza;
  std::int64_t estensione;  // the area-extension column
};

area area_di(const voce& v, int k) {
  const std::int64_t p = v.valore_c;
  switch (v.categoria) {
    case 5:
    case 6:
    case 7:
    case 8:
      return {p - v.valore_a, 0};
    default: {
      const std::int64_t lunghezza = 2 * (p - v.valore_a);
      const bool estesa = std::int64_t{v.valore_b} - (p + lunghezza / 2) == metri_per_cella;
      // The first station's flag is cleared once it has moved the area's end.
      if (k == 1) return {lunghezza, estesa ? 1 : 0};
      return {lunghezza, v.byte3};
    }
  }
}

oggetto_con_preavvisi stazione(lavoro_decompilazione& l, const voce& v, int k) {
  const area a = area_di(v, k);
  // The time of day in seconds, as hours, minutes and seconds that add back to it.
  const std::int64_t t = v.valore_d;
  const valori_colonne colonne = valori_colonne{
      {"position", v.valore_c}, {"type", v.categoria},    {"length", a.lunghezza},
      {"flag 4", v.opzione},    {"flag 5", v.byte4},      {"area extension", a.estensione},
      {"column 7", v.intero1},  {"column 8", v.intero2},  {"column 9", v.byte1},
      {"column 10", v.intero3}, {"column 11", v.intero4}, {"column 12", v.intero5},
      {"stop time", v.byte2},   {"hours", t / 3600},      {"minutes", t % 3600 / 60},
      {"seconds", t % 60}}.con("name", testo_copione(l, v.testo, "station " + std::to_string(k)));
  oggetto_con_preavvisi o{riga_di(tipo_di(riga_stazione), colonne), {}};
  if (stazione_con_preavvisi(v.categoria))
    for (int h = 1; h <= 4; ++h)
      if (const std::optional<std::int64_t> m = cella_preavviso_stazione(v.valore_b, h))
        o.preavvisi.emplace_back(*m, static_cast<std::uint8_t>(80 + h));
  return o;
}

}  // namespace

std::vector<oggetto_con_preavvisi> stazioni(lavoro_decompilazione& l) {
  const int cartelli = prima_riga_cartelli(l);
  int ultima = 0;
  for (int r = voce_prima_stazione; r < cartelli; ++r)
    if (l.voci[static_cast<std::size_t>(r)] != voce{}) ultima = r;
  std::vector<oggetto_con_preavvisi> elenco;
  for (int k = voce_prima_stazione; k <= ultima; ++k)
    elenco.push_back(stazione(l, l.voci[static_cast<std::size_t>(k)], k));
  // The reader stores a station on the row just below the sign rows' free
  // row and then stops reading: that station must be the script's last row.
  l.stazione_finale = ultima > 0 && ultima == cartelli - 2;
  if (l.stazione_finale)
    elenco.back().riga.nota = "the last station row: the next one would reach the sign rows";
  return elenco;
}

}  // namespace compattatore
