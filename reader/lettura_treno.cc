// Speed limits and adhesion along the line. Each row opens a stretch at its
// own position; the cells of the stretch are written when the next row of
// its kind, or the end of the script, closes it.

#include "reader/gestori_righe.h"
#include "store/arrotonda.h"
#include "store/stato.h"

namespace compattatore {
namespace {

// Speed limits are stored as a fifth of the speed, in one byte. The value
// is stored when the next row closes its stretch; one that does not fit is
// shown at the field that gave it.
std::uint8_t valore_velocita(const valore_stretto& velocita) {
  std::int64_t quinto = arrotonda(velocita.valore / 5.0);
  if (quinto < 0 || quinto > 255)
    throw errore_lettura("the speed limit " + std::to_string(velocita.valore) +
                             " km/h does not fit the cell, which keeps a fifth of it in one "
                             "byte: 0 to 1275 km/h (up to 1277 rounds to 1275)",
                         velocita.campo);
  return static_cast<std::uint8_t>(quinto);
}

std::uint8_t valore_aderenza(const valore_stretto& aderenza) {
  return static_cast<std::uint8_t>(aderenza.valore);
}

template <typename Valore>
esito_riga riga_stretto(contesto_lettura& c, std::int32_t& indice, valore_stretto& precedente,
                        std::int64_t ultima, std::uint8_t cella::*campo, Valore valore) {
  const std::int32_t p = c.colonna(0);
  c.in_causa();
  const std::int32_t v = c.colonna(1);
  const luogo_campo campo_valore = c.campi.luogo();
  if (esito_riga fuori = c.fuori_percorso(p)) return fuori;
  std::int64_t n = cella_posizione(p);
  if (n > 0)
    riempi_celle(indice, n, ultima,
                 [&](std::int32_t i) { c.s.cella_in(i).*campo = valore(precedente); });
  precedente = {v, campo_valore};
  return std::nullopt;
}

}  // namespace

esito_riga riga_velocita(contesto_lettura& c) {
  // The speed fill never reaches the last cell.
  return riga_stretto(c, c.indice_velocita, c.velocita_precedente, c.s.fine_percorso - 1,
                      &cella::velocita_limite, valore_velocita);
}

esito_riga riga_aderenza(contesto_lettura& c) {
  return riga_stretto(c, c.indice_aderenza, c.aderenza_precedente, c.s.fine_percorso,
                      &cella::aderenza, valore_aderenza);
}

void completa_treno(contesto_lettura& c) {
  scenario& s = c.s;
  const std::int64_t coda = std::int64_t{s.fine_percorso} - 2;
  riempi_celle(c.indice_velocita, coda, s.fine_percorso, [&](std::int32_t i) {
    s.cella_in(i).velocita_limite = valore_velocita(c.velocita_precedente);
  });
  riempi_celle(c.indice_aderenza, coda, s.fine_percorso, [&](std::int32_t i) {
    s.cella_in(i).aderenza = valore_aderenza(c.aderenza_precedente);
  });
}

}  // namespace compattatore
