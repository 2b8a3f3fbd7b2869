#pragma once
// A script's lines as the language sees them: the section each one is in,
// whether it heads a section, and the row kind the reader takes it for,
// with its fields split as the reader splits them. Hover, completion, the
// outline and formatting all read a script through this.

#include <string>
#include <string_view>
#include <vector>

#include "reader/lingua.h"

namespace compattatore::lsp {

// A field of a row: bytes [inizio, fine) of its line, blanks around it left out.
struct campo_riga {
  std::size_t inizio = 0, fine = 0;
  std::string_view testo;
  bool virgola = false;  // ended by a comma (not by the line end or a blank)
};

struct riga_copione {
  std::string_view testo;
  std::vector<campo_riga> campi;        // the keyword field, then one per column read on this line
  const sezione* in_sezione = nullptr;  // the section it heads or is in
  bool intestazione = false;            // a section header
  // The row kind the reader takes it for, when exactly one; null for a
  // blank line, a comment, a header or a line the reader passes over.
  const tipo_riga* tipo = nullptr;
};

// Every line of a script (UTF-8 or Windows-1252: only ASCII is looked at).
std::vector<riga_copione> righe_copione(std::string_view testo, const lingua_copione& lingua);

// The fields of a line read as a row of `tipo`: the keyword field up to its
// comma, then each column, a number ending at a blank as well as at a
// comma. Only the fields this line holds: after a comma that ends the line
// one more, empty; after a field the line end closes, none.
std::vector<campo_riga> campi_di(std::string_view riga, const tipo_riga* tipo);

// The field a byte of the line falls in (the blanks before a field count
// as its own); -1 when none.
int campo_in(const std::vector<campo_riga>& campi, std::string_view riga, std::size_t byte);

}  // namespace compattatore::lsp
