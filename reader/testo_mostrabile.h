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

// The code page a script's text is held in: the reader's, or the author's
// UTF-8 where the reader read a script as it was written.
enum class codifica_testo { windows1252, utf8 };

// The same text as UTF-8, every character as its author wrote it, for a
// terminal or a page that reads UTF-8. Control characters are escaped as
// above (one of U+0080 to U+009F, which a terminal may act on, as "\u00HH");
// a byte that is no character is shown as "\xHH" rather than as a
// replacement character, so that the author can find it: one of the five
// bytes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D), or a
// byte outside any UTF-8 sequence. Past `massimo` bytes of the text it is
// cut before the character that would cross them, and "..." ends it.
std::string testo_mostrabile(std::string_view testo, codifica_testo codifica,
                             std::size_t massimo = larghezza_mostrata);

}  // namespace compattatore
