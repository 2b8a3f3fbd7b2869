/*
 * Captures the rows the reader assigns while it reads one pair of scripts, and sorts them into the
 * line and train lists.
 */
#include "tests/righe_del_lettore.h"

#include "reader/osserva_righe.h"
#include "tests/lettura_copioni.h"

namespace compattatore {

righe_del_lettore dal_lettore(const std::optional<std::string>& linea,
                              const std::optional<std::string>& treno) {
  righe_del_lettore r;
  // A kind counts as line only when the line table hands back that very object for its keyword;
  // any other kind goes to treno.
  const osserva_righe ascolto([&](const tipo_riga& t, const luogo_campo& l) {
    (lingua_linea().tipo(t.parola) == &t ? r.linea : r.treno).push_back({&t, l.riga, l.colonna});
  });
  const lettura_prova letta = leggi_copioni(linea, treno);
  r.tutto_letto = letta.stati.vuoto();
  return r;
}

std::string mostra(const riga_del_lettore& r) {
  return std::string(r.tipo->parola) + "@" + std::to_string(r.riga) + ":" +
         std::to_string(r.colonna);
}

}  // namespace compattatore
