#pragma once
// Scenarios for measuring the compile at every size up to the length limit:
// the built-in rows repeated along a longer line.

#include <cstdint>
#include <string>

namespace compattatore::banco {

inline constexpr std::int32_t passo_copie = 92000;  // metres between two copies of the rows

struct copioni_ripetuti {
  std::string linea;
  std::string treno;
  int righe = 0;  // feature rows of both scripts
};

// The built-in general sections with track length `lunghezza`, and the
// built-in feature rows `copie` times, each copy `passo_copie` metres past the
// previous one. Stations come once: the item table holds 79 of them at most.
copioni_ripetuti scenario_ripetuto(int copie, std::int32_t lunghezza);

// The longest scenario the reader takes: length 1000000, ten copies (480
// signals, 520 curves).
copioni_ripetuti scenario_massimo();

}  // namespace compattatore::banco
