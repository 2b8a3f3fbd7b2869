/*
 * Builds the two named script files of the built-in scenario or of the small example. Names are
 * made with an empty folder and the bytes come from the script generators.
 */
#include "app/servizi/copioni_incorporati.h"

#include "files/nomi_file.h"
#include "scripts/copioni.h"
#include "scripts/esempi.h"

namespace compattatore {

copioni_scritti copioni_incorporati(copioni_di quali) {
  if (quali == copioni_di::esempio_piccolo) {
    const esempio_copioni& e = *esempio("small");
    return {{file_script_linea("", e.nome_linea).string(), e.linea().testo()},
            {file_script_treno("", e.nome_linea, e.numero_treno).string(), e.treno().testo()}};
  }
  // Every value other than `esempio_piccolo`, including `scenario`, yields the built-in scenario's
  // scripts.
  return {{file_script_linea("", nome_linea_incorporato).string(), righe_linea().testo()},
          {file_script_treno("", nome_linea_incorporato, numero_treno_incorporato).string(),
           righe_treno().testo()}};
}

}  // namespace compattatore
