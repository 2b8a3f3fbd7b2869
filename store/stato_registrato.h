#pragma once
// A status as the store recorded it, with the place in a script of the row
// behind it, for every report that tells an author what was refused.

#include <cstdint>
#include <optional>
#include <string>

namespace compattatore {

// Where in a script the row behind a status stands; empty when the status
// has no row (completion pass, missing script).
struct luogo_stato {
  std::string file;        // script file name, without folder
  int riga = 0;            // 1-based line of the row's keyword field
  int colonna = 0;         // 1-based column of that field
  std::string testo_riga;  // the script line, cut past the width a diagnostic shows
  std::string dettaglio;   // what exactly failed, for a read error
};

// One status as it was recorded, for reports: codice_errore and
// posizione_errore only keep the last one.
struct stato_registrato {
  int codice = 0;
  std::optional<std::int32_t> posizione;  // only where the setter had one
  luogo_stato luogo;
};

}  // namespace compattatore
