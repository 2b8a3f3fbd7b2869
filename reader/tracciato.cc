// Gradient and curve rows: the gradient of every route cell, and the plan of
// the track drawn metre by metre. The arithmetic of the plan is a contract
// with the simulator: every point is computed in double, in exactly this
// order, from the stored points before it.

#include <algorithm>
#include <stdexcept>

#include "reader/classi_curva.h"
#include "reader/gestori_righe.h"
#include "reader/parole_chiave.h"
#include "store/collocazione.h"
#include "store/guasto_programma.h"
#include "store/passo_tracciato.h"
#include "store/stato.h"

namespace compattatore {
namespace {

constexpr std::int32_t ultimo_metro_calcolabile = 1000000;

// Gradient plus 100, in one byte, for the cells of the previous row's
// stretch; false when the fill ran past the last cell.
bool riempi_pendenze(contesto_lettura& c, std::int64_t fino_a) {
  return riempi_celle(c.indice_pendenza, fino_a, c.s.fine_percorso, [&](std::int32_t i) {
    c.s.cella_in(i).pendenza = static_cast<std::uint8_t>(std::int64_t{c.pendenza_precedente} + 100);
  });
}

// Metres da to a continue the last step, each turned by k radians per metre
// (0 on a straight): dx and dy come from the stored points before either
// coordinate of point j is written. Metres beyond the plan are not drawn and
// end the row with guasto_programma, after the metres that fit.
void traccia_metri(profilo_tracciato& p, std::int64_t da, std::int64_t a, double k) {
  if (da > a) return;
  if (da < 2) throw guasto_programma("track plan drawn before its two first points");
  const std::int64_t ultimo = std::min<std::int64_t>(a, std::int64_t{p.metri()} - 1);
  if (ultimo >= da) {
    const auto primo = static_cast<std::int32_t>(da);
    // The two points before j ride along in locals: read back from the plan,
    // each would wait for its own store to land.
    punto_piano p2{p.x(primo - 2), p.y(primo - 2)}, p1{p.x(primo - 1), p.y(primo - 1)};
    auto avanza = [&](punto_piano nuovo) {
      p2 = p1;
      p1 = nuovo;
      return std::pair{p1.x, p1.y};
    };
    if (k == 0.0) {
      p.disegna(primo, static_cast<std::int32_t>(ultimo),
                [&] { return avanza(passo_dritto(p2, p1)); });
    } else {
      p.disegna(primo, static_cast<std::int32_t>(ultimo),
                [&] { return avanza(passo_curva(p2, p1, k)); });
    }
  }
  if (ultimo < a) throw guasto_programma("track plan element outside the plan");
}

// Draws metres up to `fino_a`; false when the counter passes the limit,
// which it does right after drawing the limit's own metre.
bool traccia_fino_a(contesto_lettura& c, std::int64_t fino_a, double k) {
  if (c.contatore_metri > fino_a) return true;
  const std::int64_t ultimo = std::min<std::int64_t>(fino_a, ultimo_metro_calcolabile);
  traccia_metri(c.s.profilo, c.contatore_metri, ultimo, k);
  c.contatore_metri = static_cast<std::int32_t>(ultimo + 1);
  return c.contatore_metri <= ultimo_metro_calcolabile;
}

}  // namespace

void inizia_tracciato(contesto_lettura& c) {
  if (c.s.profilo.allocato()) {
    c.s.profilo.imposta_intero(0, coordinata_x, 0);
    c.s.profilo.imposta_intero(0, coordinata_y, 0);
    c.s.profilo.imposta_intero(1, coordinata_x, 0);
    c.s.profilo.imposta_intero(1, coordinata_y, 1);
  }
  c.indice_pendenza = 0;
  c.pendenza_precedente = 0;
  c.contatore_metri = 2;
  c.s.numero_montagne = 0;
  c.voce_cartello = voce_primo_cartello;
}

esito_riga riga_pendenza(contesto_lettura& c) {
  const std::int32_t p = c.colonna(0);
  c.in_causa();
  const std::int32_t g = c.colonna(1);
  if (esito_riga fuori = c.fuori_percorso(p)) return fuori;
  std::int64_t n = cella_posizione(p);
  // Rows out of order push the fill on by a cell each; past the last cell
  // the row is refused like any row beyond the route.
  if (n > 0 && !riempi_pendenze(c, n)) return c.rifiuta(stato_fuori_percorso, p);
  c.pendenza_precedente = g;
  return std::nullopt;
}

esito_riga riga_curva(contesto_lettura& c) {
  const std::string& parola = c.s.riga;
  const std::int32_t p = c.colonna(0);
  c.in_causa();
  const std::int32_t lunghezza = c.colonna(1);
  if (esito_riga fuori = c.fuori_percorso(p)) return fuori;
  double k = 0.0;
  for (const auto& classe : classi_curva) {
    if (contiene(parola, classe.cifra)) {
      k = classe.k;
      break;
    }
  }
  if (k == 0.0) {
    c.campo_in_causa = c.luogo_riga;  // the class digit is missing from the keyword
    rifiuto senza_classe = c.rifiuta(stato_tracciato);
    senza_classe.dettaglio =
        "the keyword field holds no class digit 1 to 6 (\"curvas4\": a "
        "left-hand curve of class 4)";
    return senza_classe;
  }
  if (contiene_senza_caso(parola, lato_sinistro)) k = k * -1.0;

  // A curve running past the last metre of the plan would draw outside it;
  // on a plan that reaches metre 1000000 the counter limit stops it first.
  const std::int64_t fine_curva = std::int64_t{p} + lunghezza;
  if (fine_curva > c.s.fine_profilo && c.s.fine_profilo < ultimo_metro_calcolabile) {
    rifiuto oltre = c.rifiuta(stato_fuori_percorso, p);
    oltre.dettaglio = "the curve from " + std::to_string(p) + " m to " +
                      std::to_string(fine_curva) + " m ends beyond the route cells, which end at " +
                      std::to_string(c.s.fine_profilo) + " m";
    return oltre;
  }
  if (!traccia_fino_a(c, p, 0.0) || !traccia_fino_a(c, fine_curva, k)) {
    rifiuto oltre_il_limite = c.rifiuta(stato_tracciato);
    oltre_il_limite.dettaglio = "the curve from " + std::to_string(p) + " m to " +
                                std::to_string(fine_curva) +
                                " m takes the track plan past its last metre, 1000000";
    return oltre_il_limite;
  }
  return std::nullopt;
}

void completa_tracciato(contesto_lettura& c) {
  riempi_pendenze(c, std::int64_t{c.s.fine_percorso} - 2);
  if (c.s.con_profilo == 0 || !c.s.profilo.allocato()) return;
  const std::int64_t ultimo = std::int64_t{c.s.fine_profilo} - 2;
  if (c.contatore_metri > ultimo) return;
  traccia_metri(c.s.profilo, c.contatore_metri, ultimo, 0.0);
  c.contatore_metri = static_cast<std::int32_t>(ultimo + 1);
}

}  // namespace compattatore
