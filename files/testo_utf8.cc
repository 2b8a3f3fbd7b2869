/*
 * Decodes one UTF-8 sequence by its lead byte and checks a whole text sequence by sequence.
 */
#include "files/testo_utf8.h"

namespace compattatore {

carattere_utf8 leggi_utf8(std::string_view t, std::size_t at) {
  // The lead byte is read unchecked, so `at` must lie below t.size().
  const auto b = [&](std::size_t k) { return static_cast<std::uint8_t>(t[at + k]); };
  const std::uint8_t primo = b(0);
  std::size_t n;
  std::uint32_t c;
  if (primo < 0x80) return {primo, 1};
  // 0xC0 and 0xC1 only start overlong two-byte forms, so they count as malformed.
  if (primo >= 0xC2 && primo <= 0xDF) {
    n = 2;
    c = primo & 0x1F;
  } else if (primo >= 0xE0 && primo <= 0xEF) {
    n = 3;
    c = primo & 0x0F;
  } else if (primo >= 0xF0 && primo <= 0xF4) {
    n = 4;
    c = primo & 0x07;
  } else {
    return {};
  }
  if (t.size() - at < n) return {};
  for (std::size_t k = 1; k < n; ++k) {
    if ((b(k) & 0xC0) != 0x80) return {};
    c = (c << 6) | (b(k) & 0x3F);
  }
  // E0 80 80 decodes to 0, below 0x800, so it is rejected as overlong.
  if ((n == 3 && c < 0x800) || (n == 4 && (c < 0x10000 || c > 0x10FFFF)) ||
      (c >= 0xD800 && c <= 0xDFFF))
    return {};
  return {c, n};
}

bool utf8_valido(std::string_view testo) {
  for (std::size_t at = 0; at < testo.size();) {
    const carattere_utf8 c = leggi_utf8(testo, at);
    if (c.lunghezza == 0) return false;
    at += c.lunghezza;
  }
  return true;
}

}  // namespace compattatore
