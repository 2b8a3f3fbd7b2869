#pragma once
// A command line run through one of the executables' entry points, with
// what it printed on each stream kept for the test.

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace compattatore {

struct esito_comando {
  int stato;
  std::string uscita, errori;
};

using punto_ingresso = int (*)(const std::vector<std::string>& argomenti, std::ostream& uscita,
                               std::ostream& errori);

inline esito_comando esegui_comando(punto_ingresso ingresso,
                                    const std::vector<std::string>& argomenti) {
  std::ostringstream uscita, errori;
  const int stato = ingresso(argomenti, uscita, errori);
  return {stato, uscita.str(), errori.str()};
}

}  // namespace compattatore
