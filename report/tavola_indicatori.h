#pragma once
// A speed-indicator board as its author wrote it. The cell keeps each of the
// three speeds of a board as 20 x the left-hand speed plus a fifth of the
// right-hand one, and the stripes as 10 x the left-hand count plus the
// right-hand one; the page tells them back in km/h, side by side.

#include <string>

#include "store/cella.h"

namespace compattatore {

// "left 90, 95, 95 km/h; right 0, 0, 0 km/h; stripes 0 and 0". The row's
// numbers come back for every value the cell holds without rounding: a
// right-hand speed in steps of 5 below 100 km/h from the rest of the division
// by 20; one of 100 km/h or more carries into the left-hand speed, and is
// read back as the same speed on both sides, as the boards that show both
// sets have it.
std::string testo_tavola(const cella& c);

}  // namespace compattatore
