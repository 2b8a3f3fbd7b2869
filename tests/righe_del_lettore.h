#pragma once
// The rows the reader itself hands to their row kinds while it reads a pair
// of scripts: what every tool's view of a script's rows is held to.

#include <optional>
#include <string>
#include <vector>

#include "reader/lingua.h"

namespace compattatore {

// A row kind read at a keyword field (line and column 1-based).
struct riga_del_lettore {
  const tipo_riga* tipo;
  int riga, colonna;
  bool operator==(const riga_del_lettore&) const = default;
};

struct righe_del_lettore {
  std::vector<riga_del_lettore> linea, treno;
  bool tutto_letto = false;  // both scripts read to their end, nothing refused
};

// Reads the scripts that are given as tests/lettura_copioni.h reads them.
righe_del_lettore dal_lettore(const std::optional<std::string>& linea,
                              const std::optional<std::string>& treno);

// "kind@LINE:COLUMN", for a failure that names the row.
std::string mostra(const riga_del_lettore& r);

}  // namespace compattatore
