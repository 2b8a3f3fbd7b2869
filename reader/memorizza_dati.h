#pragma once
// The script reader: reads the line script, then the train script, into the
// store. Refused rows are recorded in codice_errore / posizione_errore, and
// with their rows in the compaction's registro_stati; never thrown. It touches no file: the run
// hands it the scripts' texts and deletes the scripts afterwards as the outcome says.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "store/registro_stati.h"
#include "store/scenario.h"

namespace compattatore {

// A script as the reader takes it: the name its statuses are placed in, and
// its text, or none when the script does not exist. A script that exists but
// could not be read has no text and says why: the reader takes its error
// exit when it comes to it.
struct copione {
  std::string nome;
  std::optional<std::string> testo;
  std::string guasto{};
};

struct esito_lettura {
  // False when the reader stopped in the line script and never opened the
  // train script: the train script then stays where it is.
  bool treno_aperto = false;
  // Station rows accepted, in item rows 1 upward.
  std::int32_t stazioni = 0;
};

esito_lettura memorizza_dati(scenario& s, registro_stati& stati, const copione& linea,
                             const copione& treno);

// The same reading in its two parts, so that the store after a line script
// can be kept and the train scripts read over it again and again: what the
// train reading takes over from the line script's besides the store.
struct dopo_linea {
  std::int32_t voce_cartello = 0;                   // the next free sign row
  std::array<luogo_stato, 3> luoghi_progressive{};  // where rows 81 to 83 came from
};
struct esito_linea {
  esito_lettura esito;
  // Set when the reader goes on to the train script.
  std::optional<dopo_linea> dopo;
};
esito_linea memorizza_linea(scenario& s, registro_stati& stati, const copione& linea);
// Reads the train script into a store that holds what memorizza_linea left.
esito_lettura memorizza_treno(scenario& s, registro_stati& stati, const copione& treno,
                              const dopo_linea& dopo);

}  // namespace compattatore
