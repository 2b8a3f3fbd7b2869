#pragma once
// Gradients, speed limits and adhesion are filled the same way: each row
// opens a stretch at its cell, the next row (or the end of the script) writes
// the cells of the stretch, and the tail after the last row stops three cells
// short of the end. This gives back the rows of one such byte of the cells.

#include <cstdint>
#include <vector>

#include "store/cella.h"

namespace compattatore {

struct passo_stretto {
  std::int64_t posizione;
  std::uint8_t valore;  // the cell byte the row's stretch gets
};

// Rows in script order that fill cells 0 to M with the bytes they hold: one
// row per change of value up to cell M - 3, then, for the last three cells
// when they are not 0, a row on cell M - 2 and rows on cell 1, each of which
// pushes the fill one cell further. Needs at least five cells.
std::vector<passo_stretto> passi_stretto(const std::vector<cella>& celle,
                                         std::uint8_t cella::*campo);

}  // namespace compattatore
