// Fuzz target: any three byte strings as the data files of `decompile` (see
// verifica_decompilazione).

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/verifica_decompilazione.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t quanti) {
  const std::string_view ingresso(reinterpret_cast<const char*>(dati), quanti);
  if (!compattatore::fuzz::verifica_decompilazione(ingresso).empty()) __builtin_trap();
  return 0;
}
