#pragma once
// What authors get wrong without noticing: script faults that the reader
// accepts, told as warnings. They never change what is read or written.
// Also the code page of a script: the reader takes Windows-1252 bytes, and
// a script written as UTF-8 has its texts converted first.

#include <optional>
#include <string>
#include <vector>

#include "reader/memorizza_dati.h"

namespace compattatore {

// A warning or an encoding refusal, with its place where it has one.
struct avviso {
  std::string file;
  int riga = 0;     // 1-based, 0 for the script as a whole
  int colonna = 0;  // 1-based byte column
  std::string testo_riga;
  std::string messaggio;
};

// The train script without a "[generale]" field or without a station row
// (for instance the line script given as the train script), text left over
// after the last field of a row, and bytes that are no Windows-1252
// character. Scripts that do not exist have nothing to warn of.
std::vector<avviso> avvisi_copioni(const copione& linea, const copione& treno);

enum class codifica_copione { indovina, utf8, windows1252 };

struct esito_codifica {
  std::string testo;             // the script as the reader takes it
  bool convertito = false;       // read as UTF-8 and converted
  std::optional<avviso> errore;  // a character Windows-1252 cannot hold
};

// The script in the reader's code page. `indovina` takes as UTF-8 a script
// that is valid UTF-8 and holds non-ASCII bytes, and as Windows-1252 any
// other; a Windows-1252 script is left byte for byte as it is.
esito_codifica converti_copione(const std::string& nome, const std::string& testo,
                                codifica_copione codifica);

}  // namespace compattatore
