#include "store/collocazione.h"

#include "store/arrotonda.h"

namespace compattatore {

std::int64_t indice_cella(std::int64_t posizione, double scarto) {
  return arrotonda(static_cast<double>(posizione) / metri_per_cella + scarto);
}

namespace {

// The end of a station's area in cells, unrounded: the stop point and its
// markers are rounded each from it, as the simulator's own placement does.
double celle_area(std::int64_t fine_area) {
  return static_cast<double>(fine_area) / metri_per_cella;
}

}  // namespace

std::int64_t cella_fermata(std::int64_t fine_area) {
  return arrotonda(celle_area(fine_area) - 1);
}

bool fermata_oltre_cella_uno(std::int64_t fine_area) {
  return celle_area(fine_area) - 1 > 1;
}

std::optional<std::int64_t> cella_preavviso_stazione(std::int64_t fine_area, int h) {
  const double cella = celle_area(fine_area) - h - 1;
  if (!(cella > 1)) return std::nullopt;
  return arrotonda(cella);
}

}  // namespace compattatore
