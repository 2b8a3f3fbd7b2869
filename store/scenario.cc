/*
 * Sizes the store's route and track plan from the track length and gives checked access to the
 * route cells. Any index outside 0 to fine_percorso is a program fault, not a status.
 */
#include "store/scenario.h"

#include "store/arrotonda.h"
#include "store/guasto_programma.h"

namespace compattatore {

cella& scenario_senza_profilo::cella_in(std::int64_t indice) {
  if (!cella_esiste(indice)) throw guasto_programma("route cell outside the route");
  return percorso[static_cast<std::size_t>(indice)];
}

const cella& scenario_senza_profilo::cella_in(std::int64_t indice) const {
  if (!cella_esiste(indice)) throw guasto_programma("route cell outside the route");
  return percorso[static_cast<std::size_t>(indice)];
}

void scenario_senza_profilo::azzera_voci() {
  for (auto& v : voci) v = voce{};
}

std::int64_t fine_percorso_di(std::int64_t l) {
  // The plan's last metre is divided by the cell size in double and passed to arrotonda. For l
  // 1000 the quotient is 8000/50 = 160.0.
  return arrotonda(static_cast<double>(fine_profilo_di(l)) / metri_per_cella);
}

void scenario::dimensiona(std::int32_t l) {
  fine_profilo = static_cast<std::int32_t>(fine_profilo_di(l));
  fine_percorso = static_cast<std::int32_t>(fine_percorso_di(l));
  // There are fine_percorso+1 cells, so index fine_percorso is still valid.
  percorso.assign(static_cast<std::size_t>(fine_percorso) + 1, cella{});
  // Emptying the plan first means that with con_profilo 0 the plan has no metres but keeps its
  // memory.
  profilo.svuota();
  if (con_profilo != 0) profilo.crea(fine_profilo);
}

}  // namespace compattatore
