#include <windows.h>

#include <string>

#include "files/cartella_programma.h"

namespace compattatore {

std::filesystem::path cartella_programma(const std::filesystem::path& argv0) {
  // The wide path keeps every letter of the folder's name, whatever the
  // system's code page.
  std::wstring eseguibile(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n =
        ::GetModuleFileNameW(nullptr, eseguibile.data(), static_cast<DWORD>(eseguibile.size()));
    if (n == 0) {
      std::error_code ec;
      return std::filesystem::absolute(argv0, ec).parent_path();
    }
    if (n < eseguibile.size()) {
      eseguibile.resize(n);
      return std::filesystem::path(eseguibile).parent_path();
    }
    eseguibile.resize(eseguibile.size() * 2);
  }
}

}  // namespace compattatore
