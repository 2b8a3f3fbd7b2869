#pragma once
// The scripts the editor has open, each as the editor holds it (UTF-8), by
// the path its URI names; and what kind of script each one is.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/lsp/modifiche.h"
#include "app/lsp/posizioni.h"
#include "reader/lingua.h"

namespace compattatore::lsp {

enum class tipo_copione { linea, treno, sconosciuto };

struct documento {
  std::string uri;
  std::string percorso;  // the file the URI names
  std::string nome;      // its file name: the name statuses are placed in
  std::string testo;     // UTF-8
  int versione = 0;
  tipo_copione tipo = tipo_copione::sconosciuto;
};

// The language of a document's script; nothing while its kind is unknown.
const lingua_copione* lingua_di(const documento& d);

// The path of a file: URI ("file:///dir/A%20B_linea.txt"); nothing for
// another scheme. A drive letter ("/C:/...") loses its leading slash.
std::optional<std::string> percorso_da_uri(const std::string& uri);
// The URI of a file beside the one `uri` names.
std::string uri_accanto(const std::string& uri, const std::string& nome);

// A line script by its name (NAME_linea.txt) or, failing that, by a
// "[generale]" section with a track length; a train script by its name
// (NAME_NUMBER-.txt) or a "[generale]" section with a row only a train
// script has.
tipo_copione riconosci(const std::string& nome, const std::string& testo);

// The line script of a train script's scenario: NAME_linea.txt beside
// NAME_NUMBER-.txt; nothing when the name does not tell it.
std::optional<std::string> nome_linea_accanto(const std::string& nome_treno);

class documenti_aperti {
 public:
  // Nothing when the URI is no file.
  documento* apri(const std::string& uri, std::string testo, int versione);
  documento* cambia(const std::string& uri, const std::vector<modifica>& modifiche, int versione);
  void chiudi(const std::string& uri);

  documento* per_uri(const std::string& uri);
  const documento* per_percorso(const std::string& percorso) const;
  // The open train scripts whose line script is the file at `percorso`.
  std::vector<const documento*> treni_di(const std::string& percorso_linea) const;
  // The path of the line script beside a train script.
  static std::optional<std::string> percorso_linea(const documento& treno);

 private:
  std::map<std::string, documento> per_uri_;
};

}  // namespace compattatore::lsp
