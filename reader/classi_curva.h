#pragma once
// The curve classes: the digit a curve row's keyword carries and the turn
// per metre it draws. Whatever redraws the track plan takes them from here,
// so that it turns bit for bit as the reader does.

#include <iterator>

namespace compattatore {

struct classe_curva {
  const char* cifra;
  double k;
};

// Class digits 1 to 6, tested in this order.
inline constexpr classe_curva classi_curva[] = {{"1", 0.0001}, {"2", 0.0002}, {"3", 0.0004},
                                                {"4", 0.001},  {"5", 0.002},  {"6", 0.003}};
inline constexpr int numero_classi_curva = static_cast<int>(std::size(classi_curva));

// The side a curve turns to: a keyword that holds "s", in any case, turns
// left; the built-in scripts write "d" for a right-hand curve.
inline constexpr const char* lato_sinistro = "s";
inline constexpr const char* lato_destro = "d";

}  // namespace compattatore
