// Writes the reference for authors, docs/scripts.md, to standard output.

#include <iostream>

#include "app/servizi/spiegazione.h"

int main() {
  std::cout << compattatore::riferimento_copioni();
  return std::cout ? 0 : 2;
}
