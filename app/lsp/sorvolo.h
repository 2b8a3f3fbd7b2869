#pragma once
// What the editor shows over a place of a script: over a keyword or a
// section header, the row kind or section and its columns; over a value,
// its column (name, unit, the values it takes, what it means) and what the
// store will hold of it; over a station row, also the station's area and
// times as the last check read them.

#include <nlohmann/json.hpp>
#include <optional>

#include "app/lsp/controllo.h"
#include "app/lsp/documenti.h"

namespace compattatore::lsp {

// A Hover, or nothing over a place with nothing to tell.
std::optional<nlohmann::json> sorvolo(const documento& d, const controllo_copioni* ultimo,
                                      posizione p);

}  // namespace compattatore::lsp
