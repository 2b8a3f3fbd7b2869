#pragma once
// The three crew documents left beside the data files: blank forms whose text
// is fixed, whatever the scenario.

#include "store/tabella_righe.h"

namespace compattatore {

tabella_righe righe_note();
tabella_righe righe_rallentamenti();
tabella_righe righe_scheda_treno();

}  // namespace compattatore
