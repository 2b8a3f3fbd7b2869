/*
 * Answers the windowed program's command-line arguments. Help and version go to the output stream
 * with a success status; any other argument goes to the error stream, followed by the usage line,
 * with an error status. The help text is built from fixed pieces, and one of two paragraphs about
 * where the files go is picked by the build's working place.
 */
#include "app/programma/argomenti_programma.h"

#include <ostream>

#include "app/servizi/uscita.h"
#include "app/servizi/versione.h"

namespace compattatore {
namespace {

// Printed as the first line of the help and again after the complaint about an unexpected
// argument.
const char* const uso = "Usage: compattatore [-h | --help | -V | --version]\n";

const char* const descrizione =
    "\n"
    "Compacts the built-in scenario, the line Castoria_Belvento and the train 46183,\n"
    "into the three data files the simulator loads, and writes three blank crew\n"
    "documents beside them. It asks for nothing: it shows its wait window\n"
    "\"Attendere\" (on standard error without a display) while it works, and ends\n"
    "by itself.\n"
    "\n";

// Picked by aiuto_programma for any luogo other than cartella_corrente.
const char* const accanto_al_programma =
    "The files go into the folder that holds the program or, when no file can be\n"
    "created there (the program installed in /usr/bin, run by a user), into the\n"
    "current folder.\n";

const char* const nella_cartella_corrente =
    "The files go into the current folder, whoever runs the program; never into\n"
    "the folder it is installed in. A folder that takes no files is named in the\n"
    "error.\n";

const char* const opzioni_e_uscita =
    "\n"
    "Options:\n"
    "  -h, --help     show this help and exit\n"
    "  -V, --version  show the version and exit\n"
    "\n"
    "Exit status:\n"
    "  0 compacted; 1 a script row was refused (the data files are still written)\n"
    "  or the stamp raised its fatal notice (no data file written); 2 a file could\n"
    "  not be written, or a wrong argument.\n";

// True only for exactly one argument that equals either spelling, so "-h -V" or "--help extra" is
// refused rather than answered.
bool chiede(const std::vector<std::string>& argomenti, const char* breve, const char* lunga) {
  return argomenti.size() == 1 && (argomenti[0] == breve || argomenti[0] == lunga);
}

}  // namespace

std::string aiuto_programma(luogo_lavoro luogo) {
  return std::string(uso) + descrizione +
         (luogo == luogo_lavoro::cartella_corrente ? nella_cartella_corrente
                                                   : accanto_al_programma) +
         opzioni_e_uscita;
}

int rispondi_argomenti(const std::vector<std::string>& argomenti, std::ostream& uscita,
                       std::ostream& errori) {
  // Help is tried before version, and its paragraph on the files' folder follows the working place
  // this build was made for.
  if (chiede(argomenti, "-h", "--help")) {
    uscita << aiuto_programma(luogo_lavoro_della_build());
    return uscita_riuscita;
  }
  if (chiede(argomenti, "-V", "--version")) {
    uscita << "compattatore " << versione() << '\n';
    return uscita_riuscita;
  }
  // A mistyped option must not start a run that replaces the files.
  errori << "compattatore: unexpected argument '" << (argomenti.empty() ? "" : argomenti[0])
         << "'\n"
         << uso;
  return uscita_errore;
}

}  // namespace compattatore
