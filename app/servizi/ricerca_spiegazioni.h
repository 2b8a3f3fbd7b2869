#pragma once
// A word that is no row keyword, section or status, found in what the
// language says of itself: the row kinds' names and descriptions, their
// columns' names, units and meanings, the sections' descriptions, the
// statuses' sentences, causes and fixes, and the slips an author makes. An author asks in their own words
// ("time", "stops") before knowing the keywords of the scripts.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace compattatore {

// A row kind, section or status whose text speaks of the words sought.
struct spiegazione_trovata {
  std::string voce;   // what `explain` takes for it: "stazione", "[stazioni]", "22"
                      // (a slip, which explain takes no word for: its sentence)
  std::string nome;   // how the list names it: "stazione", "[stazioni]", "status 22",
                      // "slip: error"
  std::string frase;  // its first phrase that speaks of them, whole
  std::size_t dove;   // where in the phrase the first word sought is
};

// Every row kind (line script, then train script), section, status and slip whose
// text holds every word of `ricerca`, each with its first phrase that does;
// a section both scripts describe alike once. Nothing for a search without
// words.
std::vector<spiegazione_trovata> cerca_spiegazioni(std::string_view ricerca);

// One line for each: its name, then its phrase cut to the line around the
// word sought.
std::string righe_trovate(const std::vector<spiegazione_trovata>& trovate);

}  // namespace compattatore
