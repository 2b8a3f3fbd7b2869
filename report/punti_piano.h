#pragma once
// The track plan's x and y of metres 0 to `ultimo`, as the drawing reads
// them: the turn of every metre, the frame and the thinned lines ask for a
// million metres each at the length limit, and a read through the plan
// looks up the run holding the metre every time. The metres of the run of
// doubles that holds `ultimo` (in a completed plan, all but the first two)
// are taken straight from their bytes; any other through the plan, so that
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
  // The doubles of metres `da` to the last drawn, as the plan holds them.
  struct doppi {
    std::int32_t da = 0;
    std::string_view byte;  // empty: every metre through the plan
  };
  static doppi doppi_finali(const profilo_tracciato& p, int coordinata, std::int32_t ultimo);

  double leggi(const doppi& d, std::int32_t metro, int coordinata) const {
    if (d.byte.empty() || metro < d.da || metro > ultimo_) return p_.at(metro, coordinata).valore;
    // Each element: its u16 type, then its double.
    const auto i = static_cast<std::size_t>(metro - d.da);
    return prendi_doppio(d.byte.data() + i * profilo_tracciato::byte_elemento + 2);
  }

  const profilo_tracciato& p_;
  std::int32_t ultimo_;
  doppi byte_x_, byte_y_;
};

}  // namespace compattatore
