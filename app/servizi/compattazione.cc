#include "app/servizi/compattazione.h"

#include "compact/codice_gara.h"
#include "compact/completamento.h"

namespace compattatore {

void azzera_store(scenario& s, std::int32_t j) {
  s.con_profilo = j;
  s.codice_errore = 0;
  s.posizione_errore = 0;
  s.azzera_voci();
  // A store used for an earlier compaction must not lend its route to this one.
  s.percorso.clear();
  s.profilo.svuota();
}

esito_compattazione completa_lettura(scenario& s, registro_stati stati,
                                     const esito_lettura& letto) {
  esito_compattazione esito{std::nullopt, false, letto.treno_aperto, letto.stazioni, {}};
  // Without route cells there is nothing to complete or write; the earlier
  // data files are better left whole than replaced by empty ones.
  if (s.percorso_dimensionato()) {
    completa_abbattimenti(s, stati);
    esito.fatale = timbra_codice_gara(s);
    esito.dati_pronti = !esito.fatale;
  }
  esito.stati = std::move(stati);
  return esito;
}

esito_compattazione compatta(scenario& s, std::int32_t j, const copione& linea,
                             const copione& treno) {
  azzera_store(s, j);
  registro_stati stati;
  const esito_lettura letto = memorizza_dati(s, stati, linea, treno);
  return completa_lettura(s, std::move(stati), letto);
}

}  // namespace compattatore
