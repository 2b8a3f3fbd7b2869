#include <windows.h>

#include <chrono>

#include "files/file_sicuro.h"
#include "files/interruzioni.h"
#include "files/lucchetto_cartella.h"
#include "files/motivo_win32.h"
#include "files/nomi_temporanei.h"

namespace compattatore {

struct lucchetto_cartella::stato {
  HANDLE h = INVALID_HANDLE_VALUE;
};

namespace {

// The lock file, removed by Windows when the last run that has it open
// closes it, even when that run is killed.
HANDLE apri_lucchetto(const std::filesystem::path& file) {
  return ::CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                       FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
}

bool tieni(HANDLE h) {
  OVERLAPPED dove{};
  return ::LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &dove);
}

}  // namespace

lucchetto_cartella::lucchetto_cartella(const std::filesystem::path& cartella,
                                       const std::filesystem::path& file)
    : stato_(std::make_unique<stato>()) {
  const std::filesystem::path nome = file_lucchetto(cartella);
  const auto attesa = attesa_lucchetto();
  const auto fine = std::chrono::steady_clock::now() + attesa;
  for (;;) {
    const HANDLE h = apri_lucchetto(nome);
    if (h != INVALID_HANDLE_VALUE) {
      if (tieni(h)) {
        stato_->h = h;
        return;
      }
      ::CloseHandle(h);
    } else {
      const DWORD codice = ::GetLastError();
      // A lock file being removed refuses to open until the last run lets
      // it go; any other failure is the folder's.
      const bool in_rimozione = codice == ERROR_ACCESS_DENIED &&
                                ::GetFileAttributesW(nome.c_str()) != INVALID_FILE_ATTRIBUTES;
      if (!in_rimozione) throw errore_file(file, "write", motivo_win32(codice));
    }
    if (interruzione_in_attesa() || std::chrono::steady_clock::now() >= fine)
      throw errore_file(file, "write", motivo_lucchetto_occupato(attesa));
    ::Sleep(20);
  }
}

lucchetto_cartella::~lucchetto_cartella() {
  OVERLAPPED dove{};
  ::UnlockFileEx(stato_->h, 0, 1, 0, &dove);
  ::CloseHandle(stato_->h);
}

}  // namespace compattatore
