/*
 * Terminals here read UTF-8, so the text passes unchanged for either stream.
 */
#include "files/testo_terminale.h"

namespace compattatore {

std::string per_terminale(std::string_view utf8, flusso_standard) {
  return std::string(utf8);
}

}  // namespace compattatore
