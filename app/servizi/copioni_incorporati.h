#pragma once
// The scripts the program carries, as `scripts` writes them: the built-in
// scenario's, or an example's. For a page that opens them without a disk.

#include <optional>
#include <string>

#include "app/servizi/compilazione.h"

namespace compattatore {

enum class copioni_di { scenario = 0, esempio_piccolo = 1 };

struct copioni_scritti {
  file_compilato linea, treno;  // named as `scripts` names them, with the bytes it writes
};

// What `scripts` writes (`scripts --example small` for the small example).
copioni_scritti copioni_incorporati(copioni_di quali);

}  // namespace compattatore
