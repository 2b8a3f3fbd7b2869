#pragma once
// Every word `explain` takes, told in one list: an author who does not know
// the scripts' keywords yet starts from it.

#include <string>

namespace compattatore {

// Under a heading each: the row kinds of the line script, then of the train
// script (keyword, name and the first sentence of the description), the
// sections of each script (header and first sentence) and the statuses
// (number and sentence), each on one line.
std::string elenco_spiegabile();

}  // namespace compattatore
