#pragma once
// A platform for tests: the program folder is a test folder, and everything
// the program shows or reports is kept for the test to look at.

#include <string>
#include <vector>

#include "files/piattaforma.h"

namespace compattatore {

// Thrown where the program would end, so that no statement after it runs.
struct fine_programma {
  int stato_uscita;
};

class piattaforma_prova : public piattaforma {
 public:
  explicit piattaforma_prova(std::filesystem::path cartella) : cartella_(std::move(cartella)) {}

  void mostra_attesa(const std::string& etichetta) override { attese.push_back(etichetta); }
  void mostra_messaggio(const std::string& testo) override { messaggi.push_back(testo); }
  void segnala(const std::string& riga) override { rapporti.push_back(riga); }
  std::filesystem::path cartella_programma() const override { return cartella_; }
  // The program ends here: the test that ran it catches the end.
  void chiudi(int stato) override {
    stati_uscita.push_back(stato);
    throw fine_programma{stato};
  }

  std::vector<std::string> attese, messaggi, rapporti;
  std::vector<int> stati_uscita;

 private:
  std::filesystem::path cartella_;
};

}  // namespace compattatore
