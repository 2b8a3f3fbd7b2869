#pragma once
// The one rounding of a quotient to a whole number that the store knows.

#include <cstdint>

namespace compattatore {

// Nearest whole number, halves to the even one, of a value computed in double.
std::int64_t arrotonda(double valore);

}  // namespace compattatore
