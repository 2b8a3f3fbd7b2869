#pragma once
// Texts of the item table are Windows-1252 bytes, the code page the simulator
// reads. These convert between that code page and UTF-8, for authors who
// write their scripts in UTF-8 and for reports that show the texts.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "files/testo_utf8.h"

namespace compattatore {

// One of the five bytes the code page leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D): no character, which the simulator shows as it pleases.
bool byte_indefinito(unsigned char b);

// Every Windows-1252 byte as UTF-8; the five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become U+FFFD.
std::string da_windows1252(std::string_view testo);

struct esito_conversione {
  std::string testo;                  // the converted bytes, up to the first failure
  std::optional<std::size_t> errore;  // byte offset of the first character that has no place
};
// UTF-8 to Windows-1252; the first character that the code page cannot hold
// (or a malformed sequence) stops the conversion with its offset.
esito_conversione a_windows1252(std::string_view utf8);

}  // namespace compattatore
