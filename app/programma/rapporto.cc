/*
 * Turns a compaction outcome into the run's exit status and at most one notice. The notice is
 * either the last registered status, as a diagnostic placed in the train script's bare file name,
 * or the reason no data file was written.
 */
#include "app/programma/rapporto.h"

#include "app/servizi/diagnostica.h"
#include "app/servizi/uscita.h"
#include "files/nomi_file.h"

namespace compattatore {

int concludi_corsa(const scenario& s, const esito_compattazione& esito, piattaforma& p) {
  const bool dati_scritti = esito.dati_pronti;
  const stato_registrato* ultimo = esito.stati.ultimo();
  const std::string stato =
      ultimo ? diagnostica(*ultimo, file_script_treno("", s.nome_linea, s.numero_treno).string())
             : "";
  if (!dati_scritti)
    p.segnala("no data file written: " + (ultimo ? stato : "no route cells"));
  else if (ultimo)
    p.segnala(stato);
  return uscita_compattazione(esito, dati_scritti);
}

}  // namespace compattatore
