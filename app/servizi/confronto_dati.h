#pragma once
// Where two versions of a data file differ, told by file, record and field
// with the byte offset in the first version: "cell 35, pendenza",
// "item row 3, testo", "metre 12, y".

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "compact/disposizione_record.h"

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

// The fields in which `altro` differs from `file`, two versions of one data
// file, walked along the file's layout; the offsets are those of `file`.
// Records that only one version holds are counted; where the layout keeps a
// record's fields apart (the track plan's x and y), each field of a record
// missing from `altro` is told too, as "nothing". Throws errore_decodifica
// (compact/decodifica.h) for bytes that do not follow the layout.
differenze_file confronta_file(const disposizione_file& disposizione, std::string_view file,
                               std::string_view altro);

}  // namespace compattatore
