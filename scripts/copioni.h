#pragma once
// The scenario carried by the program, as the text of its two scripts.

#include "store/tabella_righe.h"

namespace compattatore {

// The identity of the scenario this build carries.
inline constexpr const char* nome_linea_incorporato = "Castoria_Belvento";
inline constexpr const char* numero_treno_incorporato = "46183";

// The built-in line script: 112 lines.
tabella_righe righe_linea();
// The built-in train script: 108 lines.
tabella_righe righe_treno();

}  // namespace compattatore
