#pragma once
// Places in an editor's text. The editor holds a script as UTF-8 and counts
// a line's characters in UTF-16 code units; the reader counts 1-based byte
// columns in its own code page, where each character of a converted script
// is one byte. Every place told to the editor goes through here, line by
// line, so that a letter like "À" or "€" early in a line leaves every later
// column where the author sees it.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace compattatore::lsp {

// A place as the editor counts it: 0-based line and UTF-16 unit.
struct posizione {
  int riga = 0;
  int carattere = 0;
  bool operator==(const posizione&) const = default;
};
struct intervallo {
  posizione inizio, fine;
};

// How the reader's columns count a script's line.
enum class colonne_lettore {
  caratteri,  // one column a character: converted from UTF-8, or one byte a character
  byte_utf8,  // one column a byte of UTF-8: a script the conversion refused
};

// The lines of a UTF-8 text, with CR LF, a lone LF and a lone CR each ending
// one, as the reader and the editor both count them.
class righe_documento {
 public:
  explicit righe_documento(std::string_view testo);

  int numero() const { return static_cast<int>(inizi_.size()); }
  // The line without its end; empty past the last line.
  std::string_view riga(int n) const;
  // The byte offset of an editor place in the text, clamped to its line.
  std::size_t offset(posizione p) const;
  // The place of a byte offset (at the start of the character it falls in).
  posizione posizione_di(std::size_t offset) const;
  // The place after the last character.
  posizione fine() const;

 private:
  std::string_view testo_;
  std::vector<std::size_t> inizi_;
};

// UTF-16 units of the first `byte` bytes of a UTF-8 line (a character cut
// by `byte` counts whole).
int unita_utf16(std::string_view riga, std::size_t byte);
// The byte offset in a UTF-8 line of a UTF-16 unit, clamped to the line; a
// unit inside a character goes to that character's start.
std::size_t byte_di_unita(std::string_view riga, int unita);

// A reader's 1-based column on a line of the editor's text, as a byte
// offset into that line (clamped to the line). `con_segno_ordine` when the
// reader never saw the byte-order mark that begins the line.
std::size_t byte_di_colonna(std::string_view riga, int colonna, colonne_lettore conto,
                            bool con_segno_ordine = false);
// The reader's column (1-based, counted as the reader counts) of a byte offset.
int colonna_di_byte(std::string_view riga, std::size_t byte, colonne_lettore conto,
                    bool con_segno_ordine = false);

}  // namespace compattatore::lsp
