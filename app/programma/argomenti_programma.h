#pragma once
// The windowed program's command line. It runs with no arguments at all;
// -h/--help and -V/--version are answered on standard output without opening
// a window or touching a file, and anything else is refused the same way.

#include <iosfwd>
#include <string>
#include <vector>

#include "files/cartella_di_lavoro.h"

namespace compattatore {

// Answers a non-empty command line (without the program name); returns the
// exit status (app/servizi/uscita.h).
int rispondi_argomenti(const std::vector<std::string>& argomenti, std::ostream& uscita,
                       std::ostream& errori);

// The help of a build that works where `luogo` says; also the source of the
// manual page, whose sections are the lines that end with a colon.
std::string aiuto_programma(luogo_lavoro luogo);

}  // namespace compattatore
