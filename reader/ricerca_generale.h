#pragma once
// The search both scripts begin with: every field before the first one that
// holds "[generale]", in any letter case and anywhere in the field, is
// preamble. The dash rule does not apply to it, and the script's last field
// does not count: nothing after it could be read. The reader searches with
// it, and so does every tool that must see a script's sections as the
// reader sees them.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "reader/lettore_campi.h"
#include "reader/parole_chiave.h"

namespace compattatore {

// Reads fields with `leggi_campo` (which reads the next field of `campi`
// and gives its text) until one opens the general section. True when one
// does; `campi` then stands at the field after it.
template <typename LeggiCampo>
bool cerca_generale(const lettore_campi& campi, LeggiCampo leggi_campo) {
  while (!campi.fine()) {
    const std::string& campo = leggi_campo();
    if (campi.fine()) return false;
    if (contiene_senza_caso(campo, "[generale]")) return true;
  }
  return false;
}

// The field that opens the general section of a script: where it begins
// and how many bytes it holds, blanks around it left out.
struct campo_generale {
  luogo_campo luogo;
  std::size_t lunghezza = 0;
};
// Nothing when the reader would find no general section.
std::optional<campo_generale> trova_generale(std::string_view testo);

}  // namespace compattatore
