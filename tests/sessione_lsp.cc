/*
 * Drives an lsp server in memory for tests: each call builds a JSON-RPC message, hands it to
 * server.ricevi and sorts what comes back. Diagnostics published for a URI replace that URI's
 * earlier ones and raise its count, and every other message goes into risposte_, where richiesta
 * finds its answer by id. Both constructors finish the initialize and initialized exchange, so a
 * session can take documents at once. versione_ gives every didOpen and didChange a rising
 * version, shared across URIs. in_cornice and messaggi_in frame and unframe messages for tests
 * that use the stream form.
 */
#include "tests/sessione_lsp.h"

#include <gtest/gtest.h>

#include "app/lsp/cornice.h"

namespace compattatore::lsp {

using nlohmann::json;

std::string in_cornice(const json& messaggio) {
  return incornicia(messaggio.dump());
}

// Reads frames until the input ends; a frame that is not a message fails the test and stops the
// loop, and the messages parsed before it are still returned.
std::vector<json> messaggi_in(const std::string& uscita) {
  std::vector<json> elenco;
  std::istringstream ingresso(uscita);
  for (;;) {
    const cornice_letta c = leggi_cornice(ingresso, uscita.size());
    if (c.esito == esito_cornice::fine) break;
    EXPECT_EQ(c.esito, esito_cornice::messaggio) << "not a framed message: " << uscita;
    if (c.esito != esito_cornice::messaggio) break;
    elenco.push_back(json::parse(c.corpo));
  }
  return elenco;
}

std::string uri_di(const std::string& percorso) {
  // "C:\dir\f.txt" is "file:///C:/dir/f.txt".
  std::string uri = "file://";
  if (!percorso.starts_with('/')) uri += '/';
  for (char c : percorso) uri += c == '\\' ? '/' : c;
  return uri;
}

sessione_lsp::sessione_lsp(limiti_server limiti) : server(limiti) {
  richiesta("initialize", {{"processId", nullptr}, {"rootUri", nullptr}, {"capabilities", {}}});
  notifica("initialized", json::object());
}

sessione_lsp::sessione_lsp(limiti_server limiti, lettore_salvati leggi)
    : server(limiti, std::move(leggi)) {
  richiesta("initialize", {{"processId", nullptr}, {"rootUri", nullptr}, {"capabilities", {}}});
  notifica("initialized", json::object());
}

void sessione_lsp::raccogli(const std::vector<json>& uscita) {
  for (const json& m : uscita) {
    if (m.value("method", "") == "textDocument/publishDiagnostics") {
      const std::string uri = m["params"]["uri"];
      diagnostiche_[uri] = m["params"]["diagnostics"];
      ++pubblicazioni_[uri];
    } else {
      risposte_.push_back(m);
    }
  }
}

json sessione_lsp::richiesta(const std::string& metodo, json parametri) {
  // ++id_ gives each request a new id.
  const int id = ++id_;
  raccogli(server.ricevi(
      json{{"jsonrpc", "2.0"}, {"id", id}, {"method", metodo}, {"params", std::move(parametri)}}
          .dump()));
  // Searching every answer kept so far is enough, because no earlier request shares this id.
  for (const json& r : risposte_)
    if (r.value("id", json()) == id) return r;
  ADD_FAILURE() << "no answer to " << metodo;
  return json();
}

json sessione_lsp::al_punto(const std::string& metodo, const std::string& uri, json posizione) {
  return richiesta(metodo, {{"textDocument", {{"uri", uri}}}, {"position", std::move(posizione)}});
}

void sessione_lsp::notifica(const std::string& metodo, json parametri) {
  raccogli(server.ricevi(
      json{{"jsonrpc", "2.0"}, {"method", metodo}, {"params", std::move(parametri)}}.dump()));
}

void sessione_lsp::apri(const std::string& uri, const std::string& testo) {
  notifica("textDocument/didOpen",
           {{"textDocument",
             {{"uri", uri}, {"languageId", "text"}, {"version", ++versione_}, {"text", testo}}}});
}

void sessione_lsp::cambia(const std::string& uri, int riga, int da, int a,
                          const std::string& nuovo) {
  // One change that replaces characters da to a on a single line.
  notifica("textDocument/didChange", {{"textDocument", {{"uri", uri}, {"version", ++versione_}}},
                                      {"contentChanges",
                                       {{{"range",
                                          {{"start", {{"line", riga}, {"character", da}}},
                                           {"end", {{"line", riga}, {"character", a}}}}},
                                         {"text", nuovo}}}}});
}

void sessione_lsp::sostituisci(const std::string& uri, const std::string& testo) {
  // A change with no range replaces the whole text.
  notifica("textDocument/didChange", {{"textDocument", {{"uri", uri}, {"version", ++versione_}}},
                                      {"contentChanges", {{{"text", testo}}}}});
}

const json& sessione_lsp::diagnostiche(const std::string& uri) const {
  // A static null json lets a URI with no diagnostics still return a reference that stays valid.
  static const json nessuna;
  const auto d = diagnostiche_.find(uri);
  return d == diagnostiche_.end() ? nessuna : d->second;
}

int sessione_lsp::pubblicazioni(const std::string& uri) const {
  const auto p = pubblicazioni_.find(uri);
  return p == pubblicazioni_.end() ? 0 : p->second;
}

}  // namespace compattatore::lsp
