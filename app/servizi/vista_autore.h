#pragma once
// The reader places what it finds in its own text: a column is a byte of the
// script as it read it, a row or a quoted field is in the reader's code page.
// The author counts characters and reads UTF-8. This is the one place where
// a diagnostic's place and texts become what the author sees, whatever the
// script was written in.

#include <map>
#include <string>
#include <string_view>

#include "reader/testo_mostrabile.h"

namespace compattatore {

class vista_autore {
 public:
  // Every script in the reader's code page, Windows-1252, one byte a
  // character: read as written, or converted from UTF-8.
  vista_autore() = default;

  // The reader read `file` in the author's UTF-8 bytes, as written (its
  // conversion refused): `testo` as the reader read it, to count the
  // characters of its lines by.
  void letto_in_utf8(const std::string& file, std::string testo);

  // The code page of the texts the reader gave of `file`.
  codifica_testo codifica(const std::string& file) const;

  // A row of `file` in UTF-8, escaped and cut as a diagnostic shows it.
  std::string riga(const std::string& file, std::string_view testo) const;
  // A message about `file`, whose quoted fields are in the reader's code
  // page, in UTF-8.
  std::string messaggio(const std::string& file, std::string_view testo) const;

  // The 1-based character of line `riga` of `file` that the reader's
  // column `colonna` stands at.
  int colonna(const std::string& file, int riga, int colonna) const;

 private:
  std::map<std::string, std::string, std::less<>> in_utf8_;
};

}  // namespace compattatore
