#pragma once
// What a check found, told as text for the author's terminal.

#include <string>

#include "app/servizi/verifica.h"

namespace compattatore {

// The diagnostics (FILE:LINE:COLUMN: error|warning|note: ...) in the order
// of the scripts, line script first, so that a cause comes before what it
// caused; a run of rows beyond the route told once, with their count; the
// rows left unread; and a summary grouped by status with counts. Empty when
// there is nothing to say. file_treno names the statuses without a row.
std::string testo_verifica(const esito_verifica& esito, const std::string& file_treno);
// The same diagnostics without the summary, as `compile` tells them.
std::string testo_diagnostiche(const esito_verifica& esito, const std::string& file_treno);

}  // namespace compattatore
