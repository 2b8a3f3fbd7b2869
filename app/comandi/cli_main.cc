// The authoring tool's command line: see --help.

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/comandi/riga_comando.h"
#include "app/servizi/uscita.h"

int main(int argc, char** argv) {
  try {
    std::vector<std::string> argomenti(argv + 1, argv + argc);
    return compattatore::esegui_riga_comando(argomenti, std::cout, std::cerr);
  } catch (const std::exception& e) {
    // A fault of the tool itself: told plainly rather than as an abort.
    std::cerr << "compattatore-cli: internal error: " << e.what() << '\n';
    return compattatore::uscita_errore;
  }
}
