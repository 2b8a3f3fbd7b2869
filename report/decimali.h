#pragma once
// Numbers of the page with a fixed count of decimals, byte for byte as
// printf's "%.1f" and "%.3f" write them, without going through printf: the
// drawing of a long line writes some hundred thousand of them at every
// redraw, and the page shown beside the scripts redraws at every keystroke.

#include <string>

namespace compattatore {

// Appends `v` with `cifre` decimals, 0 to 3: the exact binary value rounded
// to the nearest, a tie to the even last digit, a minus for every negative
// value and for -0 (so -0.04 gives "-0.0"), as the C library's printf gives
// them. Values of 2^53 or more, infinities and NaN are left to printf itself.
void aggiungi_decimali(std::string& testo, double v, int cifre);

// The same as a string of its own.
std::string decimali(double v, int cifre);

}  // namespace compattatore
