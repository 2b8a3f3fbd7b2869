#include "store/profilo.h"

#include <algorithm>
#include <new>
#include <stdexcept>

namespace compattatore {

void profilo_tracciato::crea(std::int32_t ultimo_metro) {
  if (ultimo_metro < 0) throw std::length_error("track plan with a negative last metre");
  static_assert(static_cast<int>(tipo_valore::vuoto) == 0, "zeroed memory holds empty elements");
  libera();
  const std::size_t elementi = 2 * (static_cast<std::size_t>(ultimo_metro) + 1);
  valori_.reset(static_cast<double*>(std::malloc(elementi * sizeof(double))));
  tipi_.reset(static_cast<tipo_valore*>(std::calloc(elementi, sizeof(tipo_valore))));
  if (!valori_ || !tipi_) {
    libera();
    throw std::bad_alloc();
  }
  metri_ = ultimo_metro + 1;
}

void profilo_tracciato::libera() {
  valori_.reset();
  tipi_.reset();
  metri_ = 0;
}

std::size_t profilo_tracciato::indice(std::int32_t metro, int coordinata) const {
  if (metro < 0 || metro >= metri_ || (coordinata != coordinata_x && coordinata != coordinata_y))
    throw std::out_of_range("track plan element outside the plan");
  return static_cast<std::size_t>(coordinata) * static_cast<std::size_t>(metri_) +
         static_cast<std::size_t>(metro);
}

const valore_profilo profilo_tracciato::at(std::int32_t metro, int coordinata) const {
  const std::size_t i = indice(metro, coordinata);
  if (tipi_[i] == tipo_valore::vuoto) return {};
  return {tipi_[i], valori_[i]};
}

void profilo_tracciato::imposta(std::int32_t metro, int coordinata, valore_profilo v) {
  const std::size_t i = indice(metro, coordinata);
  tipi_[i] = v.tipo;
  valori_[i] = v.valore;
}

void profilo_tracciato::imposta_intero(std::int32_t metro, int coordinata, std::int16_t v) {
  imposta(metro, coordinata, {tipo_valore::intero16, static_cast<double>(v)});
}

void profilo_tracciato::imposta_doppio(std::int32_t metro, int coordinata, double v) {
  imposta(metro, coordinata, {tipo_valore::doppio, v});
}

std::span<double> profilo_tracciato::valori(int coordinata) {
  return {valori_.get() + indice(0, coordinata), static_cast<std::size_t>(metri_)};
}

std::span<const double> profilo_tracciato::valori(int coordinata) const {
  return {valori_.get() + indice(0, coordinata), static_cast<std::size_t>(metri_)};
}

std::span<const tipo_valore> profilo_tracciato::tipi(int coordinata) const {
  return {tipi_.get() + indice(0, coordinata), static_cast<std::size_t>(metri_)};
}

void profilo_tracciato::segna_doppi(std::int32_t da, std::int32_t a) {
  if (da > a) return;
  for (int c : {coordinata_x, coordinata_y}) {
    const std::size_t i = indice(da, c), j = indice(a, c);
    std::fill(tipi_.get() + i, tipi_.get() + j + 1, tipo_valore::doppio);
  }
}

}  // namespace compattatore
