/*
 * Splits cells into maximal runs of equal value in one byte field, chosen by member pointer.
 */
#include "report/tratti_celle.h"

#include <algorithm>

namespace compattatore {

std::vector<tratto_celle> tratti_celle(const std::vector<cella>& celle, std::size_t fino,
                                       std::uint8_t cella::*campo) {
  std::vector<tratto_celle> tratti;
  // A limit past the vector is clamped; zero gives no stretches.
  fino = std::min(fino, celle.size());
  for (std::size_t i = 0; i < fino;) {
    std::size_t j = i + 1;
    while (j < fino && celle[j].*campo == celle[i].*campo) ++j;
    tratti.push_back({i, j, celle[i].*campo});
    i = j;
  }
  return tratti;
}

}  // namespace compattatore
