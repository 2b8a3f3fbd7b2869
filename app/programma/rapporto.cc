#include "app/programma/rapporto.h"

#include "app/servizi/diagnostica.h"
#include "app/servizi/uscita.h"
#include "files/nomi_file.h"

namespace compattatore {

int concludi_corsa(const scenario& s, bool dati_scritti, piattaforma& p) {
  const stato_registrato* ultimo = s.ultimo_stato();
  const std::string stato =
      ultimo ? diagnostica(*ultimo, file_script_treno("", s.nome_linea, s.numero_treno).string())
             : "";
  if (!dati_scritti)
    p.segnala("no data file written: " + (ultimo ? stato : "no route cells"));
  else if (ultimo)
    p.segnala(stato);
  return uscita_compattazione(s, dati_scritti);
}

}  // namespace compattatore
