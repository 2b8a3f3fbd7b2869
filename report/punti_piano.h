#pragma once
// The track plan's x and y of metres 0 to `ultimo`, as the drawing reads
// them: the turn of every metre, the frame and the thinned lines ask for a
// million metres each at the length limit, and a read through the plan
// looks up the run holding the metre every time. Where each coordinate is
// one run of doubles over those metres (a completed plan), the values are
// taken straight from its bytes; anywhere else through the plan, so that
// every value is the one p.x() and p.y() give, bit for bit.

#include <cstdint>
#include <string_view>

#include "store/profilo.h"

namespace compattatore {

class punti_piano {
 public:
  punti_piano(const profilo_tracciato& p, std::int32_t ultimo);

  double x(std::int32_t metro) const { return leggi(byte_x_, metro, coordinata_x); }
  double y(std::int32_t metro) const { return leggi(byte_y_, metro, coordinata_y); }

 private:
  double leggi(std::string_view byte, std::int32_t metro, int coordinata) const {
    if (metro < 0 || metro > ultimo_ || byte.empty()) return p_.at(metro, coordinata).valore;
    // Each element: its u16 type, then its double.
    return prendi_doppio(byte.data() + static_cast<std::size_t>(metro) *
                                           profilo_tracciato::byte_elemento +
                         2);
  }

  const profilo_tracciato& p_;
  std::int32_t ultimo_;
  std::string_view byte_x_, byte_y_;  // empty: read through the plan
};

}  // namespace compattatore
