/*
 * Stores lines in the fixed slot array with the end marker after them, and joins the slots before
 * that marker back into CR LF text.
 */
#include "store/tabella_righe.h"

#include <stdexcept>

#include "store/guasto_programma.h"

namespace compattatore {

tabella_righe::tabella_righe(const std::vector<std::string>& righe) {
  // 1000 lines leave slot 1000 for the marker; any more throw before a slot is written.
  if (righe.size() >= slot_.size())
    throw guasto_programma("a line table holds at most 1000 lines before its end marker");
  std::size_t slot = 0;
  for (const std::string& riga : righe) slot_[slot++] = riga;
  slot_[slot] = std::string(marcatore_fine);
}

std::string tabella_righe::testo() const {
  std::string contenuto;
  for (const std::string& riga : slot_) {
    if (riga == marcatore_fine) break;
    contenuto += riga;
    contenuto += "\r\n";
  }
  return contenuto;
}

}  // namespace compattatore
