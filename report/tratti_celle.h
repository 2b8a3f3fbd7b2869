#pragma once
// Stretches of the route that keep one value of a cell byte (gradient,
// speed limit): what a hover over the drawn line tells the author.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "store/cella.h"

namespace compattatore {

struct tratto_celle {
  std::size_t da;  // first cell
  std::size_t a;   // the cell after the last
  std::uint8_t valore;
};

// The stretches of cells 0 to fino - 1, in order, each as long as it can be.
std::vector<tratto_celle> tratti_celle(const std::vector<cella>& celle, std::size_t fino,
                                       std::uint8_t cella::*campo);

}  // namespace compattatore
