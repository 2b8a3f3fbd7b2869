// Fuzz target: the whole compile in memory on any pair of scripts (see
// verifica_compilazione).

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/verifica.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t quanti) {
  const std::string_view ingresso(reinterpret_cast<const char*>(dati), quanti);
  if (!compattatore::fuzz::verifica_compilazione(ingresso).empty()) __builtin_trap();
  return 0;
}
