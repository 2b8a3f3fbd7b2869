/*
 * Picks the platform off Windows: an X11 window when built with X11 support and a display opens,
 * else the terminal writing to standard error.
 */
#include <iostream>

#include "files/piattaforma_predefinita.h"
#include "files/piattaforma_terminale.h"
#ifdef COMPATTATORE_CON_X11
#include "files/piattaforma_x11.h"
#endif

namespace compattatore {

std::unique_ptr<piattaforma> crea_piattaforma(const std::filesystem::path& argv0) {
#ifdef COMPATTATORE_CON_X11
  if (auto finestra = piattaforma_x11::apri(argv0)) return finestra;
#endif
  return std::make_unique<piattaforma_terminale>(std::cerr, argv0);
}

}  // namespace compattatore
