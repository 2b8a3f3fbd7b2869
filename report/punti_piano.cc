/*
 * Finds, for x and for y, the run of doubles holding the last drawn metre and keeps its bytes from
 * the run's start to that metre, for punti_piano to read directly.
 */
#include "report/punti_piano.h"

#include <vector>

namespace compattatore {

punti_piano::doppi punti_piano::doppi_finali(const profilo_tracciato& p, int coordinata,
                                             std::int32_t ultimo) {
  // A last metre outside the plan gives no bytes.
  if (ultimo < 0 || ultimo >= p.metri()) return {};
  for (const tratto_profilo& t : p.tratti(coordinata))
    if (t.da <= ultimo && ultimo <= t.a)
      return t.tipo == tipo_valore::doppio ? doppi{t.da, p.byte_doppi(coordinata, t.da, ultimo)}
                                           : doppi{};
  return {};
}

punti_piano::punti_piano(const profilo_tracciato& p, std::int32_t ultimo)
    : p_(p),
      ultimo_(ultimo),
      byte_x_(doppi_finali(p, coordinata_x, ultimo)),
      byte_y_(doppi_finali(p, coordinata_y, ultimo)) {}

}  // namespace compattatore
