#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "files/apri_browser.h"

extern char** environ;

namespace compattatore {

std::optional<std::string> apri_nel_browser(const std::string& indirizzo) {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((!x11 || !*x11) && (!wayland || !*wayland))
    return "no display is set (DISPLAY, WAYLAND_DISPLAY)";
  // xdg-open may wait for the browser it starts: it runs in the background
  // of a shell that ends at once, so that nothing here waits for the
  // browser and no child is left unreaped.
  const char* script =
      "command -v xdg-open >/dev/null 2>&1 || exit 127\n"
      "xdg-open \"$1\" >/dev/null 2>&1 </dev/null &\n";
  const char* argomenti[] = {"sh", "-c", script, "sh", indirizzo.c_str(), nullptr};
  // The browser must not inherit the requests to end this process that the
  // caller holds back (files/interruzioni.h).
  posix_spawnattr_t attributi;
  posix_spawnattr_init(&attributi);
  sigset_t nessuno;
  sigemptyset(&nessuno);
  posix_spawnattr_setsigmask(&attributi, &nessuno);
  posix_spawnattr_setflags(&attributi, POSIX_SPAWN_SETSIGMASK);
  pid_t figlio = 0;
  const int errore = ::posix_spawn(&figlio, "/bin/sh", nullptr, &attributi,
                                   const_cast<char* const*>(argomenti), environ);
  posix_spawnattr_destroy(&attributi);
  if (errore != 0) return std::string("cannot start /bin/sh: ") + std::strerror(errore);
  int stato = 0;
  while (::waitpid(figlio, &stato, 0) < 0)
    if (errno != EINTR) return std::string("cannot wait for /bin/sh: ") + std::strerror(errno);
  if (WIFEXITED(stato) && WEXITSTATUS(stato) == 127) return "xdg-open is not installed";
  if (!WIFEXITED(stato) || WEXITSTATUS(stato) != 0) return "xdg-open could not be started";
  return std::nullopt;
}

}  // namespace compattatore
