#include "reader/righe_testo.h"

namespace compattatore {

std::vector<riga_testo> dividi_righe(std::string_view testo) {
  std::vector<riga_testo> righe;
  std::size_t inizio = 0;
  while (inizio < testo.size()) {
    std::size_t fine = inizio;
    while (fine < testo.size() && testo[fine] != '\r' && testo[fine] != '\n') ++fine;
    righe.push_back({testo.substr(inizio, fine - inizio), inizio});
    if (fine + 1 < testo.size() && testo[fine] == '\r' && testo[fine + 1] == '\n') ++fine;
    inizio = fine + 1;
  }
  return righe;
}

}  // namespace compattatore
