#include "app/lsp/limiti_risposte.h"

namespace compattatore::lsp {

std::string accorciato(std::string testo, std::size_t massimo) {
  if (testo.size() <= massimo) return testo;
  std::size_t fine = massimo;
  // Back to the first byte of the character the cut falls in.
  while (fine > 0 && (static_cast<unsigned char>(testo[fine]) & 0xC0) == 0x80) --fine;
  testo.resize(fine);
  return testo + "...";
}

}  // namespace compattatore::lsp
