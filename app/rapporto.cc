#include "app/rapporto.h"

#include "app/diagnostica.h"
#include "app/uscita.h"
#include "files/nomi_file.h"

namespace compattatore {

int concludi_corsa(const scenario& s, bool dati_scritti, piattaforma& p) {
  // The data files are written whatever status the reader left, as the
  // simulator's users expect; the status still decides how the run ends, so
  // that a refused row is never reported as success.
  const bool con_stato = s.codice_errore != 0 && !s.stati_registrati.empty();
  const std::string stato =
      con_stato ? diagnostica(s.stati_registrati.back(),
                              file_script_treno("", s.nome_linea, s.numero_treno).string())
                : "";
  if (!dati_scritti) {
    p.segnala("no data file written: " + (con_stato ? stato : "no route cells"));
    return uscita_rifiuto;
  }
  if (con_stato) {
    p.segnala(stato);
    return uscita_rifiuto;
  }
  return uscita_riuscita;
}

}  // namespace compattatore
