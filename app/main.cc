// The program: compacts its built-in scenario in the folder that holds it.

#include <exception>
#include <iostream>

#include "app/form1.h"
#include "app/uscita.h"
#include "files/piattaforma_terminale.h"

int main(int argc, char** argv) {
  try {
    compattatore::piattaforma_terminale piattaforma(std::cerr, argc > 0 ? argv[0] : "");
    compattatore::Form1 form(piattaforma);
    form.Form_Load();
  } catch (const std::exception& e) {
    // A fault of the program itself: told plainly rather than as an abort.
    std::cerr << "compattatore: internal error: " << e.what() << '\n';
    return compattatore::uscita_errore;
  }
}
