#pragma once
// Where the objects of the scripts stand on the route: the cell a position
// gives each kind of object, the position each cell gives back, and the
// distances the slowdowns and the stations keep. The reader places objects
// by these rules, the completion and the page read them back by them, and
// decompile turns cells into positions the reader maps to the same cells.

#include <cstdint>
#include <optional>

#include "store/scenario.h"

namespace compattatore {

// Cell index of a position: p / metri_per_cella + scarto, computed in
// double, rounded half to even.
std::int64_t indice_cella(std::int64_t posizione, double scarto = 0.0);

// The cell of a position itself: where a stretch of gradient, speed limit
// or adhesion begins, where a mountain begins, an abatement point.
inline std::int64_t cella_posizione(std::int64_t posizione) {
  return indice_cella(posizione);
}
// Boards, signs, signals and slowdowns stand in the cell after their
// position's.
inline std::int64_t cella_oggetto(std::int64_t posizione) {
  return indice_cella(posizione, 1.0);
}
// The last cell a mountain ending at `fine` covers.
inline std::int64_t ultima_cella_fino_a(std::int64_t fine) {
  return indice_cella(fine, -1.0);
}

// The position that gives cell c back as cella_posizione: where the cell
// begins.
inline std::int64_t posizione_cella(std::int64_t c) {
  return std::int64_t{metri_per_cella} * c;
}
// The position that gives cell c back as cella_oggetto.
inline std::int64_t posizione_oggetto(std::int64_t c) {
  return std::int64_t{metri_per_cella} * (c - 1);
}

// A slowdown that starts beyond 1500 m gets a warning board 1200 m before
// its start; its four markers, when asked for, end in the cell of that
// position and run back from it.
inline constexpr std::int32_t inizio_avvisi = 1500;
inline constexpr std::int32_t anticipo_avviso = 1200;
inline constexpr std::int64_t celle_avviso = anticipo_avviso / metri_per_cella;
static_assert(celle_avviso * metri_per_cella == anticipo_avviso,
              "the warning board keeps a whole number of cells from its slowdown");
inline bool con_avviso(std::int64_t inizio) {
  return inizio > inizio_avvisi;
}
inline std::int64_t cella_avviso(std::int64_t inizio) {
  return cella_oggetto(inizio - anticipo_avviso);
}
// The first of the four marker cells t, t - 1, t - 2, t - 3.
inline std::int64_t cella_preavvisi_rallentamento(std::int64_t inizio) {
  return cella_posizione(inizio - anticipo_avviso);
}

// The speed of the abatement points the completion adds around slowdowns,
// and to which it lowers a point already standing where one must go.
inline constexpr std::int16_t valore_abbattimento_aggiunto = 180;

// A signal's approach markers b = 1 to 4 stand 100 to 400 m before it.
inline std::int64_t cella_preavviso_segnale(std::int64_t segnale, int b) {
  return segnale - 2 * std::int64_t{b};
}

// Stations of types 25 and above place nothing on the route; those below
// have a stop point, and all of them but types 5 and 6 approach markers.
inline bool stazione_con_fermata(int tipo) {
  return tipo < 25;
}
inline bool stazione_con_preavvisi(int tipo) {
  return stazione_con_fermata(tipo) && tipo != 5 && tipo != 6;
}

// A station's stop point stands in the cell before the one its area ends in,
// `fine_area` metres on; the station has a stop point only when that cell
// lies beyond cell 1.
std::int64_t cella_fermata(std::int64_t fine_area);
bool fermata_oltre_cella_uno(std::int64_t fine_area);
// Its approach marker h = 1 to 4, h cells before the stop point; none where
// that would be cell 1 or lower.
std::optional<std::int64_t> cella_preavviso_stazione(std::int64_t fine_area, int h);

}  // namespace compattatore
