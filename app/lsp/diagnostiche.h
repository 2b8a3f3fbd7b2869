#pragma once
// What a check found, as the editor's diagnostics of one script: every
// error and warning `check` tells, each over the field at fault, with the
// status number as its code and the earlier rows it concerns beside it.

#include <nlohmann/json.hpp>
#include <string>

#include "app/lsp/controllo.h"

namespace compattatore::lsp {

// The diagnostics of the script named `nome` (an array of Diagnostic).
nlohmann::json diagnostiche(const controllo_copioni& c, const std::string& nome);

// The editor's range of a reader's place: line `riga`, `lunghezza` reader
// columns from `colonna` (to the end of the field there when 0). Line 0
// stands for the script as a whole: its first line.
intervallo intervallo_di(const copione_editor& e, int riga, int colonna, int lunghezza);
// The same with the script's lines counted already, for many places of one script.
intervallo intervallo_di(const copione_editor& e, const righe_documento& righe, int riga,
                         int colonna, int lunghezza);

nlohmann::json json_posizione(const posizione& p);
nlohmann::json json_intervallo(const intervallo& i);

// A text of the reader's, in its code page for the script, as UTF-8.
std::string in_utf8(const copione_editor& e, const std::string& testo);

}  // namespace compattatore::lsp
