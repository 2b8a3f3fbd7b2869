/*
 * Opens an address through the Windows shell's "open" verb. The UTF-8 address is first turned into
 * the wide text ShellExecuteW takes.
 */
#include <windows.h>
#include <shellapi.h>

#include <cstdint>
#include <string>

#include "files/apri_browser.h"

namespace compattatore {
namespace {

// Two passes: the first asks only for the length in wide characters, the second fills a string of
// exactly that length.
std::wstring largo(const std::string& utf8) {
  const int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                                      nullptr, 0);
  std::wstring testo(static_cast<std::size_t>(n), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), testo.data(), n);
  return testo;
}

}  // namespace

std::optional<std::string> apri_nel_browser(const std::string& indirizzo) {
  // ShellExecuteW tells success by a value above 32; below, the reason.
  const auto esito = reinterpret_cast<std::intptr_t>(
      ::ShellExecuteW(nullptr, L"open", largo(indirizzo).c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  if (esito > 32) return std::nullopt;
  // The shell's numeric code goes into the message as it stands.
  return "the shell could not open the address (error " + std::to_string(esito) + ")";
}

}  // namespace compattatore
