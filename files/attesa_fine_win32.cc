#include <windows.h>


#include "files/attesa_fine.h"

namespace compattatore {
namespace {

// The console's control events come on a thread of their own: they set the
// event the waiting thread watches, and are taken as handled.
HANDLE evento_fine = nullptr;

BOOL WINAPI su_controllo(DWORD) {
  if (evento_fine) ::SetEvent(evento_fine);
  return TRUE;
}

}  // namespace

struct attesa_fine::stato {};

attesa_fine::attesa_fine() : stato_(std::make_unique<stato>()) {
  evento_fine = ::CreateEventW(nullptr, FALSE, FALSE, nullptr);
  ::SetConsoleCtrlHandler(su_controllo, TRUE);
}

attesa_fine::~attesa_fine() {
  ::SetConsoleCtrlHandler(su_controllo, FALSE);
  if (evento_fine) ::CloseHandle(evento_fine);
  evento_fine = nullptr;
}

bool attesa_fine::attendi(std::chrono::milliseconds durata) {
  if (!evento_fine) {
    ::Sleep(static_cast<DWORD>(durata.count()));
    return false;
  }
  return ::WaitForSingleObject(evento_fine, static_cast<DWORD>(durata.count())) == WAIT_OBJECT_0;
}

}  // namespace compattatore
