/*
 * Converts Windows-1252 bytes to UTF-8 and back through one 32-entry table for bytes 0x80 to 0x9F;
 * every other byte stands for the code point of its own value. Decoding never fails and turns the
 * table's zero entries into U+FFFD. Encoding stops at the first code point that has no byte and
 * reports where it began.
 */
#include "store/windows1252.h"

#include <array>
#include <cstdint>

namespace compattatore {
namespace {

// Code points of bytes 0x80 to 0x9F; 0 where the code page defines none.
constexpr std::array<std::uint16_t, 32> alti = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Writes at most three bytes, which covers every value passed here since all are below 0x10000.
// For example, 0xE9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
void aggiungi_utf8(std::string& uscita, std::uint32_t c) {
  if (c < 0x80) {
    uscita.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    uscita.push_back(static_cast<char>(0xC0 | (c >> 6)));
    uscita.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    uscita.push_back(static_cast<char>(0xE0 | (c >> 12)));
    uscita.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    uscita.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

}  // namespace

bool byte_indefinito(unsigned char b) {
  return b >= 0x80 && b < 0xA0 && alti[b - 0x80] == 0;
}

std::string da_windows1252(std::string_view testo) {
  std::string uscita;
  uscita.reserve(testo.size());
  for (char ch : testo) {
    const auto b = static_cast<std::uint8_t>(ch);
    if (b >= 0x80 && b <= 0x9F) {
      const std::uint16_t c = alti[b - 0x80];
      aggiungi_utf8(uscita, c != 0 ? c : 0xFFFD);
    } else {
      aggiungi_utf8(uscita, b);
    }
  }
  return uscita;
}

esito_conversione a_windows1252(std::string_view utf8) {
  esito_conversione esito;
  esito.testo.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const carattere_utf8 c = leggi_utf8(utf8, at);
    int byte = -1;
    if (c.lunghezza != 0) {
      // Code points 0x80 to 0x9F are not passed through as bytes of their own value; they could
      // only come from the table search, and that search skips the zero holes.
      if (c.codice < 0x80 || (c.codice >= 0xA0 && c.codice <= 0xFF)) {
        byte = static_cast<int>(c.codice);
      } else {
        for (std::size_t k = 0; k < alti.size(); ++k)
          if (alti[k] != 0 && alti[k] == c.codice) byte = static_cast<int>(0x80 + k);
      }
    }
    if (byte < 0) {
      // The offset is where the failing character begins, and esito.testo keeps everything
      // converted before it.
      esito.errore = at;
      return esito;
    }
    esito.testo.push_back(static_cast<char>(byte));
    at += c.lunghezza;
  }
  return esito;
}

}  // namespace compattatore
