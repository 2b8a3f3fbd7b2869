#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "files/file_sicuro.h"
#include "files/interruzioni.h"
#include "files/lucchetto_cartella.h"
#include "files/nomi_temporanei.h"

namespace compattatore {

struct lucchetto_cartella::stato {
  std::filesystem::path file;
  int fd = -1;
};

namespace {

// Whether the lock held on `fd` is the lock of the file that now has the
// name: a run that let the lock go removed the file, and a lock on a file
// without a name locks nobody out.
bool ancora_al_suo_nome(int fd, const std::filesystem::path& file) {
  struct stat aperto, al_nome;
  return ::fstat(fd, &aperto) == 0 && ::stat(file.c_str(), &al_nome) == 0 &&
         aperto.st_dev == al_nome.st_dev && aperto.st_ino == al_nome.st_ino;
}

}  // namespace

lucchetto_cartella::lucchetto_cartella(const std::filesystem::path& cartella,
                                       const std::filesystem::path& file)
    : stato_(std::make_unique<stato>()) {
  stato_->file = file_lucchetto(cartella);
  const auto attesa = attesa_lucchetto();
  const auto fine = std::chrono::steady_clock::now() + attesa;
  for (;;) {
    const int fd = ::open(stato_->file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) throw errore_file(file, "write", std::strerror(errno));
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      if (ancora_al_suo_nome(fd, stato_->file)) {
        stato_->fd = fd;
        return;
      }
      ::close(fd);
      continue;
    }
    const int numero = errno;
    ::close(fd);
    if (numero != EWOULDBLOCK && numero != EINTR)
      throw errore_file(file, "write", std::strerror(numero));
    // A request to end the process stops the wait: nothing is changed yet.
    if (interruzione_in_attesa() || std::chrono::steady_clock::now() >= fine)
      throw errore_file(file, "write", motivo_lucchetto_occupato(attesa));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

lucchetto_cartella::~lucchetto_cartella() {
  // Removed while still held: a run waiting on it finds it nameless and
  // makes a new one.
  ::unlink(stato_->file.c_str());
  ::close(stato_->fd);
}

}  // namespace compattatore
