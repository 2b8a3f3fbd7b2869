// The studio in a build without an HTTP library (the Windows one): the
// command says so, and where the page opens without a server.

#include <ostream>

#include "app/comandi/servizio_studio.h"
#include "app/servizi/uscita.h"

namespace compattatore {

int servi_studio(const opzioni_studio&, std::ostream&, std::ostream& errori) {
  errori << "compattatore-cli: studio is not available in this build; open studio\\index.html, "
            "in the folder of compattatore-cli.exe, in a browser directly: the page works "
            "opened from the disk\n";
  return uscita_errore;
}

}  // namespace compattatore
