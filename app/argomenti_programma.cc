/*
 * Answers the windowed program's command line before anything else runs. Exactly one argument
 * equal to --help or --version is printed on `uscita` with the success status. Any other line is
 * refused on `errori` with the usage line and the error status.
 */
#include "app/argomenti_programma.h"

#include <ostream>

#include "app/uscita.h"
#include "app/versione.h"

namespace compattatore {
namespace {

// Also the source of the manual page: its sections are the lines that end
// with a colon.
const char* const aiuto =
    "Usage: compattatore [--help | --version]\n"
    "\n"
    "Compacts the built-in scenario, the line Castoria_Belvento and the train 46183,\n"
    "into the three data files the simulator loads, and writes three blank crew\n"
    "documents beside them. It asks for nothing: it shows its wait window\n"
    "\"Attendere\" (on standard error without a display) while it works, and ends\n"
    "by itself.\n"
    "\n"
    "The files go into the folder that holds the program or, when no file can be\n"
    "created there (the program installed in /usr/bin, run by a user), into the\n"
    "current folder.\n"
    "\n"
    "Options:\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "Exit status:\n"
    "  0 compacted; 1 a script row was refused (the data files are still written)\n"
    "  or the stamp raised its fatal notice (no data file written); 2 a file could\n"
    "  not be written, or a wrong argument.\n";

}  // namespace

int rispondi_argomenti(const std::vector<std::string>& argomenti, std::ostream& uscita,
                       std::ostream& errori) {
  // Only a line of exactly one argument is recognised, so "--help --version" or a repeated option
  // falls through to the refusal.
  if (argomenti.size() == 1 && argomenti[0] == "--help") {
    uscita << aiuto;
    return uscita_riuscita;
  }
  if (argomenti.size() == 1 && argomenti[0] == "--version") {
    uscita << "compattatore " << versione() << '\n';
    return uscita_riuscita;
  }
  // A mistyped option must not start a run that replaces the files.
  errori << "compattatore: unexpected argument '" << (argomenti.empty() ? "" : argomenti[0])
         << "'\nUsage: compattatore [--help | --version]\n";
  // The refusal quotes only the first argument: for "--helpp x" it shows '--helpp', and an empty
  // list prints empty quotes instead of reading past the end.
  return uscita_errore;
}

}  // namespace compattatore
