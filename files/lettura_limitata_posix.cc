#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "files/lettura_limitata.h"

namespace compattatore {
namespace {

lettura_limitata rifiuto(come_letto esito, std::size_t limite, int numero = 0) {
  lettura_limitata l;
  l.esito = esito;
  l.limite = limite;
  if (numero != 0) l.motivo_sistema = std::strerror(numero);
  return l;
}

struct chiudi_fd {
  int fd;
  ~chiudi_fd() { ::close(fd); }
};

}  // namespace

lettura_limitata leggi_limitato(const std::filesystem::path& file, std::size_t limite) {
  // Without blocking: a FIFO opens at once, writer or not, and is refused
  // below for what it is.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const int numero = errno;
    if (numero == ENOENT || numero == ENOTDIR) return rifiuto(come_letto::assente, limite);
    if (numero == EISDIR) return rifiuto(come_letto::cartella, limite);
    return rifiuto(come_letto::illeggibile, limite, numero);
  }
  const chiudi_fd chiusura{fd};
  struct stat info;
  if (::fstat(fd, &info) != 0) return rifiuto(come_letto::illeggibile, limite, errno);
  if (S_ISDIR(info.st_mode)) return rifiuto(come_letto::cartella, limite);
  if (!S_ISREG(info.st_mode)) return rifiuto(come_letto::non_regolare, limite);
  if (info.st_size > 0 && static_cast<std::uintmax_t>(info.st_size) > limite)
    return rifiuto(come_letto::troppo_grande, limite);

  // The size told is no promise (a file of the system's own reports 0 and
  // never ends; another may grow meanwhile): one byte past the limit is
  // enough to know it is too large.
  lettura_limitata l = rifiuto(come_letto::letto, limite);
  // Whole pieces only: some files of the system refuse a read of another
  // size. At most one piece past the limit is held.
  char pezzo[1 << 16];
  while (l.contenuto.size() <= limite) {
    const ssize_t letti = ::read(fd, pezzo, sizeof pezzo);
    if (letti == 0) return l;
    if (letti < 0) {
      if (errno == EINTR) continue;
      return rifiuto(come_letto::illeggibile, limite, errno);
    }
    l.contenuto.append(pezzo, static_cast<std::size_t>(letti));
  }
  return rifiuto(come_letto::troppo_grande, limite);
}

}  // namespace compattatore
