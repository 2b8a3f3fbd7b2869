#pragma once
// Script rows as the decompiler builds them, and their layout: sections,
// columns aligned with blanks as in the built-in scripts, comment rows.

#include <cstdint>
#include <string>
#include <vector>

namespace compattatore {

struct riga_copione {
  std::string parola;              // the keyword field
  std::vector<std::string> campi;  // the fields after it
  bool ultimo_testo = false;       // the last field is a text, written as it is
  std::string nota;                // a comment row just before the row, when not empty
};

struct sezione_copione {
  std::string intestazione;  // "[curve]"
  std::string nota;          // a comment row under the header, when not empty
  std::vector<riga_copione> righe;
};

// A row of numbers.
riga_copione riga_numeri(std::string parola, std::initializer_list<std::int64_t> numeri);

// The script: the comment rows of the preamble, then the sections, each row
// ended by CR LF. Within a section the fields of rows with as many fields
// are right-aligned in columns.
std::string impagina(const std::vector<std::string>& preambolo,
                     const std::vector<sezione_copione>& sezioni);

// A comment row's text made safe for the reader: a comment is one field
// holding "-", so it may hold no comma and no bracket.
std::string commento(const std::string& testo);

}  // namespace compattatore
