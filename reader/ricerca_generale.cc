/*
 * Runs cerca_generale over a whole text and keeps the last field read, so a match gives the place
 * and byte length of the field that opens the section.
 */
#include "reader/ricerca_generale.h"

namespace compattatore {

std::optional<campo_generale> trova_generale(std::string_view testo) {
  lettore_campi campi{testo_prestato{testo}};
  std::string campo;
  const bool trovato = cerca_generale(campi, [&]() -> const std::string& {
    campo = campi.leggi_testo();
    return campo;
  });
  if (!trovato) return std::nullopt;
  return campo_generale{campi.luogo(), campo.size()};
}

}  // namespace compattatore
