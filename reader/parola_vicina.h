#pragma once
// The known word nearest to a misspelt one, for a "did you mean" hint.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace compattatore {

// Letters compared without regard to case. A candidate counts when it is a
// few edits away: one for a short word, two from five letters on, never
// half the word or more.
std::optional<std::string> parola_vicina(std::string_view parola,
                                         const std::vector<std::string>& candidate);

}  // namespace compattatore
