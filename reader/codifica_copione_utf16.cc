/*
 * Recognises a script saved as UTF-16 and turns its text into UTF-8. riconosci_utf16 finds the
 * byte order, either from a byte-order mark or from which byte of each pair holds the zeros.
 * utf16_in_utf8 takes that form, reads two-byte units in that order with unita, joins surrogate
 * pairs and writes each code point with aggiungi_utf8.
 */
#include "reader/codifica_copione_utf16.h"

#include <cstddef>
#include <cstdint>

namespace compattatore {
namespace {

// The caller keeps at + 1 inside the text. In little endian, the bytes 0x41 0x00 give 0x0041.
std::uint32_t unita(std::string_view testo, std::size_t at, ordine_byte ordine) {
  const auto a = static_cast<std::uint8_t>(testo[at]);
  const auto b = static_cast<std::uint8_t>(testo[at + 1]);
  return ordine == ordine_byte::little_endian ? a | (b << 8) : (a << 8) | b;
}

// The byte count follows the code point's size. For example, 0xE9 is below 0x800, so it gives 0xC3
// 0xA9.
void aggiungi_utf8(std::string& t, std::uint32_t codice) {
  auto byte = [&](std::uint32_t v) { t.push_back(static_cast<char>(v)); };
  if (codice < 0x80) {
    byte(codice);
  } else if (codice < 0x800) {
    byte(0xC0 | (codice >> 6));
    byte(0x80 | (codice & 0x3F));
  } else if (codice < 0x10000) {
    byte(0xE0 | (codice >> 12));
    byte(0x80 | ((codice >> 6) & 0x3F));
    byte(0x80 | (codice & 0x3F));
  } else {
    byte(0xF0 | (codice >> 18));
    byte(0x80 | ((codice >> 12) & 0x3F));
    byte(0x80 | ((codice >> 6) & 0x3F));
    byte(0x80 | (codice & 0x3F));
  }
}

bool alta(std::uint32_t u) {
  return u >= 0xD800 && u <= 0xDBFF;
}
bool bassa(std::uint32_t u) {
  return u >= 0xDC00 && u <= 0xDFFF;
}

}  // namespace

std::optional<forma_utf16> riconosci_utf16(std::string_view testo) {
  if (testo.starts_with("\xFF\xFE")) return forma_utf16{ordine_byte::little_endian, true};
  if (testo.starts_with("\xFE\xFF")) return forma_utf16{ordine_byte::big_endian, true};
  // Without a mark, only an even length of at least four bytes is examined, so every pair read
  // below is whole.
  if (testo.size() < 4 || testo.size() % 2 != 0) return std::nullopt;
  // Zero bytes in the first and in the second byte of each pair: ASCII text
  // in UTF-16 has all its zeros on one side and none on the other.
  std::size_t zeri_primo = 0, zeri_secondo = 0;
  for (std::size_t at = 0; at < testo.size(); at += 2) {
    zeri_primo += testo[at] == '\0';
    zeri_secondo += testo[at + 1] == '\0';
  }
  const std::size_t coppie = testo.size() / 2;
  // For example, "A\0B\0" has 0 first-byte zeros and 2 second-byte zeros over 2 pairs, so it reads
  // as little endian.
  if (zeri_primo == 0 && zeri_secondo * 2 >= coppie) return forma_utf16{ordine_byte::little_endian};
  if (zeri_secondo == 0 && zeri_primo * 2 >= coppie) return forma_utf16{ordine_byte::big_endian};
  return std::nullopt;
}

std::optional<std::string> utf16_in_utf8(std::string_view testo, forma_utf16 forma) {
  if (forma.con_segno) testo.remove_prefix(2);
  if (testo.size() % 2 != 0) return std::nullopt;
  std::string t;
  for (std::size_t at = 0; at < testo.size(); at += 2) {
    std::uint32_t u = unita(testo, at, forma.ordine);
    if (bassa(u)) return std::nullopt;
    if (alta(u)) {
      at += 2;
      if (at >= testo.size()) return std::nullopt;
      const std::uint32_t seconda = unita(testo, at, forma.ordine);
      if (!bassa(seconda)) return std::nullopt;
      // For example, 0xD83D followed by 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      u = 0x10000 + ((u - 0xD800) << 10) + (seconda - 0xDC00);
    }
    aggiungi_utf8(t, u);
  }
  return t;
}

}  // namespace compattatore
