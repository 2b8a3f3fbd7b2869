#include "report/punti_piano.h"

#include <vector>

namespace compattatore {
namespace {

// The bytes of metres 0 to ultimo when one run of doubles holds them all.
std::string_view doppi_interi(const profilo_tracciato& p, int coordinata, std::int32_t ultimo) {
  if (ultimo < 0 || ultimo >= p.metri()) return {};
  const std::vector<tratto_profilo> tratti = p.tratti(coordinata);
  if (tratti.empty() || tratti.front().da != 0 || tratti.front().a < ultimo ||
      tratti.front().tipo != tipo_valore::doppio)
    return {};
  return p.byte_doppi(coordinata, 0, ultimo);
}

}  // namespace

punti_piano::punti_piano(const profilo_tracciato& p, std::int32_t ultimo)
    : p_(p),
      ultimo_(ultimo),
      byte_x_(doppi_interi(p, coordinata_x, ultimo)),
      byte_y_(doppi_interi(p, coordinata_y, ultimo)) {}

}  // namespace compattatore
