/*
 * Keeps readings of line scripts in a list ordered by last use, so that a train script read again
 * over the same line script skips the line reading. `linea_letta` finds the entry whose key
 * matches, or reads the line script into a fresh store and puts that first. `leggi` copies the
 * entry's store and statuses into the caller's store and reads only the train script on top.
 */
#include "app/servizi/lettura_ricordata.h"

namespace compattatore {

const lettura_ricordata::ricordo& lettura_ricordata::linea_letta(const scenario& s, std::int32_t j,
                                                                 const copione& linea) {
  for (auto r = ricordi_.begin(); r != ricordi_.end(); ++r)
    if (r->j == j && r->nome_linea == s.nome_linea && r->numero_treno == s.numero_treno &&
        r->file == linea.nome && r->testo == linea.testo && r->guasto == linea.guasto) {
      // Splicing moves the hit to the front without copying it and keeps references to it valid,
      // so the most recently used entry is first and the last one is the one dropped.
      ricordi_.splice(ricordi_.begin(), ricordi_, r);
      return ricordi_.front();
    }
  ++letture_linea_;
  scenario letto;
  letto.nome_linea = s.nome_linea;
  letto.numero_treno = s.numero_treno;
  azzera_store(letto, j);
  registro_stati stati;
  const esito_linea letta = memorizza_linea(letto, stati, linea);
  // The train reading and the completion never look at the plan: the rest
  // of the store is kept, to be copied for every reading, and the plan only
  // for a drawing.
  ricordi_.push_front({s.nome_linea, s.numero_treno, linea.nome, linea.testo, linea.guasto, j,
                       std::move(static_cast<scenario_senza_profilo&>(letto)), std::move(stati),
                       letta, con_profilo_ ? std::move(letto.profilo) : profilo_tracciato()});
  if (ricordi_.size() > capienza_) ricordi_.pop_back();
  return ricordi_.front();
}

esito_compattazione lettura_ricordata::leggi(scenario& s, std::int32_t j, const copione& linea,
                                             const copione& treno) {
  const ricordo& r = linea_letta(s, j, linea);
  static_cast<scenario_senza_profilo&>(s) = r.dopo;
  s.profilo.svuota();
  // A copy: the train reading adds to these statuses, and the kept entry must stay as the line
  // script left it for the next reading over it.
  registro_stati stati = r.stati;
  if (!r.letta.dopo) return completa_lettura(s, std::move(stati), r.letta.esito);
  const esito_lettura letto = memorizza_treno(s, stati, treno, *r.letta.dopo);
  return completa_lettura(s, std::move(stati), letto);
}

}  // namespace compattatore
