#pragma once
// Exit statuses of both executables, and how a compaction decides its own.

#include "app/servizi/compattazione.h"

namespace compattatore {

inline constexpr int uscita_riuscita = 0;
// A script row was refused, or the stamp raised its fatal notice.
inline constexpr int uscita_rifiuto = 1;
// A file could not be read or written, or the command line was wrong.
inline constexpr int uscita_errore = 2;

// The data files are written whatever status the reader left, as the
// simulator's users expect; the status still decides how the run ends, so
// that a refused row is never reported as success. No data file written is
// a refusal too.
inline int uscita_compattazione(const esito_compattazione& esito, bool dati_scritti) {
  return dati_scritti && !esito.con_stato() ? uscita_riuscita : uscita_rifiuto;
}

}  // namespace compattatore
