#pragma once
// An author's two scripts made ready for a reading: converted into the
// reader's code page, with what the conversion refused and what the scripts'
// rows deserve a warning for.

#include <optional>
#include <vector>

#include "app/servizi/vista_autore.h"
#include "reader/avvisi.h"
#include "reader/codifica_copione.h"
#include "reader/memorizza_dati.h"

namespace compattatore {

// Both scripts as an author's files hold them, in the reader's code page,
// with what the conversion refused and what deserves a warning.
struct copioni_autore {
  copione linea, treno;
  std::vector<segnalazione> errori;  // characters Windows-1252 cannot hold, UTF-16
  std::vector<segnalazione> avvisi;
  std::optional<segnalazione> scambio;  // the scripts given the wrong way round
  std::vector<riga_corta> corte;
  std::optional<lunghezza_percorso_letta> lunghezza_percorso;
  // How the author sees what the reader and the warnings tell of each script.
  vista_autore vista;
};

// Converts each script that exists (a refused one is kept as it was
// written, to be read as Windows-1252, unless it was refused as UTF-16 and
// could be decoded) and looks for the warnings.
copioni_autore prepara_copioni(const copione& linea, const copione& treno,
                               codifica_copione codifica);

}  // namespace compattatore
