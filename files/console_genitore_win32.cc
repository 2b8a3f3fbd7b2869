/*
 * Points standard streams that lead nowhere at the console of the parent process.
 */
#include <windows.h>

#include <cstdio>

#include "files/console_genitore.h"

namespace compattatore {
namespace {

bool valido(DWORD flusso) {
  const HANDLE h = ::GetStdHandle(flusso);
  return h != nullptr && h != INVALID_HANDLE_VALUE;
}

}  // namespace

void usa_console_genitore() {
  const bool uscita = valido(STD_OUTPUT_HANDLE), errori = valido(STD_ERROR_HANDLE);
  // With both streams valid nothing is attached; without a parent console the streams stay
  // unchanged.
  if ((uscita && errori) || !::AttachConsole(ATTACH_PARENT_PROCESS)) return;
  if (!uscita) std::freopen("CONOUT$", "w", stdout);
  if (!errori) std::freopen("CONOUT$", "w", stderr);
}

}  // namespace compattatore
