#pragma once
// The completion pass records its statuses with a cell, not a row: each is
// told at the train script row whose object needed the point, the row
// found again from the cell, so that an author is led to the row to move.

#include <vector>

#include "reader/memorizza_dati.h"
#include "store/stato_registrato.h"

namespace compattatore {

// Gives each status of the completion pass that has no place of its own
// the place of its row in `treno`: the slowdown row for a guard point or
// a point inside or after a slowdown, the signal row for a point before a
// signal ahead of a warning. A status whose row cannot be told (a row
// spread over several lines, a script not given) keeps no place.
void colloca_stati_completamento(std::vector<stato_registrato>& stati, const copione& treno);

}  // namespace compattatore
