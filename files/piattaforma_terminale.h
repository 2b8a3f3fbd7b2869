#pragma once
// The program on a text terminal: the wait label, notices and reports go to
// standard error, and the process ends with the exit status.

#include <iosfwd>

#include "files/piattaforma.h"

namespace compattatore {

class piattaforma_terminale : public piattaforma {
 public:
  // argv0 is the path the program was started with, used when the running
  // executable cannot be asked for its own path.
  piattaforma_terminale(std::ostream& errori, std::filesystem::path argv0);

  void mostra_attesa(const std::string& etichetta) override;
  void mostra_messaggio(const std::string& testo) override;
  void segnala(const std::string& riga) override;
  std::filesystem::path cartella_programma() const override;

 protected:
  void chiudi(int stato_uscita) override;

 private:
  std::ostream& errori_;
  std::filesystem::path argv0_;
};

}  // namespace compattatore
