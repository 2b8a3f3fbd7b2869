#pragma once
// The words `explain` takes, for the shells' completion: every row keyword and
// section of both scripts and every status number.

#include <string>
#include <vector>

namespace compattatore {

// Row keywords ("stazione"), then sections ("[stazioni]"), then statuses
// ("22"), each once, in the order the languages and the status table list
// them; a keyword of several words is left out, as the table cannot hold it.
std::vector<std::string> parole_spiegabili();

}  // namespace compattatore
