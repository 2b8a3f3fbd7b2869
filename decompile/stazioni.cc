// Stations from their item rows: the length and the area-extension flag come
// back from the area the reader worked out.

#include "decompile/oggetti_treno.h"
#include "store/arrotonda.h"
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
      const bool estesa = std::int64_t{v.valore_b} - (p + lunghezza / 2) == 50;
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
  oggetto_con_preavvisi o{
      riga_numeri("stazione", {v.valore_c, v.categoria, a.lunghezza, v.opzione, v.byte4,
                               a.estensione, v.intero1, v.intero2, v.byte1, v.intero3, v.intero4,
                               v.intero5, v.byte2, t / 3600, t % 3600 / 60, t % 60}),
      {}};
  o.riga.campi.push_back(testo_copione(l, v.testo, "station " + std::to_string(k)));
  o.riga.ultimo_testo = true;
  const double fine_area = static_cast<double>(v.valore_b) / metri_per_cella;
  if (v.categoria < 25 && v.categoria != 5 && v.categoria != 6)
    for (int h = 1; h <= 4; ++h)
      if (fine_area - h - 1 > 1)
        o.preavvisi.emplace_back(arrotonda(fine_area - h - 1), static_cast<std::uint8_t>(80 + h));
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
