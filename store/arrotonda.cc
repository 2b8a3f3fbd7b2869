#include "store/arrotonda.h"

#include <cmath>

namespace compattatore {

std::int64_t arrotonda(double valore) {
  // nearbyint follows the current rounding mode, which the program never
  // changes from round-to-nearest-even.
  return static_cast<std::int64_t>(std::nearbyint(valore));
}

}  // namespace compattatore
