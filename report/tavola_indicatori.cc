#include "report/tavola_indicatori.h"

#include <cstdint>
#include <tuple>
#include <utility>

namespace compattatore {
namespace {

// Division rounded down, so that a value below 0 still leaves a rest from 0
// up to the divisor.
std::int64_t quoziente_basso(std::int64_t a, std::int64_t b) {
  return a / b - (a % b < 0 ? 1 : 0);
}

// The same speed s on both sides gives 20 x s + s / 5, whole when s is a
// multiple of 5: 101 x (s / 5).
constexpr std::int64_t uguale_per_quinto = 101;

std::pair<std::int64_t, std::int64_t> velocita_lati(std::int16_t valore) {
  if (valore % uguale_per_quinto == 0) {
    const std::int64_t s = 5 * (valore / uguale_per_quinto);
    return {s, s};
  }
  const std::int64_t sinistra = quoziente_basso(valore, 20);
  return {sinistra, 5 * (valore - 20 * sinistra)};
}

std::string tre(const std::int64_t (&v)[3]) {
  return std::to_string(v[0]) + ", " + std::to_string(v[1]) + ", " + std::to_string(v[2]);
}

struct lati_tavola {
  std::int64_t sinistra[3];
  std::int64_t destra[3];
  std::int64_t strisce_sinistra;
  std::int64_t strisce_destra;
};

lati_tavola leggi_tavola(const cella& c) {
  lati_tavola t{};
  const std::int16_t valori[3] = {c.valore1, c.valore2, c.valore3};
  for (int i = 0; i < 3; ++i) std::tie(t.sinistra[i], t.destra[i]) = velocita_lati(valori[i]);
  t.strisce_sinistra = quoziente_basso(c.valore4, 10);
  t.strisce_destra = c.valore4 - 10 * t.strisce_sinistra;
  return t;
}

}  // namespace

std::string testo_tavola(const cella& c) {
  const lati_tavola t = leggi_tavola(c);
  return "left " + tre(t.sinistra) + " km/h; right " + tre(t.destra) + " km/h; stripes " +
         std::to_string(t.strisce_sinistra) + " and " + std::to_string(t.strisce_destra);
}

}  // namespace compattatore
