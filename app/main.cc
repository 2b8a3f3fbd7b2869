// The program: compacts its built-in scenario in the folder that holds it.

#include "app/form1.h"
#include "files/piattaforma_predefinita.h"

int main(int argc, char** argv) {
  auto piattaforma = compattatore::crea_piattaforma(argc > 0 ? argv[0] : "");
  compattatore::Form1 form(*piattaforma);
  form.Form_Load();
}
