/*
 * Builds the ordered list of folders to search for the studio page and returns the first that
 * holds an index.html.
 */
#include "app/comandi/pagina_studio.h"

#include <system_error>

namespace compattatore {

std::vector<std::filesystem::path> candidati_pagina(const std::string& data,
                                                    const char* variabile,
                                                    const std::filesystem::path& programma) {
  // A given folder replaces the whole list, so a wrong one is never silently replaced by an
  // installed page.
  if (!data.empty()) return {data};
  std::vector<std::filesystem::path> candidati;
  if (variabile && *variabile) candidati.emplace_back(variabile);
  candidati.push_back(programma / "studio");
  candidati.push_back(programma / ".." / "share" / "compattatore" / "studio");
  return candidati;
}

std::optional<std::filesystem::path> trova_pagina(
    const std::vector<std::filesystem::path>& candidati) {
  for (const std::filesystem::path& c : candidati) {
    std::error_code ec;
    // An error while testing a candidate counts as not found, and the search moves on to the next.
    if (std::filesystem::is_regular_file(c / "index.html", ec)) return c;
  }
  return std::nullopt;
}

}  // namespace compattatore
