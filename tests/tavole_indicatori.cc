#include "tests/tavole_indicatori.h"

#include <string>

#include "reader/lettore_campi.h"
#include "scripts/copioni.h"

namespace compattatore {

std::vector<tavola_indicatori> tavole_indicatori_incorporate() {
  const tabella_righe righe = righe_linea();
  std::vector<tavola_indicatori> tavole;
  for (int slot = 0; slot < slot_tabella && righe[slot] != marcatore_fine; ++slot) {
    if (!righe[slot].starts_with("indicatori_vmax,")) continue;
    lettore_campi campi(righe[slot]);
    campi.leggi_testo();
    tavola_indicatori t{slot, campi.leggi_int32(), {}, {}};
    for (std::int32_t& v : t.sinistra) v = campi.leggi_int32();
    for (std::int32_t& v : t.destra) v = campi.leggi_int32();
    tavole.push_back(t);
  }
  return tavole;
}

}  // namespace compattatore
