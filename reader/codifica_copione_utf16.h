#pragma once
// Scripts saved as UTF-16, as a Windows editor saves "Unicode": the reader
// takes bytes of one character each, so such a script must be told apart
// before anything reads it, or every row of it is passed over unseen.

#include <optional>
#include <string>
#include <string_view>

namespace compattatore {

enum class ordine_byte { little_endian, big_endian };

struct forma_utf16 {
  ordine_byte ordine;
  bool con_segno = false;  // begins with a byte-order mark
};

// A script that begins with a UTF-16 byte-order mark, or whose text leaves
// every other byte 0 (ASCII letters in UTF-16) where a script in one of the
// reader's code pages never holds a 0 byte.
std::optional<forma_utf16> riconosci_utf16(std::string_view testo);

// The text as UTF-8, its byte-order mark left out; nothing when it is not
// well-formed UTF-16 (an odd byte, a surrogate without its pair).
std::optional<std::string> utf16_in_utf8(std::string_view testo, forma_utf16 forma);

}  // namespace compattatore
