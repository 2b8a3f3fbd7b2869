#pragma once
// What every input of the decompile fuzz target must satisfy, shared by the
// target and by the test that replays its corpus in the normal suite.

#include <cstdint>
#include <string>
#include <string_view>

#include "app/comandi/decompilazione.h"
#include "compact/decodifica.h"
#include "store/codifica_le.h"

namespace compattatore::fuzz {

// Three data files from one input: a flag byte (bit 0: a track plan is
// given), the item table's length and the track plan's length as 32-bit
// little-endian counts, then the item table, the track plan and the route
// cells, each cut where the input ends. The files are decoded, decompiled
// and the scripts compiled again in memory; any file may be refused as
// undecodable, and the outcome must tell its differences exactly when it
// has any.
inline std::string verifica_decompilazione(std::string_view ingresso) {
  if (ingresso.size() < 9) return "";
  const bool con_tracciato = (ingresso[0] & 1) != 0;
  std::string_view resto = ingresso.substr(9);
  auto prendi = [&](std::uint32_t quanti) {
    const std::string parte(resto.substr(0, quanti));
    resto.remove_prefix(parte.size());
    return parte;
  };
  file_scenario f{"Linea", "7"};
  f.di(tipo_file_dati::voci) = prendi(prendi_u32(ingresso.data() + 1));
  const std::string tracciato = prendi(prendi_u32(ingresso.data() + 5));
  if (con_tracciato) f.di(tipo_file_dati::tracciato) = tracciato;
  f.di(tipo_file_dati::percorso) = std::string(resto);
  try {
    const esito_decompilazione e = decompila_scenario(f);
    if (e.copioni.linea.empty() || e.copioni.treno.empty()) return "a script without rows";
    if (testo_differenze(e).empty() != e.identico()) return "differences told wrong";
  } catch (const errore_decodifica&) {
  }
  return "";
}

}  // namespace compattatore::fuzz
