/*
 * Lines are found by scanning from a line's first byte to its line end, then stepping past that
 * end's one or two bytes.
 */
#include "reader/righe_testo.h"

namespace compattatore {

riga_testo riga_da(std::string_view testo, std::size_t inizio) {
  std::size_t fine = inizio;
  while (fine < testo.size() && byte_fine_riga(testo, fine) == 0) ++fine;
  return {testo.substr(inizio, fine - inizio), inizio};
}

namespace {

std::size_t dopo(std::string_view testo, const riga_testo& r) {
  const std::size_t fine = r.inizio + r.testo.size();
  // This is where the next line starts; at the script's end nothing is added.
  return fine + byte_fine_riga(testo, fine);
}

}  // namespace

std::vector<riga_testo> dividi_righe(std::string_view testo) {
  std::vector<riga_testo> righe;
  // A text that ends in a line end gives no empty last line: "a" followed by LF yields one line,
  // because inizio then equals the size.
  for (std::size_t inizio = 0; inizio < testo.size(); inizio = dopo(testo, righe.back()))
    righe.push_back(riga_da(testo, inizio));
  return righe;
}

std::optional<riga_testo> riga_numero(std::string_view testo, int numero) {
  if (numero < 1) return std::nullopt;
  std::size_t inizio = 0;
  for (int n = 1; inizio < testo.size(); ++n) {
    const riga_testo r = riga_da(testo, inizio);
    if (n == numero) return r;
    inizio = dopo(testo, r);
  }
  return std::nullopt;
}

}  // namespace compattatore
