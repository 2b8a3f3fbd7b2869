#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "files/file_sicuro.h"
#include "files/nomi_temporanei.h"
#include "files/prova_scrittura.h"
#include "files/scrittura_a_pezzi.h"
#include "files/sostituzione_insieme.h"

namespace compattatore {
namespace {

std::string motivo_di_sistema(int numero) {
  return std::strerror(numero);
}

int scritture_prima_del_guasto = 0;  // 0: no simulated failure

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
    std::string modello = modello_temporaneo(file, tipo_temporaneo::nuovo);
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

  std::filesystem::path nome() const { return nome_; }
  std::size_t scritti() const { return scritti_; }
  // The file now has another name, or another's care; nothing is left to remove.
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

// The steps of the all-or-none replacement on this system.
struct passi_posix {
  using temporaneo = compattatore::temporaneo;

  static occupante al_posto(const std::filesystem::path& file) {
    struct stat info;
    if (::lstat(file.c_str(), &info) != 0) return occupante::nessuno;
    if (S_ISDIR(info.st_mode)) return occupante::cartella;
    if (S_ISLNK(info.st_mode)) return occupante::collegamento;
    return occupante::file;
  }
  static std::string motivo_cartella() { return motivo_di_sistema(EISDIR); }
  static std::string motivo_guasto() { return motivo_di_sistema(EIO); }
  static std::optional<std::string> sposta(const std::filesystem::path& da,
                                           const std::filesystem::path& a) {
    if (::rename(da.c_str(), a.c_str()) != 0) return motivo_di_sistema(errno);
    return std::nullopt;
  }
  // The earlier file gets a second name where the file system allows: the
  // target then never goes missing. Elsewhere it is moved aside.
  static std::optional<std::string> tieni(const std::filesystem::path& file,
                                          const std::filesystem::path& vecchio) {
    if (::link(file.c_str(), vecchio.c_str()) == 0) return std::nullopt;
    return sposta(file, vecchio);
  }
  static void elimina(const std::filesystem::path& file) { ::unlink(file.c_str()); }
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
  sostituisci_uno<passi_posix>(file, contenuto);
}

void riprendi_cartella(const std::filesystem::path& cartella) {
  riprendi_cartella_con<passi_posix>(cartella);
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

}  // namespace compattatore
