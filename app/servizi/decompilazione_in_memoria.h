#pragma once
// `decompile` for whoever is given a scenario's data files as bytes, each
// with its file name (a page in a browser): the kind of each file and the
// scenario's names are told from the names, as `decompile` tells them from
// the files of a folder, then the round trip of app/servizi/decompilazione.h
// runs on them.

#include <optional>
#include <string>
#include <vector>

#include "app/servizi/compilazione.h"
#include "app/servizi/decompilazione.h"

namespace compattatore {

enum class esito_andata_ritorno {
  identico = 0,     // the scripts compile to the same bytes
  diverso = 1,      // they do not, or a file every scenario has is missing
  illeggibile = 2,  // a file does not decode
};

struct decompilazione_data {
  esito_andata_ritorno esito = esito_andata_ritorno::diverso;
  // What `decompile` tells beside the scripts: notes and verdict, or why
  // there are no scripts. UTF-8.
  std::string testo;
  // The line script, then the train script, named as `decompile` writes
  // them; none when a file did not decode or is missing.
  std::vector<file_compilato> copioni;
};

class file_dati_ricevuti {
 public:
  // One data file, by its name alone ("Linea_7.sim"). What is wrong with it,
  // if anything: a name that is no data file's, or names another scenario
  // than the files given before (the file is then not taken). A second file
  // of one kind takes the place of the first.
  std::optional<std::string> aggiungi(const std::string& nome, std::string byte);

  decompilazione_data decompila() const;

 private:
  struct dato {
    const descrizione_file_dati* tipo;
    std::string nome;
    std::string byte;
  };
  // The scenario's names as the files given tell them; what is wrong with
  // them instead when they disagree.
  struct nomi_scenario {
    std::string nome_linea, numero_treno, difetto;
  };
  static nomi_scenario nomi_di(const std::vector<dato>& dati);

  std::vector<dato> dati_;
};

}  // namespace compattatore
