/*
 * Holds the example table once and finds an example by its --example name.
 */
#include "scripts/esempi.h"

namespace compattatore {

const std::vector<esempio_copioni>& esempi() {
  static const std::vector<esempio_copioni> tutti = {
      {"small", "Lago_Verde", "101", righe_linea_piccola, righe_treno_piccolo},
  };
  return tutti;
}

const esempio_copioni* esempio(std::string_view nome) {
  // A linear scan; an unknown name gives nullptr.
  for (const esempio_copioni& e : esempi())
    if (nome == e.nome) return &e;
  return nullptr;
}

}  // namespace compattatore
