#pragma once
// An editor's side of the language server, for tests: framed messages in
// and out, and a session that opens and edits scripts and keeps the last
// diagnostics the server published for each.

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/lsp/server.h"

namespace compattatore::lsp {

// A message in its frame, as the editor sends it.
std::string in_cornice(const nlohmann::json& messaggio);
// Every framed message of a server's output; a test fails on bytes that
// are not one.
std::vector<nlohmann::json> messaggi_in(const std::string& uscita);

class sessione_lsp {
 public:
  // Initialized, as an editor's session starts.
  explicit sessione_lsp(limiti_server limiti = {});
  // With the saved files `leggi` gives instead of the disk's.
  sessione_lsp(limiti_server limiti, lettore_salvati leggi);

  nlohmann::json richiesta(const std::string& metodo, nlohmann::json parametri);
  void notifica(const std::string& metodo, nlohmann::json parametri);
  // A request about a place of a script.
  nlohmann::json al_punto(const std::string& metodo, const std::string& uri,
                          nlohmann::json posizione);

  void apri(const std::string& uri, const std::string& testo);
  // One edit of a range (0-based lines, UTF-16 units).
  void cambia(const std::string& uri, int riga, int da, int a, const std::string& nuovo);
  void sostituisci(const std::string& uri, const std::string& testo);

  // The last diagnostics published for a script; null when none ever were.
  const nlohmann::json& diagnostiche(const std::string& uri) const;
  // How many times diagnostics were published for a script.
  int pubblicazioni(const std::string& uri) const;

  server_lsp server;

 private:
  void raccogli(const std::vector<nlohmann::json>& uscita);

  int id_ = 0, versione_ = 0;
  std::map<std::string, nlohmann::json> diagnostiche_;
  std::map<std::string, int> pubblicazioni_;
  std::vector<nlohmann::json> risposte_;
};

// A file URI of a path.
std::string uri_di(const std::string& percorso);

}  // namespace compattatore::lsp
