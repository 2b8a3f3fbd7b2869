/*
 * The Windows side of whole-file replacement. temporaneo creates a fresh file under random names
 * and fills it through scrivi_tutto. passi_win32 gives the shared replacement templates the system
 * steps: telling what occupies a name, moving, keeping the earlier file, deleting. leggi_file
 * reads a whole file but refuses folders and handles that are not disk files. A single countdown,
 * set by simula_disco_pieno, lets tests make one write fail.
 */
#include <windows.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "files/file_sicuro.h"
#include "files/motivo_win32.h"
#include "files/nomi_temporanei.h"
#include "files/prova_scrittura.h"
#include "files/scrittura_a_pezzi.h"
#include "files/sostituzione_insieme.h"

namespace compattatore {
namespace {

// Each call of scrivi_tutto takes one from it: n = 2 lets the first piece through and fails the
// second. The count then stays 0, so later writes succeed.
int scritture_prima_del_guasto = 0;  // 0: no simulated failure

// Writes all bytes, going on after a short write; false with the last error
// set on failure.
bool scrivi_tutto(HANDLE h, std::string_view contenuto) {
  // The failure comes before any byte of this piece reaches the file.
  if (scritture_prima_del_guasto > 0 && --scritture_prima_del_guasto == 0) {
    ::SetLastError(ERROR_DISK_FULL);
    return false;
  }
  while (!contenuto.empty()) {
    // WriteFile takes a DWORD count, so each call gets at most 1 << 30 bytes; a 3 GiB piece needs
    // at least three calls.
    const DWORD da_scrivere = static_cast<DWORD>(std::min<std::size_t>(contenuto.size(), 1u << 30));
    DWORD scritti = 0;
    if (!::WriteFile(h, contenuto.data(), da_scrivere, &scritti, nullptr)) return false;
    // A call that succeeds yet writes nothing would loop forever, so it is reported as a full
    // disk.
    if (scritti == 0) {
      ::SetLastError(ERROR_DISK_FULL);
      return false;
    }
    contenuto.remove_prefix(scritti);
  }
  return true;
}

// A fresh empty file beside `file`, under a name no other file has; gone
// again when this goes out of scope, unless it was moved away.
class temporaneo {
 public:
  explicit temporaneo(const std::filesystem::path& file) : destinazione_(file) {
    // Only a clash with an existing name leads to a fresh name. Any other error, or the 102nd
    // clash (tentativo 101), ends in errore_file.
    for (unsigned tentativo = 0;; ++tentativo) {
      nome_ = nome_temporaneo(file, tipo_temporaneo::nuovo, sei_caratteri_casuali());
      // CREATE_NEW fails on any existing name, so no other file is overwritten. Share mode 0 keeps
      // others from opening the file while the handle is held.
      h_ = ::CreateFileW(nome_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
      if (h_ != INVALID_HANDLE_VALUE) return;
      const DWORD codice = ::GetLastError();
      if ((codice != ERROR_FILE_EXISTS && codice != ERROR_ALREADY_EXISTS) || tentativo > 100) {
        nome_.clear();
        throw errore_file(file, "write", motivo_win32(codice));
      }
    }
  }
  ~temporaneo() {
    // The handle is closed before deletion, since a file held open without delete sharing cannot
    // be removed.
    if (h_ != INVALID_HANDLE_VALUE) ::CloseHandle(h_);
    if (!nome_.empty()) ::DeleteFileW(nome_.c_str());
  }
  temporaneo(const temporaneo&) = delete;
  temporaneo& operator=(const temporaneo&) = delete;

  void riempi(const std::function<void(const scrivi_pezzo&)>& produci) {
    scritti_ = riempi_a_pezzi(produci, [&](std::string_view pezzo) {
      if (!scrivi_tutto(h_, pezzo)) fallisci("write");
    });
    // The handle is marked closed before CloseHandle, so the destructor never closes it a second
    // time even when this close fails; the destructor still deletes the file.
    const HANDLE h = h_;
    h_ = INVALID_HANDLE_VALUE;
    if (!::CloseHandle(h)) fallisci("write");
  }

  const std::filesystem::path& nome() const { return nome_; }
  std::size_t scritti() const { return scritti_; }
  // The file now has another name, or another's care; nothing is left to remove.
  void dimentica() { nome_.clear(); }

 private:
  [[noreturn]] void fallisci(const char* azione) const {
    // The last error is read at the throw, so fallisci must follow the failing call with no other
    // system call between.
    throw errore_file(destinazione_, azione, motivo_win32(::GetLastError()));
  }

  std::filesystem::path destinazione_;
  std::filesystem::path nome_;
  HANDLE h_ = INVALID_HANDLE_VALUE;
  std::size_t scritti_ = 0;
};

DWORD attributi(const std::filesystem::path& file) {
  return ::GetFileAttributesW(file.c_str());
}

bool sposta(const std::filesystem::path& da, const std::filesystem::path& a) {
  // MOVEFILE_REPLACE_EXISTING lets the new file take an existing target's name in one call;
  // MOVEFILE_WRITE_THROUGH returns only once the move is on disk.
  return ::MoveFileExW(da.c_str(), a.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

// The steps of the all-or-none replacement on this system.
struct passi_win32 {
  using temporaneo = compattatore::temporaneo;

  static occupante al_posto(const std::filesystem::path& file) {
    const DWORD a = attributi(file);
    if (a == INVALID_FILE_ATTRIBUTES) return occupante::nessuno;
    // A symbolic link or junction is a reparse point, to a file or a folder.
    if ((a & FILE_ATTRIBUTE_REPARSE_POINT) != 0) return occupante::collegamento;
    if ((a & FILE_ATTRIBUTE_DIRECTORY) != 0) return occupante::cartella;
    return occupante::file;
  }
  // Windows refuses to move a file over a folder only with "access denied";
  // the message says why.
  static std::string motivo_cartella() {
    return "a folder has this name (" + motivo_win32(ERROR_ACCESS_DENIED) + ")";
  }
  static std::string motivo_guasto() { return motivo_win32(ERROR_WRITE_FAULT); }
  static std::optional<std::string> sposta(const std::filesystem::path& da,
                                           const std::filesystem::path& a) {
    if (!compattatore::sposta(da, a)) return motivo_win32(::GetLastError());
    return std::nullopt;
  }
  // The earlier file is moved aside under its second name.
  static std::optional<std::string> tieni(const std::filesystem::path& file,
                                          const std::filesystem::path& vecchio) {
    // Without MOVEFILE_REPLACE_EXISTING this fails when the kept name is already taken, instead of
    // overwriting that file.
    if (!::MoveFileExW(file.c_str(), vecchio.c_str(), MOVEFILE_WRITE_THROUGH))
      return motivo_win32(::GetLastError());
    return std::nullopt;
  }
  // A failed deletion is not reported.
  static void elimina(const std::filesystem::path& file) { ::DeleteFileW(file.c_str()); }
};

}  // namespace

errore_file::errore_file(const std::filesystem::path& file, const std::string& azione,
                         const std::string& motivo)
    : std::runtime_error("cannot " + azione + " " + in_utf8(file.wstring()) + ": " + motivo),
      file_(file),
      azione_(azione),
      motivo_(motivo) {}

void sostituisci_insieme(const std::vector<contenuto_file>& contenuti, const std::string& insieme) {
  sostituisci_tutti<passi_win32>(contenuti, insieme);
}

void sostituisci_file(const std::filesystem::path& file, std::string_view contenuto) {
  sostituisci_uno<passi_win32>(file, contenuto);
}

void riprendi_cartella(const std::filesystem::path& cartella) {
  riprendi_cartella_con<passi_win32>(cartella);
}

std::optional<std::string> leggi_file(const std::filesystem::path& file) {
  // Attributes are asked first, so a missing file, or a missing folder on its path, gives nothing,
  // and a folder is refused before any open.
  const DWORD a = attributi(file);
  if (a == INVALID_FILE_ATTRIBUTES) {
    const DWORD codice = ::GetLastError();
    if (codice == ERROR_FILE_NOT_FOUND || codice == ERROR_PATH_NOT_FOUND) return std::nullopt;
    throw errore_file(file, "read", motivo_win32(codice));
  }
  if ((a & FILE_ATTRIBUTE_DIRECTORY) != 0) throw errore_file(file, "read", "is not a regular file");
  // FILE_SHARE_READ admits other readers, but the open fails while another handle holds the file
  // for writing.
  HANDLE h = ::CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) throw errore_file(file, "read", motivo_win32(::GetLastError()));
  // A name can lead to a device or a pipe; only disk files are read.
  if (::GetFileType(h) != FILE_TYPE_DISK) {
    ::CloseHandle(h);
    throw errore_file(file, "read", "is not a regular file");
  }
  std::string contenuto;
  char blocco[1 << 16];
  for (;;) {
    DWORD letti = 0;
    if (!::ReadFile(h, blocco, sizeof blocco, &letti, nullptr)) {
      // The error code is taken before CloseHandle, which could replace it.
      const DWORD codice = ::GetLastError();
      ::CloseHandle(h);
      throw errore_file(file, "read", motivo_win32(codice));
    }
    // A successful read of zero bytes marks the end of the file.
    if (letti == 0) break;
    contenuto.append(blocco, letti);
  }
  ::CloseHandle(h);
  return contenuto;
}

bool cartella_scrivibile(const std::filesystem::path& cartella) {
  return crea_temporaneo_in<temporaneo>(cartella);
}

void elimina_se_esiste(const std::filesystem::path& file) {
  if (::DeleteFileW(file.c_str())) return;
  const DWORD codice = ::GetLastError();
  // A file or folder already absent counts as deleted.
  if (codice != ERROR_FILE_NOT_FOUND && codice != ERROR_PATH_NOT_FOUND)
    throw errore_file(file, "delete", motivo_win32(codice));
}

void simula_disco_pieno(int n) {
  scritture_prima_del_guasto = n;
}

}  // namespace compattatore
