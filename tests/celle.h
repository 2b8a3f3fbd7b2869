#pragma once
// Route cells as text, so that one comparison checks a whole stretch of the
// route and a failure shows what the cells hold.

#include <cstdint>
#include <iosfwd>
#include <string>

#include "store/scenario.h"

namespace compattatore {

// The objects and approach markers of cells da..a, empty cells left out:
// "16:p61 18:t1,40,10,0,6" (type, valore1 to valore4, then tempo_segnale
// where it is set) and "/p81" after an object for its marker.
std::string descrivi_celle(const scenario& s, std::int64_t da, std::int64_t a);

// "first-last:value" runs of one byte field of the cells da..a, for
// comparisons of whole stretches: "0-31:16 32-117:17".
std::string tratti(const scenario& s, std::uint8_t cella::*campo, std::int64_t da, std::int64_t a);

// Every field of a cell, for the test framework's failure messages.
void PrintTo(const cella& c, std::ostream* uscita);

}  // namespace compattatore
