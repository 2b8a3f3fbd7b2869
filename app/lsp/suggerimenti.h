#pragma once
// Completion: the row kinds the reader reads in the section at the cursor
// and the section headers of the script, each row kind as a snippet with a
// placeholder for every column.

#include <nlohmann/json.hpp>

#include "app/lsp/documenti.h"

namespace compattatore::lsp {

// A CompletionList.
nlohmann::json suggerimenti(const documento& d, posizione p);

}  // namespace compattatore::lsp
