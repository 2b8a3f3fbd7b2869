// The train's own values: braked mass, coaches, the starting clock and sand,
// each kept in a header row of the item table. A row met twice overwrites
// the earlier value.

#include "reader/gestori_righe.h"

namespace compattatore {

esito_riga riga_massa_frenata(contesto_lettura& c) {
  c.colonna(0).in(c.s.voci[voce_totali].valore_a);
  return std::nullopt;
}

esito_riga riga_vetture(contesto_lettura& c) {
  c.colonna(0).in(c.s.voci[voce_totali].valore_c);
  return std::nullopt;
}

esito_riga riga_orologio(contesto_lettura& c) {
  voce& treno = c.s.voci[voce_treno];
  c.colonna(0).in(treno.intero3);
  c.colonna(1).in(treno.intero4);
  c.colonna(2).in(treno.intero5);
  return std::nullopt;
}

esito_riga riga_sabbia(contesto_lettura& c) {
  c.colonna(0).in(c.s.voci[voce_treno].intero1);
  return std::nullopt;
}

}  // namespace compattatore
