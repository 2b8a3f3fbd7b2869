/*
 * Runs the program on a terminal: the wait label, notices and reports each become one line on the
 * given stream, flushed at once so they show in order.
 */
#include "files/piattaforma_terminale.h"

#include <cstdlib>
#include <ostream>

#include "files/cartella_programma.h"

namespace compattatore {

piattaforma_terminale::piattaforma_terminale(std::ostream& errori, std::filesystem::path argv0)
    : errori_(errori), argv0_(std::move(argv0)) {}

void piattaforma_terminale::mostra_attesa(const std::string& etichetta) {
  errori_ << etichetta << '\n' << std::flush;
}

void piattaforma_terminale::mostra_messaggio(const std::string& testo) {
  errori_ << testo << '\n' << std::flush;
}

void piattaforma_terminale::segnala(const std::string& riga) {
  errori_ << riga << '\n' << std::flush;
}

std::filesystem::path piattaforma_terminale::cartella_programma() const {
  return compattatore::cartella_programma(argv0_);
}

void piattaforma_terminale::chiudi(int stato_uscita) {
  // Flushes first so a line still buffered reaches the stream before the process ends.
  errori_ << std::flush;
  std::exit(stato_uscita);
}

}  // namespace compattatore
