/*
 * Wraps Win32 text services: the system's message for an error code, and conversions between
 * UTF-16 and UTF-8 or Windows-1252 bytes. Each conversion measures its result with a first call
 * and fills it with a second.
 */
#include "files/motivo_win32.h"

namespace compattatore {

std::string motivo_win32(DWORD codice) {
  wchar_t* testo = nullptr;
  const DWORD lunghezza = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, codice, 0, reinterpret_cast<wchar_t*>(&testo), 0, nullptr);
  // With no message for the code, the number itself is given.
  if (lunghezza == 0 || testo == nullptr) return "Windows error " + std::to_string(codice);
  // The buffer was allocated by FormatMessageW, so it is copied first and only then let go with
  // LocalFree.
  std::wstring motivo(testo, lunghezza);
  ::LocalFree(testo);
  // Strips the line end and spaces that system messages end with, so the reason fits inside a
  // sentence.
  while (!motivo.empty() &&
         (motivo.back() == L'\r' || motivo.back() == L'\n' || motivo.back() == L' '))
    motivo.pop_back();
  return in_utf8(motivo);
}

std::string in_utf8(std::wstring_view testo) {
  if (testo.empty()) return {};
  const int n = ::WideCharToMultiByte(CP_UTF8, 0, testo.data(), static_cast<int>(testo.size()),
                                      nullptr, 0, nullptr, nullptr);
  std::string risultato(static_cast<std::size_t>(n), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, testo.data(), static_cast<int>(testo.size()), risultato.data(),
                        n, nullptr, nullptr);
  return risultato;
}

std::wstring in_wide(std::string_view testo) {
  if (testo.empty()) return {};
  UINT pagina = CP_UTF8;
  int n = ::MultiByteToWideChar(pagina, MB_ERR_INVALID_CHARS, testo.data(),
                                static_cast<int>(testo.size()), nullptr, 0);
  // MB_ERR_INVALID_CHARS makes the call fail on bytes that are not valid UTF-8; then the whole
  // text is read again as Windows-1252 instead.
  if (n == 0) {
    pagina = 1252;
    n = ::MultiByteToWideChar(pagina, 0, testo.data(), static_cast<int>(testo.size()), nullptr, 0);
  }
  // The second call uses the same code page that sized the buffer, so the lengths agree.
  std::wstring risultato(static_cast<std::size_t>(n), L'\0');
  ::MultiByteToWideChar(pagina, 0, testo.data(), static_cast<int>(testo.size()), risultato.data(),
                        n);
  return risultato;
}

}  // namespace compattatore
