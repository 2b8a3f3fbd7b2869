#include "store/registro_stati.h"

namespace compattatore {

void registro_stati::registra(scenario_senza_profilo& s, int codice,
                              std::optional<std::int32_t> posizione) {
  s.codice_errore = codice;
  // A status without a position leaves the one an earlier status set.
  if (posizione) s.posizione_errore = *posizione;
  stati_.push_back({codice, posizione, {}});
}

}  // namespace compattatore
