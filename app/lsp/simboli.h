#pragma once
// The outline of a script: its sections, and in them the stations (name
// and kilometre), signals and curves.

#include <nlohmann/json.hpp>

#include "app/lsp/documenti.h"

namespace compattatore::lsp {

// An array of DocumentSymbol.
nlohmann::json simboli(const documento& d);

}  // namespace compattatore::lsp
