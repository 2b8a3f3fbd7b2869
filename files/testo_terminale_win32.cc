#include <windows.h>

#include "files/testo_terminale.h"

namespace compattatore {
namespace {

bool console(flusso_standard flusso) {
  const HANDLE h =
      ::GetStdHandle(flusso == flusso_standard::errori ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
  DWORD modo = 0;
  return h != nullptr && h != INVALID_HANDLE_VALUE && ::GetConsoleMode(h, &modo);
}

}  // namespace

std::string per_terminale(std::string_view utf8, flusso_standard flusso) {
  const UINT pagina = ::GetConsoleOutputCP();
  if (utf8.empty() || !console(flusso) || pagina == CP_UTF8 || pagina == CP_UTF7)
    return std::string(utf8);
  const int lunghezza = static_cast<int>(utf8.size());
  const int unita = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), lunghezza, nullptr, 0);
  std::wstring largo(static_cast<std::size_t>(unita), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), lunghezza, largo.data(), unita);
  // No best fit: a character the page lacks is shown as "?", not as a
  // look-alike letter that would change the name the author reads.
  const char sostituto = '?';
  const int byte = ::WideCharToMultiByte(pagina, WC_NO_BEST_FIT_CHARS, largo.data(), unita, nullptr,
                                         0, &sostituto, nullptr);
  if (byte <= 0) return std::string(utf8);
  std::string mostrato(static_cast<std::size_t>(byte), '\0');
  ::WideCharToMultiByte(pagina, WC_NO_BEST_FIT_CHARS, largo.data(), unita, mostrato.data(), byte,
                        &sostituto, nullptr);
  return mostrato;
}

}  // namespace compattatore
