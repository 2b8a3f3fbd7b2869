/*
 * Returns the release text the build defines, and stops the build when it is undefined.
 */
#include "app/servizi/versione.h"

#ifndef COMPATTATORE_VERSIONE
#error "the build sets COMPATTATORE_VERSIONE from the project's version"
#endif

namespace compattatore {

std::string_view versione() {
  return COMPATTATORE_VERSIONE;
}

}  // namespace compattatore
