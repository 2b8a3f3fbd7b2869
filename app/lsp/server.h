#pragma once
// The language server of the scripts: JSON-RPC 2.0 messages from an editor,
// each answered in turn, with the diagnostics of every open script sent
// again whenever it or its line script changes. It reads the scripts the
// editor holds and, for a train script's line script the editor has not
// open, the file beside it; it never writes a file.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <istream>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/lsp/controllo.h"
#include "app/lsp/documenti.h"
#include "app/servizi/lettura_ricordata.h"
#include "files/lettura_limitata.h"

namespace compattatore::lsp {

struct limiti_server {
  std::size_t messaggio = std::size_t{64} << 20;  // a longer message is passed over
  // A longer script is not checked, nor a longer line script beside one read.
  std::size_t documento = std::size_t{16} << 20;
  // A longer message is not sent; its request is answered with an error.
  std::size_t risposta = std::size_t{64} << 20;
};

// How the server reads a saved line script the editor does not hold, within
// a limit in bytes.
using lettore_salvati =
    std::function<lettura_limitata(const std::filesystem::path& file, std::size_t limite)>;

class server_lsp {
 public:
  // An editor's server on this machine: the saved files are read from the
  // disk (app/lsp/server_locale.cc).
  explicit server_lsp(limiti_server limiti = {});
  // A server whose saved files are what `leggi` gives: a page in a browser
  // has no disk of its own.
  server_lsp(limiti_server limiti, lettore_salvati leggi)
      : limiti_(limiti), leggi_salvato_(std::move(leggi)) {}

  // One message received; the messages to send, in order.
  std::vector<nlohmann::json> ricevi(std::string_view corpo);
  // A message longer than the limit was passed over unread.
  std::vector<nlohmann::json> troppo_grande(std::size_t lunghezza) const;
  // A message to send as its text; one longer than the limit is told
  // instead of sent.
  std::string da_inviare(const nlohmann::json& messaggio) const;

  // After "exit": the loop ends, with status 0 when "shutdown" came first.
  bool finito() const { return finito_; }
  int stato_uscita() const { return spento_ ? 0 : 1; }

  // How many line scripts the readings read in full (the benchmark's and
  // the tests' look at what a change cost).
  std::size_t letture_linea() const { return memoria_.letture_linea(); }

 private:
  using json = nlohmann::json;

  json risposta_richiesta(const std::string& metodo, const json& parametri);
  void notifica(const std::string& metodo, const json& parametri, std::vector<json>& uscita);
  void ricontrolla(const documento& d, std::vector<json>& uscita);
  controllo_copioni controlla_documento(const documento& d);
  linea_trovata linea_di(const documento& treno);
  documento& documento_di(const json& parametri);

  limiti_server limiti_;
  lettore_salvati leggi_salvato_;
  documenti_aperti documenti_;
  std::map<std::string, controllo_copioni> ultimi_;  // by URI: the last check of each script
  lettura_ricordata memoria_;
  bool inizializzato_ = false, spento_ = false, finito_ = false;
};

// A message as the protocol sends it: JSON, any bytes that are not UTF-8
// replaced.
std::string in_testo(const nlohmann::json& messaggio);

// The message loop (app/lsp/server_locale.cc): framed messages from
// `ingresso`, answers to `uscita`, until "exit" or the end of the input (the
// editor closed the pipe). A header that cannot be read ends the loop after
// telling it; a message over the limit is told and passed over. The exit
// status.
int servi(std::istream& ingresso, std::ostream& uscita, limiti_server limiti = {});

// The server on standard input and output.
int servi_standard();

}  // namespace compattatore::lsp
