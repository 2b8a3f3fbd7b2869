#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "files/file_sicuro.h"
#include "files/prova_scrittura.h"
#include "files/scrittura_a_pezzi.h"
#include "files/sostituzione_insieme.h"

namespace compattatore {
namespace {

std::string motivo_di_sistema(int numero) {
  return std::strerror(numero);
}

int scritture_prima_del_guasto = 0;    // 0: no simulated failure
int spostamenti_prima_del_guasto = 0;  // 0: no simulated failure

// Writes all bytes, going on after a short write; false with errno set on failure.
bool scrivi_tutto(int fd, std::string_view contenuto) {
  if (scritture_prima_del_guasto > 0 && --scritture_prima_del_guasto == 0) {
    errno = ENOSPC;
    return false;
  }
  while (!contenuto.empty()) {
    ssize_t scritti = ::write(fd, contenuto.data(), contenuto.size());
    if (scritti < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    contenuto.remove_prefix(static_cast<std::size_t>(scritti));
  }
  return true;
}

mode_t maschera_utente() {
  mode_t maschera = ::umask(0);
  ::umask(maschera);
  return maschera;
}

// A fresh empty file beside `file`, under a name no other file has; gone
// again when this goes out of scope, unless it was moved away.
class temporaneo {
 public:
  explicit temporaneo(const std::filesystem::path& file) : destinazione_(file) {
    std::string modello =
        (file.parent_path() / ("." + file.filename().string() + ".XXXXXX")).string();
    fd_ = ::mkstemp(modello.data());
    if (fd_ < 0) throw errore_file(file, "write", motivo_di_sistema(errno));
    nome_ = modello;
  }
  ~temporaneo() {
    if (fd_ >= 0) ::close(fd_);
    if (!nome_.empty()) ::unlink(nome_.c_str());
  }
  temporaneo(const temporaneo&) = delete;
  temporaneo& operator=(const temporaneo&) = delete;

  void riempi(const std::function<void(const scrivi_pezzo&)>& produci) {
    scritti_ = riempi_a_pezzi(produci, [&](std::string_view pezzo) {
      if (!scrivi_tutto(fd_, pezzo)) fallisci("write", errno);
    });
    // mkstemp creates the file for its owner only; the files the program
    // leaves get the same permissions as any file the user creates.
    ::fchmod(fd_, 0666 & ~maschera_utente());
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) fallisci("write", errno);
  }

  const std::string& nome() const { return nome_; }
  std::size_t scritti() const { return scritti_; }
  // The file now has another name; nothing is left to remove.
  void dimentica() { nome_.clear(); }

 private:
  [[noreturn]] void fallisci(const char* azione, int numero) const {
    throw errore_file(destinazione_, azione, motivo_di_sistema(numero));
  }

  std::filesystem::path destinazione_;
  std::string nome_;
  int fd_ = -1;
  std::size_t scritti_ = 0;
};

bool esiste(const std::filesystem::path& file) {
  struct stat info;
  return ::lstat(file.c_str(), &info) == 0;
}

// A second name for an earlier file, beside it, so that the new file can be
// moved over the target in one step and the earlier one still be put back;
// the name goes again when this goes out of scope, unless it was moved away.
class secondo_nome {
 public:
  // False when the file system has no second names: the caller then moves
  // the earlier file aside instead.
  bool crea(const std::filesystem::path& file) {
    static std::mt19937_64 caso{std::random_device{}()};
    for (int prova = 0; prova < 100; ++prova) {
      const std::string nome = (file.parent_path() / ("." + file.filename().string() + "." +
                                                      std::to_string(caso() % 1000000000000)))
                                   .string();
      if (::link(file.c_str(), nome.c_str()) == 0) {
        nome_ = nome;
        return true;
      }
      if (errno != EEXIST) return false;
    }
    return false;
  }
  ~secondo_nome() {
    if (!nome_.empty()) ::unlink(nome_.c_str());
  }
  const std::string& nome() const { return nome_; }
  void dimentica() { nome_.clear(); }

 private:
  std::string nome_;
};

// A target being replaced: its new content, and the earlier file kept under
// a second name (or moved aside) until the whole set is in place.
struct sostituzione {
  std::filesystem::path file;
  std::unique_ptr<temporaneo> nuovo;
  std::unique_ptr<temporaneo> vecchio;  // the earlier file moved aside
  std::unique_ptr<secondo_nome> copia;  // or the earlier file's second name
  bool al_suo_posto = false;
};

// The steps of the all-or-none replacement on this system.
struct passi_posix {
  using sostituzione = compattatore::sostituzione;

  static sostituzione prepara(const std::filesystem::path& file) {
    return {file, std::make_unique<temporaneo>(file), nullptr, nullptr};
  }
  static void riempi(sostituzione& s, const std::function<void(const scrivi_pezzo&)>& produci) {
    s.nuovo->riempi(produci);
  }
  static std::size_t scritti(const sostituzione& s) { return s.nuovo->scritti(); }
  static bool cartella_al_posto(const std::filesystem::path& file) {
    struct stat info;
    return ::lstat(file.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
  }
  static std::string motivo_cartella() { return motivo_di_sistema(EISDIR); }
  // The new file of `s` moved over its target; the system's reason when it
  // cannot be.
  static std::optional<std::string> sposta_nuovo(const sostituzione& s) {
    if (spostamenti_prima_del_guasto > 0 && --spostamenti_prima_del_guasto == 0)
      return motivo_di_sistema(EIO);
    if (::rename(s.nuovo->nome().c_str(), s.file.c_str()) != 0) return motivo_di_sistema(errno);
    return std::nullopt;
  }

  static std::optional<std::string> in_posizione(sostituzione& s) {
    s.nuovo->dimentica();
    s.al_suo_posto = true;
    return std::nullopt;
  }

  // Moves the new file over the target; the system's reason on failure, the
  // target as it was. The earlier file keeps a second name where the file
  // system allows: the target then never goes missing, and the earlier
  // content is neither moved nor flushed to disk only to be deleted.
  static std::optional<std::string> metti_al_posto(sostituzione& s, bool tenere) {
    // Nothing can fail after the last one: its earlier file may go at once.
    if (!tenere) {
      if (const std::optional<std::string> motivo = sposta_nuovo(s)) return motivo;
      return in_posizione(s);
    }
    if (esiste(s.file)) {
      auto copia = std::make_unique<secondo_nome>();
      if (copia->crea(s.file)) {
        // On failure the second name goes with `copia`.
        if (const std::optional<std::string> motivo = sposta_nuovo(s)) return motivo;
        s.copia = std::move(copia);
        return in_posizione(s);
      }
      s.vecchio = std::make_unique<temporaneo>(s.file);
      if (::rename(s.file.c_str(), s.vecchio->nome().c_str()) != 0) {
        const std::string motivo = motivo_di_sistema(errno);
        s.vecchio.reset();
        return motivo;
      }
    }
    if (const std::optional<std::string> motivo = sposta_nuovo(s)) {
      if (s.vecchio && ::rename(s.vecchio->nome().c_str(), s.file.c_str()) == 0)
        s.vecchio->dimentica();
      return motivo;
    }
    return in_posizione(s);
  }

  // Puts the earlier file back over a target already replaced.
  static void rimetti(sostituzione& s) {
    if (!s.al_suo_posto) return;
    if (s.copia) {
      if (::rename(s.copia->nome().c_str(), s.file.c_str()) == 0) s.copia->dimentica();
    } else if (s.vecchio) {
      if (::rename(s.vecchio->nome().c_str(), s.file.c_str()) == 0) s.vecchio->dimentica();
    } else {
      ::unlink(s.file.c_str());
    }
  }
};

}  // namespace

errore_file::errore_file(const std::filesystem::path& file, const std::string& azione,
                         const std::string& motivo)
    : std::runtime_error("cannot " + azione + " " + file.string() + ": " + motivo),
      file_(file),
      azione_(azione),
      motivo_(motivo) {}

void sostituisci_insieme(const std::vector<contenuto_file>& contenuti, const std::string& insieme) {
  sostituisci_tutti<passi_posix>(contenuti, insieme);
}

void sostituisci_file(const std::filesystem::path& file, std::string_view contenuto) {
  temporaneo nuovo(file);
  nuovo.riempi([&](const scrivi_pezzo& scrivi) { scrivi(contenuto); });
  if (::rename(nuovo.nome().c_str(), file.c_str()) != 0)
    throw errore_file(file, "write", motivo_di_sistema(errno));
  nuovo.dimentica();
}

std::optional<std::string> leggi_file(const std::filesystem::path& file) {
  // Opened without blocking, so that a FIFO in the file's place cannot hang
  // the run before it is found not to be a regular file.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return std::nullopt;
    throw errore_file(file, "read", motivo_di_sistema(errno));
  }
  struct chiudi_fd {
    int fd;
    ~chiudi_fd() { ::close(fd); }
  } chiusura{fd};
  struct stat info;
  if (::fstat(fd, &info) != 0) throw errore_file(file, "read", motivo_di_sistema(errno));
  if (!S_ISREG(info.st_mode)) throw errore_file(file, "read", "is not a regular file");
  std::string contenuto;
  if (info.st_size > 0) contenuto.reserve(static_cast<std::size_t>(info.st_size));
  char pezzo[1 << 16];
  for (;;) {
    const ssize_t letti = ::read(fd, pezzo, sizeof pezzo);
    if (letti == 0) break;
    if (letti < 0) {
      if (errno == EINTR) continue;
      throw errore_file(file, "read", motivo_di_sistema(errno));
    }
    contenuto.append(pezzo, static_cast<std::size_t>(letti));
  }
  return contenuto;
}

bool cartella_scrivibile(const std::filesystem::path& cartella) {
  return crea_temporaneo_in<temporaneo>(cartella);
}

void elimina_se_esiste(const std::filesystem::path& file) {
  if (::unlink(file.c_str()) != 0 && errno != ENOENT)
    throw errore_file(file, "delete", motivo_di_sistema(errno));
}

void simula_disco_pieno(int n) {
  scritture_prima_del_guasto = n;
}

void simula_spostamento_fallito(int n) {
  spostamenti_prima_del_guasto = n;
}

}  // namespace compattatore
