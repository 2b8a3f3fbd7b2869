// Writes the two scripts of the longest scenario into a folder, under the
// built-in names, for compiling it with the authoring tool:
//   scrivi_scenario_massimo FOLDER
//   compattatore-cli compile --line FOLDER/Castoria_Belvento_linea.txt
//       --train FOLDER/Castoria_Belvento_46183-.txt --out OUT

#include <filesystem>
#include <iostream>

#include "files/file_sicuro.h"
#include "files/nomi_file.h"
#include "scripts/copioni.h"
#include "tests/banco/scenario_ripetuto.h"

int main(int argc, char** argv) {
  using namespace compattatore;
  if (argc != 2) {
    std::cerr << "usage: scrivi_scenario_massimo FOLDER\n";
    return 2;
  }
  const std::filesystem::path cartella = argv[1];
  std::filesystem::create_directories(cartella);
  const banco::copioni_ripetuti copioni = banco::scenario_massimo();
  sostituisci_file(file_script_linea(cartella, nome_linea_incorporato), copioni.linea);
  sostituisci_file(file_script_treno(cartella, nome_linea_incorporato, numero_treno_incorporato),
                   copioni.treno);
  std::cout << copioni.righe << " rows\n";
  return 0;
}
