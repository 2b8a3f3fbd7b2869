#pragma once
// The train script's rows that place objects on the cells: stations and
// signals (which both leave approach markers), slowdowns and abatements.

#include <cstdint>
#include <utility>
#include <vector>

#include "decompile/lavoro.h"

namespace compattatore {

// A station or signal row with the approach markers it writes.
struct oggetto_con_preavvisi {
  riga_copione riga;
  std::vector<std::pair<std::int64_t, std::uint8_t>> preavvisi;  // cell, marker
};

std::vector<oggetto_con_preavvisi> stazioni(lavoro_decompilazione& l);
std::vector<oggetto_con_preavvisi> segnali(lavoro_decompilazione& l);

// The order in which to write stations and signals (`oggetti`, the
// stations first): each cell ends with the marker the files keep.
std::vector<std::size_t> ordina_preavvisi(lavoro_decompilazione& l,
                                          const std::vector<oggetto_con_preavvisi>& oggetti,
                                          std::size_t numero_stazioni);

// Slowdown rows, then abatement rows.
std::vector<riga_copione> rallentamenti(lavoro_decompilazione& l);
std::vector<riga_copione> abbattimenti(lavoro_decompilazione& l);

}  // namespace compattatore
