#pragma once
// The platform the program runs with on this machine: the Win32 window on
// Windows; on other systems an X11 window when a display can be opened,
// otherwise the terminal.

#include <filesystem>
#include <memory>

#include "files/piattaforma.h"

namespace compattatore {

// argv0 is the path the program was started with.
std::unique_ptr<piattaforma> crea_piattaforma(const std::filesystem::path& argv0);

}  // namespace compattatore
