#pragma once
// A recorded status as a compiler-style diagnostic, naming the script row
// that caused it:
//   FILE:LINE:COLUMN: error: <what is wrong>[: <detail>] (status N, position P m)
//       <the row as written>
// Both executables tell a status this way. The authoring tool tells it as
// its author sees the script (`vista_autore`): the column counted in
// characters, the row and the quoted fields in UTF-8. The program, whose
// scripts are Windows-1252, tells them as it read them.

#include <string>

#include "app/servizi/vista_autore.h"
#include "compact/codice_gara.h"
#include "reader/avvisi.h"
#include "store/scenario.h"

namespace compattatore {

// What is wrong, without the place: "<what is wrong>[: <detail>] (status N,
// position P m)".
std::string messaggio_stato(const stato_registrato& stato);

// A status with no place of its own (the completion pass) is told as one of
// `file_senza_luogo`, the script whose rows placed the objects.
std::string diagnostica(const stato_registrato& stato, const std::string& file_senza_luogo);
std::string diagnostica(const stato_registrato& stato, const std::string& file_senza_luogo,
                        const vista_autore& vista);

// A warning or an encoding refusal in the same form, `livello` being
// "warning" or "error".
std::string diagnostica(const segnalazione& a, const char* livello, const vista_autore& vista);

// The status the compactor itself reports of a reading, the last one
// recorded: diagnostics go in the order of the scripts, so it need not be
// the last one told.
std::string stato_del_compattatore(const stato_registrato& ultimo);

// The stamp's fatal notice, told as the author's fault it is.
std::string testo_errore_fatale(errore_fatale errore);

}  // namespace compattatore
