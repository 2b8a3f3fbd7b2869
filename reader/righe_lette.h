#pragma once
// The rows the reader acts on in a script, found without a store: the
// search for "[generale]", then the walk of keyword fields the reader
// makes, comments and disabled rows passed over as it passes them, each
// row taking the fields of its columns from its line or from the lines
// after it. The editor sees a script's rows through this, so that what it
// tells of a row is what the reader reads there.
//
// The walk goes on past a value the reader would refuse or could not read:
// only the script's end stops it.

#include <optional>
#include <string_view>
#include <vector>

#include "reader/lessico.h"
#include "reader/lingua.h"

namespace compattatore {

// A field the reader reads: its line (counted from 0) and its bytes in the
// script, blanks around it left out.
struct campo_letto {
  int riga = 0;
  std::size_t inizio = 0, fine = 0;
  bool virgola = false;  // ended by a comma
};

// A keyword field the reader acts on, with the row kinds it tries on it in
// its order (none for a field that matches no row kind, such as a section
// header) and the fields their columns take.
struct riga_letta {
  campo_letto parola;
  std::vector<const tipo_riga*> tipi;
  std::vector<campo_letto> colonne;
};

struct copione_letto {
  // The field that opens the general section; nothing when the reader finds
  // none, and then no row is read.
  std::optional<campo_letto> generale;
  std::vector<riga_letta> righe;  // in the order the reader acts on them
};

// The rows of a script in the language of `lingua`; `con_tracciato` as the
// reader matches row kinds for a scenario with a track plan.
copione_letto righe_lette(std::string_view testo, const lingua_copione& lingua,
                          bool con_tracciato = true);

}  // namespace compattatore
