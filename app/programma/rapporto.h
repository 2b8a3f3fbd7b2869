#pragma once
// How the program tells the outcome of its run.

#include "app/servizi/compattazione.h"
#include "files/piattaforma.h"
#include "store/scenario.h"

namespace compattatore {

// Tells the user how a compaction ended: nothing when it went through, the
// status left last as a diagnostic, or why no data file was written.
// Returns the exit status of the run.
int concludi_corsa(const scenario& s, const esito_compattazione& esito, piattaforma& p);

}  // namespace compattatore
