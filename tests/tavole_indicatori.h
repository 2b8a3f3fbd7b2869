#pragma once
// The speed-indicator boards of the built-in line, read back from the rows
// of its script, so that tests check the store against the one table the
// program carries.

#include <array>
#include <cstdint>
#include <vector>

namespace compattatore {

struct tavola_indicatori {
  int slot;  // the script line that holds the board
  std::int32_t posizione;
  std::array<std::int32_t, 4> sinistra, destra;  // three speeds and the stripes; empty reads 0
};

std::vector<tavola_indicatori> tavole_indicatori_incorporate();

}  // namespace compattatore
