#pragma once
// Script rows as the decompiler builds them, and their layout: sections,
// columns aligned with blanks as in the built-in scripts, comment rows.

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace compattatore {

struct tipo_riga;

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

// The values of a row's columns, by the names its kind's table gives them:
// a number, a text, or a field left empty.
class valori_colonne {
 public:
  valori_colonne(std::initializer_list<std::pair<const char*, std::int64_t>> numeri);
  valori_colonne& con(const char* nome, std::string testo);
  const std::map<std::string, std::string, std::less<>>& per_nome() const { return per_nome_; }

 private:
  std::map<std::string, std::string, std::less<>> per_nome_;
};

// A row of kind `tipo` as the reader reads it back: the kind's keyword (or
// `parola`, where the keyword carries a choice of the row), then one field
// for each column of the table, in its order. A column of the table missing
// from `valori`, or a value for a column the table does not have, is a fault
// of the program.
riga_copione riga_di(const tipo_riga& tipo, const valori_colonne& valori, std::string parola = "");

// The script: the comment rows of the preamble, then the sections, each row
// ended by CR LF. Within a section the fields of rows with as many fields
// are right-aligned in columns.
std::string impagina(const std::vector<std::string>& preambolo,
                     const std::vector<sezione_copione>& sezioni);

// A comment row's text made safe for the reader: a comment is one field
// holding "-", so it may hold no comma and no bracket.
std::string commento(const std::string& testo);

}  // namespace compattatore
