#pragma once
// The column names an editor shows inline before the values of a row
// ("position: 1800"), so that an author reads a row of numbers without
// counting commas. Each value field of a row the reader takes for one kind
// gets its column's name as the language table names it; the keyword, a
// comment, an empty field and a field past the kind's columns get none.

#include <nlohmann/json.hpp>

#include "app/lsp/documenti.h"
#include "app/lsp/posizioni.h"

namespace compattatore::lsp {

// The InlayHints of the rows on the lines `righe` spans, at most
// massimo_nomi_colonne of them.
nlohmann::json nomi_colonne(const documento& d, const intervallo& righe);

}  // namespace compattatore::lsp
