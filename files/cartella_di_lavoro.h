#pragma once
// Where a run works, as the build chose it: a copy unpacked anywhere (the
// zip, a build tree) works beside itself; an installed program, whose folder
// belongs to the system, works in the current folder always.

#include <filesystem>

#include "files/cartella_uscita.h"

namespace compattatore {

enum class luogo_lavoro { accanto_al_programma, cartella_corrente };

// The choice this build was made with; a package build chooses the current
// folder (COMPATTATORE_NELLA_CARTELLA_CORRENTE).
luogo_lavoro luogo_lavoro_della_build();

// The run's folder. For the current folder it is that folder whatever the
// program's folder would take, even run as root, so that nothing lands among
// the installed files and a failure names the folder the user was in; an
// unknown current folder (empty) is ".", which then fails and is told.
// Beside the program, cartella_uscita chooses.
std::filesystem::path cartella_di_lavoro(luogo_lavoro luogo, const std::filesystem::path& programma,
                                         const std::filesystem::path& corrente,
                                         const rifiuto_file& rifiuta);

}  // namespace compattatore
