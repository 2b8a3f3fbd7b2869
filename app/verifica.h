#pragma once
// The authoring tool's `check`: every refused row of both scripts in one
// run. The reader stops at the first refusal, so the scripts are read again
// with each refused row left out (its line blanked, so that every later row
// keeps its line number) until a reading refuses nothing. The reader itself
// is the one `compile` uses; no file is written.

#include <string>
#include <vector>

#include "app/compattazione.h"
#include "reader/memorizza_dati.h"
#include "store/scenario.h"

namespace compattatore {

struct esito_verifica {
  std::vector<stato_registrato> rifiuti;  // in the order the readings found them
  // Rows the readings never reached, because a refusal that cannot be left
  // out (a missing "[generale]", for instance) stopped every reading before them.
  std::vector<std::string> non_letti;
  int avviso = 0;  // the stamp's fatal notice on the last reading, or 0
  // The store of the last reading: the scenario as read without the refused rows.
  scenario finale;
  esito_compattazione esito_finale;

  bool pulito() const { return rifiuti.empty() && avviso == 0 && non_letti.empty(); }
};

// The most rows left out before the check gives up on the rest.
inline constexpr int massimo_rifiuti = 1000;

esito_verifica verifica(const std::string& nome_linea, const std::string& numero_treno,
                        const copione& linea, const copione& treno);

// The diagnostics, one per refused row (FILE:LINE:COLUMN: error: ...), the
// rows left unread, and a summary grouped by status with counts; empty when
// there is nothing to say. file_treno names the statuses without a row.
std::string testo_verifica(const esito_verifica& esito, const std::string& file_treno);

// The line `riga` (1-based) of a script emptied, its line end kept; the text
// unchanged when it has no such line.
std::string svuota_riga(const std::string& testo, int riga);

}  // namespace compattatore
