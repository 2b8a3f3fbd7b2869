#pragma once
// Opening an address in the user's default browser, the way the desktop
// does: xdg-open where a display is set, the shell's "open" on Windows. The
// browser goes on by itself; the caller does not wait for it.

#include <optional>
#include <string>

namespace compattatore {

// Asks the desktop to open `indirizzo`; why it could not, or nothing once
// the request is handed over.
std::optional<std::string> apri_nel_browser(const std::string& indirizzo);

}  // namespace compattatore
