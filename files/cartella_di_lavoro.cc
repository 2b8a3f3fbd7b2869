/*
 * Picks the run's folder. A build macro fixes the choice; beside the program, cartella_uscita and
 * its refusal test decide, otherwise the current folder is taken as given.
 */
#include "files/cartella_di_lavoro.h"

namespace compattatore {

luogo_lavoro luogo_lavoro_della_build() {
#ifdef COMPATTATORE_NELLA_CARTELLA_CORRENTE
  return luogo_lavoro::cartella_corrente;
#else
  return luogo_lavoro::accanto_al_programma;
#endif
}

std::filesystem::path cartella_di_lavoro(luogo_lavoro luogo, const std::filesystem::path& programma,
                                         const std::filesystem::path& corrente,
                                         const rifiuto_file& rifiuta) {
  if (luogo == luogo_lavoro::accanto_al_programma)
    return cartella_uscita(programma, corrente, rifiuta);
  return corrente.empty() ? std::filesystem::path(".") : corrente;
}

}  // namespace compattatore
