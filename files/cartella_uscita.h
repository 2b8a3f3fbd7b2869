#pragma once
// The folder a run of the program reads and writes its files in.

#include <filesystem>
#include <functional>

namespace compattatore {

// True for an existing folder in which no file can be created.
using rifiuto_file = std::function<bool(const std::filesystem::path& cartella)>;

// The program's own folder, unless it is a folder that refuses new files:
// a copy unpacked anywhere works as it always has, and a folder that is not
// there at all is a fault to report, not to work around. An installed
// program's folder (/usr/bin) is not the user's to write: then the current
// folder, unless it refuses files too or is unknown (empty), in which case
// the program's own folder still, where the first file's failure is
// reported as usual.
std::filesystem::path cartella_uscita(const std::filesystem::path& programma,
                                      const std::filesystem::path& corrente,
                                      const rifiuto_file& rifiuta_file);

// The system's answer: a folder where cartella_scrivibile fails.
bool rifiuta_file(const std::filesystem::path& cartella);

}  // namespace compattatore
