#pragma once
// The lines a line table writes, in slot order: slot n is line n of the
// file, and the end marker is never among them.

#include <string>
#include <vector>

#include "store/tabella_righe.h"

namespace compattatore {

inline std::vector<std::string> righe_scritte(const tabella_righe& t) {
  const std::string testo = t.testo();
  std::vector<std::string> righe;
  for (std::size_t inizio = 0, fine; (fine = testo.find("\r\n", inizio)) != std::string::npos;
       inizio = fine + 2)
    righe.push_back(testo.substr(inizio, fine - inizio));
  return righe;
}

}  // namespace compattatore
