#pragma once
// A diagnostic that is not a recorded status: a slip the reader takes
// without a status (an error, a warning or a note by the rule of
// reader/sviste.h), or a refusal of the script's code page. Places are the
// script as the reader takes it.

#include <optional>
#include <string>
#include <vector>

#include "reader/sviste.h"

namespace compattatore {

// An earlier place a diagnostic concerns.
struct nota {
  std::string file;
  int riga = 0;
  int colonna = 0;
  std::string messaggio;
};

struct segnalazione {
  std::string file;
  int riga = 0;     // 1-based, 0 for the script as a whole
  int colonna = 0;  // 1-based byte column of the field at fault
  std::string testo_riga;
  std::string messaggio;
  int lunghezza = 0;         // bytes of the field at fault, 0 when unknown
  std::string sostituzione;  // the word that would mend it (did you mean), if any
  gravita grado = gravita::avviso;
  std::optional<svista> tipo;  // the slip it tells, when it tells one
  std::vector<nota> note;
};

// A warning of a place, with nothing else set.
inline segnalazione nuova_segnalazione(std::string file, int riga, int colonna,
                                       std::string testo_riga, std::string messaggio,
                                       int lunghezza = 0) {
  segnalazione a;
  a.file = std::move(file);
  a.riga = riga;
  a.colonna = colonna;
  a.testo_riga = std::move(testo_riga);
  a.messaggio = std::move(messaggio);
  a.lunghezza = lunghezza;
  return a;
}

// A slip of a place, told with its own severity.
inline segnalazione nuova_svista(svista tipo, std::string file, int riga, int colonna,
                                 std::string testo_riga, std::string messaggio, int lunghezza = 0) {
  segnalazione a = nuova_segnalazione(std::move(file), riga, colonna, std::move(testo_riga),
                                      std::move(messaggio), lunghezza);
  a.tipo = tipo;
  a.grado = descrizione_di(tipo).grado;
  return a;
}

}  // namespace compattatore
