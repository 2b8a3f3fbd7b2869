#pragma once
// The code page of a script. The reader takes Windows-1252 bytes; a script
// written as UTF-8 has its texts converted first.

#include <optional>
#include <string>
#include <vector>

#include "reader/segnalazione.h"

namespace compattatore {

enum class codifica_copione { indovina, utf8, windows1252 };

struct esito_codifica {
  std::string testo;                   // the script as the reader takes it
  bool convertito = false;             // read as UTF-8 and converted
  std::optional<segnalazione> errore;  // a character Windows-1252 cannot hold, or UTF-16, told once
  // A UTF-16 script is refused, yet `testo` holds it in the reader's code
  // page, so that its rows can still be checked.
  bool decodificato = false;
  std::vector<segnalazione> avvisi;  // a byte-order mark passed over, bytes of no character
};

// The script in the reader's code page. `indovina` takes as UTF-8 a script
// that is valid UTF-8 and holds non-ASCII bytes, and as Windows-1252 any
// other; a Windows-1252 script is left byte for byte as it is. A UTF-8
// byte-order mark is passed over unless Windows-1252 is asked for. A UTF-16
// script is refused whatever is asked for: the reader reads none of it.
esito_codifica converti_copione(const std::string& nome, const std::string& testo,
                                codifica_copione codifica);

}  // namespace compattatore
