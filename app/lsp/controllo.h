#pragma once
// One check of a scenario's scripts as the editor holds them: `check`'s own
// readings, done over the line script kept from the last change when only
// the train script changed.

#include <optional>
#include <string>

#include "app/lsp/posizioni.h"
#include "app/servizi/lettura_ricordata.h"
#include "app/servizi/verifica.h"

namespace compattatore::lsp {

// A script as the server checks it, with what places the reader's columns
// in the editor's text.
struct copione_editor {
  std::string uri;    // empty for a script no editor shows
  std::string nome;   // the name its statuses are placed in
  std::string testo;  // UTF-8
  colonne_lettore conto = colonne_lettore::caratteri;
  bool senza_segno_ordine = false;  // the reader did not see the byte-order mark it starts with
};

struct controllo_copioni {
  copione_editor linea, treno;
  // No line script beside the train script, or none that could be read
  // through: its rows were read over a route of the longest length, with
  // nothing on it.
  bool linea_sostitutiva = false;
  // Why the line script beside was not the route: it could not be read, or
  // its reading stopped before the train script's; empty when there is none.
  std::string problema_linea;
  esito_verifica esito;

  // The script of a name; nothing for a name of neither.
  const copione_editor* copione_di(const std::string& nome) const;
};

// The most refused rows one check tells: an editor checks again at every
// change, and a script refused on every row must still be told soon.
inline constexpr std::size_t massimo_rifiuti_editor = 100;

// A line script checked alone: nothing of a train script changes what the
// reader finds in it.
controllo_copioni controlla_linea(const copione_editor& linea, lettura_ricordata& memoria);
// The line script beside a train script, as the server found it: the
// script, or why there is none to read (empty when none is there).
struct linea_trovata {
  std::optional<copione_editor> copione;
  std::string problema;
};

// A train script checked with its line script, or over a stand-in route
// when it has none. A line script whose reading stops before the train
// script's would hide every row of it: the train script is then checked
// over the stand-in route too, with the line script's problem told.
controllo_copioni controlla_treno(const linea_trovata& linea, const copione_editor& treno,
                                  lettura_ricordata& memoria);

// A script of the editor or of the disk, as the server checks it.
copione_editor copione_da_editor(const std::string& uri, const std::string& nome,
                                 const std::string& testo);

}  // namespace compattatore::lsp
