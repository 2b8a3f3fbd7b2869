/*
 * Chooses between the program's folder and the current one, and supplies the system test of a
 * refusing folder.
 */
#include "files/cartella_uscita.h"

#include "files/file_sicuro.h"

namespace compattatore {

std::filesystem::path cartella_uscita(const std::filesystem::path& programma,
                                      const std::filesystem::path& corrente,
                                      const rifiuto_file& rifiuta) {
  if (!rifiuta(programma) || corrente.empty() || rifiuta(corrente)) return programma;
  return corrente;
}

bool rifiuta_file(const std::filesystem::path& cartella) {
  std::error_code ec;
  // A missing path or a non-folder is never refused, so its failure surfaces later.
  return std::filesystem::is_directory(cartella, ec) && !cartella_scrivibile(cartella);
}

}  // namespace compattatore
