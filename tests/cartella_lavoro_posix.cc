/*
 * Creates the work folder with mkdtemp, which replaces the trailing XXXXXX with a unique suffix
 * and creates the folder in one step; destruction removes it and all its contents, ignoring
 * errors.
 */
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "files/file_sicuro.h"
#include "tests/cartella_lavoro.h"

namespace compattatore {

cartella_lavoro::cartella_lavoro(const std::string& prefisso) {
  std::string modello = (std::filesystem::temp_directory_path() / (prefisso + "XXXXXX")).string();
  if (::mkdtemp(modello.data()) == nullptr)
    throw errore_file(modello, "create the work folder", std::strerror(errno));
  // mkdtemp rewrote the template in place, so it now names the created folder.
  percorso_ = modello;
}

cartella_lavoro::~cartella_lavoro() {
  // A folder whose permissions were taken away inside it must still go.
  std::error_code ec;
  std::filesystem::permissions(percorso_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(percorso_, ec);
}

}  // namespace compattatore
