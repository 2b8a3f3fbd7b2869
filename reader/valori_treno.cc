// The train's own values: braked mass, coaches, the starting clock and sand,
// each kept in a header row of the item table. A row met twice overwrites
// the earlier value.

#include "reader/gestori_righe.h"

namespace compattatore {

esito_riga riga_massa_frenata(contesto_lettura& c) {
  c.s.voci[voce_totali].valore_a = c.campi.leggi_int32();
  return std::nullopt;
}

esito_riga riga_vetture(contesto_lettura& c) {
  c.s.voci[voce_totali].valore_c = c.campi.leggi_int32();
  return std::nullopt;
}

esito_riga riga_orologio(contesto_lettura& c) {
  voce& treno = c.s.voci[voce_treno];
  treno.intero3 = c.campi.leggi_int16();
  treno.intero4 = c.campi.leggi_int16();
  treno.intero5 = c.campi.leggi_int16();
  return std::nullopt;
}

esito_riga riga_sabbia(contesto_lettura& c) {
  c.s.voci[voce_treno].intero1 = c.campi.leggi_int16();
  return std::nullopt;
}

}  // namespace compattatore
