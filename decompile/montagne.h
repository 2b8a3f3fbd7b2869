#pragma once
// Mountain rows as the decompiler writes them, and the cells the reader
// leaves with them: every set of rows is tried on a route of its own before
// it is written.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "decompile/lavoro.h"

namespace compattatore {

struct montagna_scritta {
  std::int64_t inizio = 0, fine = 0, tipo = 0;  // the row's three numbers
  std::string nota;                             // a comment row before it, when not empty
};

// The mountain type and the marker of each cell as the reader leaves them
// after these rows, on a route of `celle` cells with nothing else on it.
struct celle_montagne {
  std::vector<std::uint8_t> tipo;
  std::vector<bool> segno;
};

// The cells the rows leave, or why the reader would refuse one of them.
std::optional<celle_montagne> ripeti_montagne(std::size_t celle,
                                              const std::vector<montagna_scritta>& righe,
                                              std::string& perche);

// Whether the rows give the files' cells back: every mountain type, a
// marker wherever the files hold one and none in an empty cell (a cell that
// a later object took may have held one or not). Why not, otherwise.
std::optional<std::string> differenza_montagne(const lavoro_decompilazione& l,
                                               const celle_montagne& c);

// Rows that give any mountain types and markers back, in layers: first
// the marker rows, then rows that paint each type over them. Empty with
// `perche` set when no rows can.
std::vector<montagna_scritta> montagne_a_strati(const lavoro_decompilazione& l,
                                                std::string& perche);

// A row that covers no cell and ends far back, written before a mountain
// starting at `inizio` so that the reader's 150 m join leaves its own type.
montagna_scritta separatore_montagne(std::int64_t inizio);

// The type column of a row: a mountain of type `tipo` (0 to 255), with or
// without markers.
std::int64_t colonna_tipo(std::uint8_t tipo, bool con_segni);

}  // namespace compattatore
