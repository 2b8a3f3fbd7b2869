#pragma once
// Script text as a diagnostic shows it: control bytes escaped, so that a
// NUL or an escape sequence can neither cut the message short nor act on
// the terminal, and a long text cut to a readable width.

#include <cstddef>
#include <string>
#include <string_view>

namespace compattatore {

// Bytes shown of a text before it is cut with "...".
inline constexpr std::size_t larghezza_mostrata = 160;

// "\0" for NUL, "\t" for a tab, "\xHH" for any other control byte; every
// other byte as it is. Past `massimo` bytes of the text, "..." ends it.
std::string testo_mostrabile(std::string_view testo, std::size_t massimo = larghezza_mostrata);

}  // namespace compattatore
