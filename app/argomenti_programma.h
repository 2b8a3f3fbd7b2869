#pragma once
// The windowed program's command line. It runs with no arguments at all;
// --help and --version are answered on standard output without opening a
// window or touching a file, and anything else is refused the same way.

#include <iosfwd>
#include <string>
#include <vector>

namespace compattatore {

// Answers a non-empty command line (without the program name); returns the
// exit status (app/uscita.h).
int rispondi_argomenti(const std::vector<std::string>& argomenti, std::ostream& uscita,
                       std::ostream& errori);

}  // namespace compattatore
