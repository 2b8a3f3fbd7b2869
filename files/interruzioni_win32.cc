#include <windows.h>

#include <atomic>

#include "files/interruzioni.h"

namespace compattatore {

struct interruzioni_rinviate::stato {};

namespace {

std::atomic<int> rinvii_attivi{0};
std::atomic<bool> richiesta{false};

// Windows calls this on a thread of its own: the request waits until the
// work is over, then goes on to the next handler, whose default ends the
// process.
BOOL WINAPI attendi_fine_lavoro(DWORD) {
  richiesta = true;
  while (rinvii_attivi.load() > 0) ::Sleep(10);
  return FALSE;
}

}  // namespace

interruzioni_rinviate::interruzioni_rinviate() : stato_(std::make_unique<stato>()) {
  if (rinvii_attivi++ == 0) ::SetConsoleCtrlHandler(attendi_fine_lavoro, TRUE);
}

interruzioni_rinviate::~interruzioni_rinviate() {
  if (--rinvii_attivi == 0) {
    ::SetConsoleCtrlHandler(attendi_fine_lavoro, FALSE);
    richiesta = false;
  }
}

bool interruzione_in_attesa() {
  return richiesta.load();
}

}  // namespace compattatore
