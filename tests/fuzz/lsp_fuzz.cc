// Fuzz target: the language server's message loop on any messages (see
// verifica_lsp).

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/verifica.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t quanti) {
  const std::string_view ingresso(reinterpret_cast<const char*>(dati), quanti);
  if (!compattatore::fuzz::verifica_lsp(ingresso).empty()) __builtin_trap();
  return 0;
}
