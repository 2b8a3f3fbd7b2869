/*
 * Creates the work folder under a name mixed from process id, tick count and attempt number,
 * retrying with a new name while one already exists; destruction removes it and its contents,
 * ignoring errors.
 */
#include <windows.h>

#include <string>

#include "files/file_sicuro.h"
#include "files/motivo_win32.h"
#include "tests/cartella_lavoro.h"

namespace compattatore {

cartella_lavoro::cartella_lavoro(const std::string& prefisso) {
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  for (unsigned tentativo = 0;; ++tentativo) {
    const unsigned long long marca =
        (static_cast<unsigned long long>(::GetCurrentProcessId()) << 20) ^ ::GetTickCount64() ^
        (tentativo * 104729ull);
    percorso_ = base / (prefisso + std::to_string(marca % 1000000007ull));
    if (::CreateDirectoryW(percorso_.c_str(), nullptr)) return;
    const DWORD codice = ::GetLastError();
    // Any failure other than a taken name throws with the system's reason, and so does a taken
    // name at attempt 1001, making 1002 tries at most.
    if (codice != ERROR_ALREADY_EXISTS || tentativo > 1000)
      throw errore_file(percorso_, "create the work folder", motivo_win32(codice));
  }
}

cartella_lavoro::~cartella_lavoro() {
  std::error_code ec;
  std::filesystem::remove_all(percorso_, ec);
}

}  // namespace compattatore
