#pragma once
// Small scenarios written to be read, beside the one the program carries:
// each row with a comment row above it that says what it does. `scripts
// --example NAME` writes one, and docs/tutorial.md builds the "small" one
// step by step.

#include <string_view>
#include <vector>

#include "store/tabella_righe.h"

namespace compattatore {

struct esempio_copioni {
  const char* nome;        // as --example names it: "small"
  const char* nome_linea;  // the scenario's own names, for its file names
  const char* numero_treno;
  tabella_righe (*linea)();
  tabella_righe (*treno)();
};

// Every example, in the order --help lists them.
const std::vector<esempio_copioni>& esempi();
// The example of that name; nothing for a name no example has.
const esempio_copioni* esempio(std::string_view nome);

// The "small" example: a 6 km line with every row kind of both scripts.
tabella_righe righe_linea_piccola();
tabella_righe righe_treno_piccolo();

}  // namespace compattatore
