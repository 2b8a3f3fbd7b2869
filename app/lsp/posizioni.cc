/*
 * Converts between byte offsets in UTF-8 text, the editor's places (line and UTF-16 unit) and the
 * reader's 1-based columns. righe_documento records each line's start byte once, so offset and
 * posizione_di find a line by index or binary search and then walk only that line. Each walk steps
 * a whole character at a time through prossimo.
 */
#include "app/lsp/posizioni.h"

#include <algorithm>
#include <cstdint>

#include "reader/righe_testo.h"

namespace compattatore::lsp {
namespace {

// The bytes of the UTF-8 character that begins with `b`; a stray byte is one.
std::size_t byte_carattere(unsigned char b) {
  return b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
}

// A character of four bytes lies outside the Basic Multilingual Plane: two units.
int unita_carattere(unsigned char b) {
  return b >= 0xF0 ? 2 : 1;
}

// The next character's start after `at`, never past the line.
std::size_t prossimo(std::string_view riga, std::size_t at) {
  return std::min(riga.size(), at + byte_carattere(static_cast<unsigned char>(riga[at])));
}

const std::string_view segno_ordine = "\xEF\xBB\xBF";

}  // namespace

righe_documento::righe_documento(std::string_view testo) : testo_(testo) {
  inizi_.push_back(0);
  for (std::size_t at = 0; at < testo.size();) {
    const std::size_t fine = byte_fine_riga(testo, at);
    at += fine > 0 ? fine : 1;
    // Only a real line end starts a line, so a text ending in a line end gets one more, empty
    // line, and an empty text has one line starting at 0.
    if (fine > 0) inizi_.push_back(at);
  }
}

std::string_view righe_documento::riga(int n) const {
  if (n < 0 || n >= numero()) return {};
  return riga_da(testo_, inizi_[static_cast<std::size_t>(n)]).testo;
}

std::size_t righe_documento::offset(posizione p) const {
  if (p.riga < 0) return 0;
  if (p.riga >= numero()) return testo_.size();
  return inizi_[static_cast<std::size_t>(p.riga)] + byte_di_unita(riga(p.riga), p.carattere);
}

posizione righe_documento::posizione_di(std::size_t offset) const {
  offset = std::min(offset, testo_.size());
  // upper_bound finds the first line starting after the offset, so the line holding it is the one
  // before; inizi_ always holds 0, so n is never negative.
  const auto dopo = std::upper_bound(inizi_.begin(), inizi_.end(), offset);
  const int n = static_cast<int>(dopo - inizi_.begin()) - 1;
  const std::size_t dentro = offset - inizi_[static_cast<std::size_t>(n)];
  const std::string_view r = riga(n);
  // An offset inside the line end is clamped to the line's length, giving the place after its last
  // character.
  return {n, unita_utf16(r, std::min(dentro, r.size()))};
}

posizione righe_documento::fine() const {
  return posizione_di(testo_.size());
}

int unita_utf16(std::string_view riga, std::size_t byte) {
  int unita = 0;
  for (std::size_t at = 0; at < std::min(byte, riga.size()); at = prossimo(riga, at))
    unita += unita_carattere(static_cast<unsigned char>(riga[at]));
  return unita;
}

std::size_t byte_di_unita(std::string_view riga, int unita) {
  std::size_t at = 0;
  int contate = 0;
  while (at < riga.size()) {
    const int u = unita_carattere(static_cast<unsigned char>(riga[at]));
    // A unit in the middle of a four-byte character stops before it: on "a" followed by a
    // four-byte character, unit 2 gives byte 1.
    if (contate + u > unita) break;
    contate += u;
    at = prossimo(riga, at);
  }
  return at;
}

std::size_t byte_di_colonna(std::string_view riga, int colonna, colonne_lettore conto,
                            bool con_segno_ordine) {
  std::size_t at = 0;
  if (con_segno_ordine && riga.starts_with(segno_ordine)) at = segno_ordine.size();
  const std::size_t passi = static_cast<std::size_t>(std::max(colonna - 1, 0));
  // Column 1 is the first byte after the mark; counting bytes, column c lies c-1 bytes on, clamped
  // to the line.
  if (conto == colonne_lettore::byte_utf8) return std::min(riga.size(), at + passi);
  for (std::size_t n = 0; n < passi && at < riga.size(); ++n) at = prossimo(riga, at);
  return at;
}

int colonna_di_byte(std::string_view riga, std::size_t byte, colonne_lettore conto,
                    bool con_segno_ordine) {
  std::size_t at = 0;
  if (con_segno_ordine && riga.starts_with(segno_ordine)) at = segno_ordine.size();
  byte = std::min(byte, riga.size());
  if (byte < at) return 1;
  if (conto == colonne_lettore::byte_utf8) return static_cast<int>(byte - at) + 1;
  int colonna = 1;
  for (; at < byte; at = prossimo(riga, at)) ++colonna;
  return colonna;
}

}  // namespace compattatore::lsp
