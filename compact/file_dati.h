#pragma once
// The three data files the simulator loads, encoded field by field in little
// endian: the track plan, the item table and the route cells. Each encoder
// hands its file over in large pieces as it encodes, so that the track plan
// of a long line (20 MB) never has to be held whole a second time.

#include <functional>
#include <string>
#include <string_view>

#include "store/scenario.h"

namespace compattatore {

// Takes the bytes of a file, piece by piece, in order.
using emetti_pezzo = std::function<void(std::string_view pezzo)>;

// Throw std::invalid_argument or std::length_error for a store that the file
// cannot hold; pieces already handed over are then incomplete.
void produci_tracciato(const scenario& s, const emetti_pezzo& emetti);
void produci_voci(const scenario& s, const emetti_pezzo& emetti);
void produci_percorso(const scenario& s, const emetti_pezzo& emetti);

// The whole file at once.
std::string codifica_tracciato(const scenario& s);
std::string codifica_voci(const scenario& s);
std::string codifica_percorso(const scenario& s);

}  // namespace compattatore
