#pragma once
// Shorthands for the tables of lingua_linea.cc and lingua_treno.cc.

#include <cstdint>
#include <limits>

#include "reader/lingua.h"
#include "store/cella.h"
#include "store/voce.h"

namespace compattatore::tabelle {

inline constexpr std::int64_t min32 = std::numeric_limits<std::int32_t>::min();
inline constexpr std::int64_t max32 = std::numeric_limits<std::int32_t>::max();
inline constexpr std::int64_t min16 = std::numeric_limits<std::int16_t>::min();
inline constexpr std::int64_t max16 = std::numeric_limits<std::int16_t>::max();

inline destinazione in_cella(const char* campo, tipo_oggetto tipo) {
  return {parte_store::cella, campo, static_cast<int>(tipo)};
}
// A stretch attribute that every cell carries, whatever object it holds.
inline destinazione in_ogni_cella(const char* campo) {
  return {parte_store::cella, campo, -1};
}
inline destinazione in_voce(const char* campo, const char* ruolo, int prima, int ultima) {
  return {parte_store::voce, campo, -1, ruolo, prima, ultima};
}
inline destinazione in_stazione(const char* campo) {
  return in_voce(campo, "station", voce_prima_stazione, voce_primo_cartello);
}
inline destinazione nel_tracciato() {
  return {parte_store::tracciato, "", -1};
}

// A column the store keeps as written, in one field.
inline colonna esatta(const char* nome, tipo_colonna tipo, const char* unita, std::int64_t minimo,
                      std::int64_t massimo, const char* significato, destinazione dove) {
  return {nome, tipo, unita, minimo, massimo, 1, conservazione::esatta, significato, {dove}};
}

}  // namespace compattatore::tabelle
