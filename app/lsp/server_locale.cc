// The server as an editor on this machine starts it: the saved line scripts
// read from the disk, the messages framed on standard input and output. A
// page in a browser has neither and builds the server with its own reader
// of saved files.

#include <iostream>

#include "app/lsp/cornice.h"
#include "app/lsp/server.h"
#include "files/flussi_protocollo.h"
#include "files/lettura_limitata.h"

namespace compattatore::lsp {

using nlohmann::json;

server_lsp::server_lsp(limiti_server limiti) : server_lsp(limiti, leggi_limitato) {}

namespace {

// A header that cannot be read is a parse error of JSON-RPC, without an id.
json intestazione_illeggibile(const std::string& motivo) {
  return {{"jsonrpc", "2.0"},
          {"id", nullptr},
          {"error",
           {{"code", -32700},
            {"message", "a message header cannot be read (" + motivo + "); the server stops"}}}};
}

}  // namespace

int servi(std::istream& ingresso, std::ostream& uscita, limiti_server limiti) {
  server_lsp server(limiti);
  for (;;) {
    cornice_letta c = leggi_cornice(ingresso, limiti.messaggio);
    std::vector<json> risposte;
    switch (c.esito) {
      case esito_cornice::fine:
        // The editor closed the pipe: an exit without "exit".
        return server.stato_uscita();
      case esito_cornice::guasta:
        uscita << incornicia(in_testo(intestazione_illeggibile(c.motivo)));
        uscita.flush();
        return 1;
      case esito_cornice::troppo_grande:
        risposte = server.troppo_grande(c.lunghezza);
        break;
      case esito_cornice::messaggio:
        risposte = server.ricevi(c.corpo);
        break;
    }
    for (const json& r : risposte) uscita << incornicia(server.da_inviare(r));
    uscita.flush();
    // Nobody reads the answers any more.
    if (!uscita) return 1;
    if (server.finito()) return server.stato_uscita();
  }
}

int servi_standard() {
  prepara_flussi_protocollo();
  return servi(std::cin, std::cout);
}

}  // namespace compattatore::lsp
