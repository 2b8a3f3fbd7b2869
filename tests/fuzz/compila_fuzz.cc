// The whole compile in memory, on any pair of scripts: the input is the line
// script, a NUL byte, then the train script (no NUL: no train script). The
// store is read, completed and stamped, and the three data files encoded
// without touching the disk; their sizes must match the store.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/compattazione.h"
#include "compact/file_dati.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t quanti) {
  using namespace compattatore;
  const std::string_view ingresso(reinterpret_cast<const char*>(dati), quanti);
  const std::size_t separatore = ingresso.find('\0');
  const copione linea{"Linea_linea.txt", std::string(ingresso.substr(0, separatore))};
  copione treno{"Linea_7-.txt", std::nullopt};
  if (separatore != std::string_view::npos)
    treno.testo = std::string(ingresso.substr(separatore + 1));

  scenario s;
  s.nome_linea = "Linea";
  s.numero_treno = "7";
  const esito_compattazione esito = compatta(s, 1, linea, treno);
  if (!esito.dati_pronti) return 0;

  std::size_t byte = 0;
  const emetti_pezzo conta = [&](std::string_view pezzo) { byte += pezzo.size(); };
  produci_percorso(s, conta);
  if (byte != 15 * (static_cast<std::size_t>(s.fine_percorso) + 1)) __builtin_trap();
  byte = 0;
  produci_voci(s, conta);
  if (byte < 87 * 34) __builtin_trap();
  byte = 0;
  produci_tracciato(s, conta);
  const std::size_t metri = static_cast<std::size_t>(s.profilo.metri());
  if (byte < 2 * 2 * metri || byte > 2 * 10 * metri) __builtin_trap();
  return 0;
}
