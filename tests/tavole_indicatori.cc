/*
 * Scans the built-in line script's written rows and turns each one starting with
 * "indicatori_vmax," into a board: past the keyword, one position, then four left and four right
 * values, in that field order.
 */
#include "tests/tavole_indicatori.h"

#include <string>

#include "reader/lettore_campi.h"
#include "scripts/copioni.h"
#include "tests/righe_scritte.h"

namespace compattatore {

std::vector<tavola_indicatori> tavole_indicatori_incorporate() {
  const std::vector<std::string> righe = righe_scritte(righe_linea());
  std::vector<tavola_indicatori> tavole;
  for (int slot = 0; slot < static_cast<int>(righe.size()); ++slot) {
    const std::string& riga = righe[static_cast<std::size_t>(slot)];
    if (!riga.starts_with("indicatori_vmax,")) continue;
    lettore_campi campi(riga);
    // Passes over the keyword field so the next read is the position.
    campi.leggi_testo();
    tavola_indicatori t{slot, campi.leggi_int32(), {}, {}};
    for (std::int32_t& v : t.sinistra) v = campi.leggi_int32();
    for (std::int32_t& v : t.destra) v = campi.leggi_int32();
    tavole.push_back(t);
  }
  return tavole;
}

}  // namespace compattatore
