#pragma once
// The journal of a set's replacement: the moves it plans, in their order,
// written into the folder before the first target is touched. Each line
// names, within the folder, the new file, its target and the name the
// earlier file is kept under while the set is not yet whole (none when the
// target did not exist); a last line closes the journal, so that a journal
// cut short is never taken for a whole one.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace compattatore {

struct mossa {
  std::filesystem::path nuovo, file, vecchio;  // vecchio empty: no earlier file
};

// The journal's text for moves within one folder.
std::string testo_giornale(const std::vector<mossa>& mosse);

// The moves of a journal's text, as paths in `cartella`; nothing when the
// text is not a whole journal or names a file outside the folder.
std::optional<std::vector<mossa>> leggi_giornale(const std::string& testo,
                                                 const std::filesystem::path& cartella);

}  // namespace compattatore
