#pragma once
// A text cut to one line of the terminal, for the short lists of `explain`:
// a long description keeps the part an author looks for in view.

#include <cstddef>
#include <string>
#include <string_view>

namespace compattatore {

// The width of a line of `explain`'s lists.
inline constexpr std::size_t larghezza_riga = 100;

// `testo` as it is when it holds `larghezza` bytes or fewer; otherwise a
// window of it that keeps byte `attorno` in view, with "..." where it was cut.
std::string riga_tagliata(std::string_view testo, std::size_t larghezza, std::size_t attorno = 0);

// `testo` padded with blanks to `larghezza` bytes.
std::string a_larghezza(std::string_view testo, std::size_t larghezza);

}  // namespace compattatore
