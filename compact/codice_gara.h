#pragma once
// The scenario code stamp: two fixed markers and two checksums of the
// scenario's identity, tying each data file to its line and train.

#include <cstdint>
#include <optional>

#include "store/scenario.h"

namespace compattatore {

inline constexpr std::int16_t marcatore_voci = 610;
inline constexpr std::int16_t marcatore_percorso = 5121;

// The fatal notice the stamp raises when its slots are taken, by the number
// the notice shows.
enum class errore_fatale : int { marcatore_occupato = 1250, codice_occupato = 1251 };

// Both leave the code text in riga.
std::int32_t codice_gara_st(scenario& s);  // weighted code
std::int16_t codice_gara_og(scenario& s);  // plain code

// Stamps the store; when a slot is already taken, stamps nothing and gives
// the fatal notice for the caller to raise.
std::optional<errore_fatale> timbra_codice_gara(scenario& s);

}  // namespace compattatore
