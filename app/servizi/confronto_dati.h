#pragma once
// Where two versions of a data file differ, told by file, record and field
// with the byte offset in the first version: the route cells, the item rows
// and the track plan's metres.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "store/cella.h"
#include "store/profilo.h"
#include "store/voce.h"

namespace compattatore {

struct differenza_dati {
  std::size_t byte = 0;  // offset in the file as it was given
  std::string dove;      // "cell 35, pendenza"
  std::string nel_file;  // the value the given file holds there
  std::string ottenuto;  // the value the other version holds
};

// The differing fields of one file, in file order: the first ones told,
// all of them counted (a track plan may differ in millions of elements).
struct differenze_file {
  static constexpr std::size_t mostrate = 20;
  std::vector<differenza_dati> prime;
  std::size_t numero = 0;

  void aggiungi(differenza_dati d) {
    if (prime.size() < mostrate) prime.push_back(std::move(d));
    ++numero;
  }
};

differenze_file confronta_percorso(const std::vector<cella>& file, const std::vector<cella>& altro);
differenze_file confronta_voci(const std::array<voce, numero_voci>& file,
                               const std::array<voce, numero_voci>& altro);
differenze_file confronta_tracciato(const profilo_tracciato& file, const profilo_tracciato& altro);

}  // namespace compattatore
