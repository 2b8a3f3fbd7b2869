#pragma once
// UTF-8 as the program reads it, strictly: no overlong form, no surrogate,
// nothing above U+10FFFF. Scripts, messages about files and the texts shown
// in a window are all told apart from Windows-1252 bytes by this one rule.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace compattatore {

// One UTF-8 sequence at `at`: its code point and its length in bytes, or
// length 0 when it is malformed.
struct carattere_utf8 {
  std::uint32_t codice = 0;
  std::size_t lunghezza = 0;
};
carattere_utf8 leggi_utf8(std::string_view testo, std::size_t at);

// Whether the bytes are well-formed UTF-8.
bool utf8_valido(std::string_view testo);

}  // namespace compattatore
