#pragma once
// Pairs of scripts that every check over many scenarios runs on: the slips
// the warnings are for, and the fuzz corpus's compile inputs that hold both
// scripts.

#include <string>
#include <vector>

namespace compattatore {

struct coppia {
  std::string nome, linea, treno;
};

// The fuzz corpus's compile inputs that hold both scripts (line, NUL, train).
std::vector<coppia> corpus();

// Scripts with the slips the warnings are for.
std::vector<coppia> con_avvisi();

}  // namespace compattatore
