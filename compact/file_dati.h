#pragma once
// The three data files the simulator loads, encoded field by field in little
// endian: the track plan, the item table and the route cells.

#include <string>

#include "store/scenario.h"

namespace compattatore {

std::string codifica_tracciato(const scenario& s);
std::string codifica_voci(const scenario& s);
std::string codifica_percorso(const scenario& s);

}  // namespace compattatore
