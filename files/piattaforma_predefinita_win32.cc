/*
 * On Windows the platform is always the Win32 window.
 */
#include "files/piattaforma_predefinita.h"
#include "files/piattaforma_win32.h"

namespace compattatore {

std::unique_ptr<piattaforma> crea_piattaforma(const std::filesystem::path& argv0) {
  return std::make_unique<piattaforma_win32>(argv0);
}

}  // namespace compattatore
