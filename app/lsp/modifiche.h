#pragma once
// The edits an editor sends in one change message, applied to a script's
// text. Each edit's range is placed in the text as the edits before it left
// it, so the text is held as pieces of whole lines while they are applied:
// an edit costs the pieces it touches, not the whole script, and a message
// of many edits costs in proportion to the script and the edits together.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "app/lsp/posizioni.h"

namespace compattatore::lsp {

// An edit the editor sends: a range replaced, or the whole text when the
// range is missing.
struct modifica {
  std::optional<intervallo> dove;
  std::string testo;
};

// One edit applied to the text.
void applica(std::string& testo, const modifica& m);

// The edits of one message, in their order: the same text as applying each
// in turn. `misura_pezzo` is the size the pieces are cut at (small in tests,
// to cross many pieces).
void applica_tutte(std::string& testo, const std::vector<modifica>& modifiche,
                   std::size_t misura_pezzo = 4096);

}  // namespace compattatore::lsp
