#pragma once
// A compile of an author's two scripts in memory, deciding as `compile`
// decides: the data files' bytes it would write, what it tells and how it
// ends. For whoever gives and takes bytes instead of files (a page in a
// browser); nothing here touches the disk.

#include <optional>
#include <string>
#include <vector>

#include "app/servizi/compattazione.h"
#include "app/servizi/copioni_autore.h"
#include "reader/codifica_copione.h"
#include "reader/memorizza_dati.h"
#include "store/scenario.h"

namespace compattatore {

struct richiesta_compilazione {
  copione linea, treno;  // each named as its file is, with the file's bytes
  // Without them, taken from the script names, else the built-in names.
  std::optional<std::string> nome_linea, numero_treno;
  codifica_copione codifica = codifica_copione::indovina;
  bool senza_tracciato = false;
  bool severo = false;  // a warning writes nothing and ends with a refusal too
};

struct file_compilato {
  std::string nome;  // "NAME_linea.dat", without a folder
  std::string byte;
};

struct esito_compilazione {
  int uscita = 0;  // an exit status of app/servizi/uscita.h
  // In the order `compile` writes them; none when it would write none.
  std::vector<file_compilato> file;
  // Everything `compile` tells on its error stream, in UTF-8.
  std::string diagnostiche;
  // What it tells first on its output: the names it took from the script
  // names, if any.
  std::string nota_nomi;
};

esito_compilazione compila_in_memoria(const richiesta_compilazione& r);

// What `compile` decides for an author's scripts, before anything is
// written: whether it writes the data files and from which store, what it
// tells on its error stream (in UTF-8) and how it ends. The command and the
// compile in memory both take it from here.
struct decisione_compilazione {
  bool letti = false;  // false for scripts refused whole: nothing was read
  bool scrive = false;
  scenario s;
  esito_compattazione compattato;
  bool con_errori = false;
  std::string diagnostiche;
  int uscita = 0;
};

decisione_compilazione decidi_compilazione(const copioni_autore& copioni,
                                           const std::string& nome_linea,
                                           const std::string& numero_treno, bool senza_tracciato,
                                           bool severo);

}  // namespace compattatore
