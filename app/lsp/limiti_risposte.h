#pragma once
// How much the server tells at most. An editor asks again at every
// keystroke, so each answer stays in proportion to what an author can read:
// the first errors and warnings of a script in its order with a note of how
// many more there are, the first entries of its outline, texts cut to a
// line's worth.

#include <cstddef>
#include <string>

namespace compattatore::lsp {

inline constexpr std::size_t massimo_errori_mostrati = 100;
inline constexpr std::size_t massimo_avvisi_mostrati = 200;
inline constexpr std::size_t massimo_simboli = 5000;
// Column names shown inline in one answer: a screenful many times over.
inline constexpr std::size_t massimo_nomi_colonne = 5000;
// The most bytes of one text told (a message, a name in the outline): a
// field of a script may be a megabyte long.
inline constexpr std::size_t massimo_testo = 1000;

// The text, cut at a whole UTF-8 character to at most `massimo` bytes with
// "..." after it when it was longer.
std::string accorciato(std::string testo, std::size_t massimo = massimo_testo);

}  // namespace compattatore::lsp
