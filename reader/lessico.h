#pragma once
// How a script is cut into fields, once for every tool that reads one: the
// reader, the warnings and the editor all take their fields from here, so
// that none of them can see a field begin or end where the reader does not.
//
// A field ends at a comma or at the end of its line (reader/righe_testo.h);
// the blanks before it are skipped and those at its end are not part of it.
// A number field also ends at a blank: the blanks after it and one comma or
// line end go with it, and anything else on the line begins the next field.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "reader/righe_testo.h"

namespace compattatore {

// The blank that may stand around a field.
constexpr bool spazio(char c) {
  return c == ' ' || c == '\t';
}

constexpr bool cifra(char c) {
  return c >= '0' && c <= '9';
}

// One digit or more, and nothing else.
bool solo_cifre(std::string_view testo);

// The one way a whole number is written in a script: an optional "+" or
// "-", then digits. An empty field is no number (the reader reads it as 0).
bool numero_intero(std::string_view testo);

// The value of a field written as a whole number; nothing when it is not
// written so or does not fit 64 bits.
std::optional<std::int64_t> valore_intero(std::string_view testo);

// Where the comma or line end that ends a text field stands, for a field
// that begins at `inizio`; the text's end when none does.
inline std::size_t termine_campo(std::string_view testo, std::size_t inizio) {
  std::size_t at = inizio;
  while (at < testo.size() && testo[at] != ',' && byte_fine_riga(testo, at) == 0) ++at;
  return at;
}

// The end of a field that runs from `inizio` to `termine`, without the
// blanks at its end.
inline std::size_t senza_spazi_finali(std::string_view testo, std::size_t inizio,
                                      std::size_t termine) {
  while (termine > inizio && spazio(testo[termine - 1])) --termine;
  return termine;
}

// Where a text field that begins at `inizio` ends: at its comma or line
// end, the blanks before them left out.
inline std::size_t fine_testo(std::string_view testo, std::size_t inizio) {
  return senza_spazi_finali(testo, inizio, termine_campo(testo, inizio));
}

// A field as the lexer cuts it: bytes [inizio, fine) of the text, blanks
// around it left out; the next field is looked for from `dopo`.
struct campo_lessicale {
  std::size_t inizio = 0, fine = 0;
  std::size_t dopo = 0;
  bool virgola = false;    // ended by a comma
  bool fine_riga = false;  // its line end was taken with it: the next field is on the next line

  std::string_view in(std::string_view testo) const { return testo.substr(inizio, fine - inizio); }
};

// The field that begins at or after `pos` (blanks skipped), read as a
// number field when `numero`. At the end of the text it is empty.
inline campo_lessicale leggi_campo(std::string_view testo, std::size_t pos, bool numero) {
  while (pos < testo.size() && spazio(testo[pos])) ++pos;
  campo_lessicale c;
  c.inizio = pos;
  if (numero) {
    while (pos < testo.size() && !spazio(testo[pos]) && testo[pos] != ',' &&
           byte_fine_riga(testo, pos) == 0)
      ++pos;
    c.fine = pos;
    while (pos < testo.size() && spazio(testo[pos])) ++pos;
  } else {
    pos = termine_campo(testo, pos);
    c.fine = senza_spazi_finali(testo, c.inizio, pos);
  }
  if (pos < testo.size()) {
    if (testo[pos] == ',') {
      c.virgola = true;
      ++pos;
    } else if (const std::size_t a_capo = byte_fine_riga(testo, pos); a_capo > 0) {
      c.fine_riga = true;
      pos += a_capo;
    }
  }
  c.dopo = pos;
  return c;
}

}  // namespace compattatore
