#pragma once
// Runs the script reader on small scripts given as text.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/registro_stati.h"
#include "store/scenario.h"
#include "tests/celle.h"

namespace compattatore {

// Lines joined with CR LF, each line ended by it.
std::string righe(std::initializer_list<const char*> testo);

// A line script: "[generale]", the track length, the extra general rows,
// a section header, the feature rows and "[fine]".
std::string copione_linea(const std::string& elementi = "", std::int32_t lunghezza = 92000,
                          const std::string& generale = "");

// A train script: "[generale]", the rows, "[fine]".
std::string copione_treno(const std::string& righe_treno = "");

// A train script whose cells all get a speed limit and an adhesion: the rows
// given, then a speed limit row and an adhesion row at 0 m where they have
// none, so that a test of other slips is told only those.
std::string copione_treno_percorribile(const std::string& righe_treno = "");

struct lettura_prova {
  scenario s;
  registro_stati stati;
  std::string file_rimasti;  // the scripts a run would leave in its folder
};

// Reads the scripts that are given (a missing one does not exist) as
// "Linea_linea.txt" and "Linea_7-.txt" of line "Linea", train "7".
lettura_prova leggi_copioni(const std::optional<std::string>& linea,
                            const std::optional<std::string>& treno, std::int32_t con_profilo = 1);

// A status fixture: the scripts (a missing one does not exist) and the
// outcome the reading must give.
struct caso_stato {
  std::string nome;
  std::optional<std::string> linea;
  std::optional<std::string> treno;
  int stato;
  std::int32_t posizione;
  std::string rimasti;  // the scripts a run leaves in its folder
};

// Reads every case and checks its status, position and the scripts left;
// returns the readings, in order, for checks of their own.
std::vector<lettura_prova> verifica_stati(const std::vector<caso_stato>& casi);

}  // namespace compattatore
