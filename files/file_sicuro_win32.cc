#include <windows.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>

#include "files/file_sicuro.h"
#include "files/motivo_win32.h"
#include "files/prova_scrittura.h"
#include "files/scrittura_a_pezzi.h"
#include "files/sostituzione_insieme.h"

namespace compattatore {
namespace {

int scritture_prima_del_guasto = 0;    // 0: no simulated failure
int spostamenti_prima_del_guasto = 0;  // 0: no simulated failure

// Writes all bytes, going on after a short write; false with the last error
// set on failure.
bool scrivi_tutto(HANDLE h, std::string_view contenuto) {
  if (scritture_prima_del_guasto > 0 && --scritture_prima_del_guasto == 0) {
    ::SetLastError(ERROR_DISK_FULL);
    return false;
  }
  while (!contenuto.empty()) {
    const DWORD da_scrivere = static_cast<DWORD>(std::min<std::size_t>(contenuto.size(), 1u << 30));
    DWORD scritti = 0;
    if (!::WriteFile(h, contenuto.data(), da_scrivere, &scritti, nullptr)) return false;
    if (scritti == 0) {
      ::SetLastError(ERROR_DISK_FULL);
      return false;
    }
    contenuto.remove_prefix(scritti);
  }
  return true;
}

// A name beside `file` that no file had a moment ago: the process, a counter
// and the clock make it; CREATE_NEW refuses any name already taken.
std::filesystem::path nome_temporaneo(const std::filesystem::path& file, unsigned tentativo) {
  static std::atomic<unsigned> contatore{0};
  const unsigned long long marca =
      (static_cast<unsigned long long>(::GetCurrentProcessId()) << 32) ^
      (static_cast<unsigned long long>(::GetTickCount64()) << 8) ^ (contatore++ * 7919u) ^
      tentativo;
  return file.parent_path() /
         (L"." + file.filename().wstring() + L"." + std::to_wstring(marca % 1000000007ull));
}

// A fresh empty file beside `file`, under a name no other file has; gone
// again when this goes out of scope, unless it was moved away.
class temporaneo {
 public:
  explicit temporaneo(const std::filesystem::path& file) : destinazione_(file) {
    for (unsigned tentativo = 0;; ++tentativo) {
      nome_ = nome_temporaneo(file, tentativo);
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
    if (h_ != INVALID_HANDLE_VALUE) ::CloseHandle(h_);
    if (!nome_.empty()) ::DeleteFileW(nome_.c_str());
  }
  temporaneo(const temporaneo&) = delete;
  temporaneo& operator=(const temporaneo&) = delete;

  void riempi(const std::function<void(const scrivi_pezzo&)>& produci) {
    scritti_ = riempi_a_pezzi(produci, [&](std::string_view pezzo) {
      if (!scrivi_tutto(h_, pezzo)) fallisci("write");
    });
    const HANDLE h = h_;
    h_ = INVALID_HANDLE_VALUE;
    if (!::CloseHandle(h)) fallisci("write");
  }

  const std::filesystem::path& nome() const { return nome_; }
  std::size_t scritti() const { return scritti_; }
  // The file now has another name; nothing is left to remove.
  void dimentica() { nome_.clear(); }

  // Closes the handle, so that the file can be moved.
  void chiudi() {
    if (h_ != INVALID_HANDLE_VALUE) ::CloseHandle(h_);
    h_ = INVALID_HANDLE_VALUE;
  }

 private:
  [[noreturn]] void fallisci(const char* azione) const {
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

bool esiste(const std::filesystem::path& file) {
  return attributi(file) != INVALID_FILE_ATTRIBUTES;
}

bool cartella_al_posto(const std::filesystem::path& file) {
  const DWORD a = attributi(file);
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Windows refuses to move a file over a folder only with "access denied";
// the message says why.
std::string motivo_cartella() {
  return "a folder has this name (" + motivo_win32(ERROR_ACCESS_DENIED) + ")";
}

bool sposta(const std::filesystem::path& da, const std::filesystem::path& a) {
  return ::MoveFileExW(da.c_str(), a.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

// A target being replaced: its new content, and the earlier file kept aside
// until the whole set is in place.
struct sostituzione {
  std::filesystem::path file;
  std::unique_ptr<temporaneo> nuovo;
  std::unique_ptr<temporaneo> vecchio;  // the earlier file, while it is kept aside
  bool al_suo_posto = false;
};

// The steps of the all-or-none replacement on this system.
struct passi_win32 {
  using sostituzione = compattatore::sostituzione;

  static sostituzione prepara(const std::filesystem::path& file) {
    return {file, std::make_unique<temporaneo>(file), nullptr};
  }
  static void riempi(sostituzione& s, const std::function<void(const scrivi_pezzo&)>& produci) {
    s.nuovo->riempi(produci);
  }
  static std::size_t scritti(const sostituzione& s) { return s.nuovo->scritti(); }
  static bool cartella_al_posto(const std::filesystem::path& file) {
    return compattatore::cartella_al_posto(file);
  }
  static std::string motivo_cartella() { return compattatore::motivo_cartella(); }
  // The new file of `s` moved over its target; Windows' reason when it
  // cannot be.
  static std::optional<std::string> sposta_nuovo(const sostituzione& s) {
    if (spostamenti_prima_del_guasto > 0 && --spostamenti_prima_del_guasto == 0)
      return motivo_win32(ERROR_WRITE_FAULT);
    if (!sposta(s.nuovo->nome(), s.file)) return motivo_win32(::GetLastError());
    return std::nullopt;
  }

  // Moves the new file over the target, the earlier one aside first while
  // it is to be kept; Windows' reason on failure, the target as it was.
  static std::optional<std::string> metti_al_posto(sostituzione& s, bool tenere) {
    if (tenere && esiste(s.file)) {
      s.vecchio = std::make_unique<temporaneo>(s.file);
      s.vecchio->chiudi();
      if (!sposta(s.file, s.vecchio->nome())) {
        const std::string motivo = motivo_win32(::GetLastError());
        s.vecchio.reset();
        return motivo;
      }
    }
    if (const std::optional<std::string> motivo = sposta_nuovo(s)) {
      if (s.vecchio && sposta(s.vecchio->nome(), s.file)) s.vecchio->dimentica();
      return motivo;
    }
    s.nuovo->dimentica();
    s.al_suo_posto = true;
    return std::nullopt;
  }

  // Puts the earlier file back over a target already replaced.
  static void rimetti(sostituzione& s) {
    if (!s.al_suo_posto) return;
    if (s.vecchio) {
      if (sposta(s.vecchio->nome(), s.file)) s.vecchio->dimentica();
    } else {
      ::DeleteFileW(s.file.c_str());
    }
  }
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
  temporaneo nuovo(file);
  nuovo.riempi([&](const scrivi_pezzo& scrivi) { scrivi(contenuto); });
  if (cartella_al_posto(file)) throw errore_file(file, "write", motivo_cartella());
  if (!sposta(nuovo.nome(), file)) throw errore_file(file, "write", motivo_win32(::GetLastError()));
  nuovo.dimentica();
}

std::optional<std::string> leggi_file(const std::filesystem::path& file) {
  const DWORD a = attributi(file);
  if (a == INVALID_FILE_ATTRIBUTES) {
    const DWORD codice = ::GetLastError();
    if (codice == ERROR_FILE_NOT_FOUND || codice == ERROR_PATH_NOT_FOUND) return std::nullopt;
    throw errore_file(file, "read", motivo_win32(codice));
  }
  if ((a & FILE_ATTRIBUTE_DIRECTORY) != 0) throw errore_file(file, "read", "is not a regular file");
  HANDLE h = ::CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) throw errore_file(file, "read", motivo_win32(::GetLastError()));
  if (::GetFileType(h) != FILE_TYPE_DISK) {
    ::CloseHandle(h);
    throw errore_file(file, "read", "is not a regular file");
  }
  std::string contenuto;
  char blocco[1 << 16];
  for (;;) {
    DWORD letti = 0;
    if (!::ReadFile(h, blocco, sizeof blocco, &letti, nullptr)) {
      const DWORD codice = ::GetLastError();
      ::CloseHandle(h);
      throw errore_file(file, "read", motivo_win32(codice));
    }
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
  if (codice != ERROR_FILE_NOT_FOUND && codice != ERROR_PATH_NOT_FOUND)
    throw errore_file(file, "delete", motivo_win32(codice));
}

void simula_disco_pieno(int n) {
  scritture_prima_del_guasto = n;
}

void simula_spostamento_fallito(int n) {
  spostamenti_prima_del_guasto = n;
}

}  // namespace compattatore
