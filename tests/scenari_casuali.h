#pragma once
// Valid scenarios made at random from a seed, for the decompiler's property
// test: every row kind, lines up to the length limit, curves back to back,
// objects sharing approach-marker cells, stations up to the sign rows. Every
// row is placed where the reader accepts it.

#include <cstdint>
#include <string>

namespace compattatore {

struct scenario_casuale {
  std::string linea;
  std::string treno;
  std::int32_t lunghezza = 0;
};

// The scenario of `seme`, on a line of `da` to `a` metres.
scenario_casuale genera_scenario(std::uint64_t seme, std::int32_t da, std::int32_t a);

}  // namespace compattatore
