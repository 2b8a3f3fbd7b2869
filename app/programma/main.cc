// The program: compacts its built-in scenario in the folder that holds it
// (or, when that folder refuses new files, in the current folder).

#include <exception>
#include <iostream>
#include <memory>
#include <string>

#include "app/programma/argomenti_programma.h"
#include "app/programma/form1.h"
#include "app/servizi/uscita.h"
#include "files/console_genitore.h"
#include "files/piattaforma_predefinita.h"

int main(int argc, char** argv) {
  if (argc > 1) {
    // --help and --version: answered before any window exists.
    compattatore::usa_console_genitore();
    return compattatore::rispondi_argomenti({argv + 1, argv + argc}, std::cout, std::cerr);
  }
  std::unique_ptr<compattatore::piattaforma> piattaforma;
  try {
    piattaforma = compattatore::crea_piattaforma(argc > 0 ? argv[0] : "");
    compattatore::Form1 form(*piattaforma);
    form.Form_Load();
  } catch (const std::exception& e) {
    // A fault of the program itself: told plainly rather than as an abort.
    const std::string testo = std::string("compattatore: internal error: ") + e.what();
    if (piattaforma)
      piattaforma->segnala(testo);
    else
      std::cerr << testo << '\n';
    return compattatore::uscita_errore;
  }
}
