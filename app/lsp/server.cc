/*
 * Serves the JSON-RPC messages of the language protocol: ricevi parses one body, checks its shape,
 * and hands a notification to notifica and a request to risposta_richiesta, each under al_riparo
 * so a fault becomes a message. State shared across calls: inizializzato_ and spento_ gate what is
 * served, documenti_ holds the open scripts, and ultimi_ keeps each script's last check by URI for
 * hover and code actions. Opening, changing or closing a script reruns checks through ricontrolla,
 * which publishes diagnostics for each script it checks. Sizes are bounded by limiti_: a script
 * past limiti_.documento is not checked, and da_inviare replaces an answer past limiti_.risposta.
 */
#include "app/lsp/server.h"

#include <algorithm>
#include <cstdint>

#include "app/lsp/azioni.h"
#include "app/lsp/diagnostiche.h"
#include "app/lsp/formattazione.h"
#include "app/lsp/guasti.h"
#include "app/lsp/nomi_colonne.h"
#include "app/lsp/simboli.h"
#include "app/lsp/sorvolo.h"
#include "app/lsp/suggerimenti.h"

namespace compattatore::lsp {
namespace {

using nlohmann::json;

// The error codes of JSON-RPC and of the protocol.
enum codice_errore {
  errore_analisi = -32700,
  richiesta_non_valida = -32600,
  metodo_sconosciuto = -32601,
  parametri_non_validi = -32602,
  non_inizializzato = -32002,
  richiesta_fallita = -32803,
};

enum sincronizzazione { incrementale = 2 };
// Numbers from a message are capped at 2^28 so that arithmetic on lines and units stays far from
// the range of int.
constexpr int limite_intero = 1 << 28;
enum tipo_messaggio { messaggio_errore = 1 };

json errore(const json& id, int codice, const std::string& messaggio) {
  return {{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", codice}, {"message", messaggio}}}};
}

json risultato(const json& id, json valore) {
  return {{"jsonrpc", "2.0"}, {"id", id}, {"result", std::move(valore)}};
}

json notifica_server(const std::string& metodo, json parametri) {
  return {{"jsonrpc", "2.0"}, {"method", metodo}, {"params", std::move(parametri)}};
}

json capacita() {
  return {{"capabilities",
           {{"positionEncoding", "utf-16"},
            {"textDocumentSync", {{"openClose", true}, {"change", incrementale}}},
            {"hoverProvider", true},
            {"completionProvider", {{"triggerCharacters", {"["}}, {"resolveProvider", false}}},
            {"documentSymbolProvider", true},
            {"codeActionProvider", {{"codeActionKinds", {"quickfix"}}}},
            {"documentFormattingProvider", true},
            {"inlayHintProvider", true}}},
          {"serverInfo", {{"name", "compattatore-cli"}, {"version", "1.0.0"}}}};
}

// Thrown for a request the server refuses, with the error code the editor
// is answered with.
struct richiesta_rifiutata : std::runtime_error {
  richiesta_rifiutata(int codice, const std::string& perche)
      : std::runtime_error(perche), codice(codice) {}
  int codice;
};

// The parameters of a message that do not name what it needs.
struct parametri_errati : richiesta_rifiutata {
  explicit parametri_errati(const std::string& perche)
      : richiesta_rifiutata(parametri_non_validi, perche) {}
};

// A whole number of a message, kept where arithmetic on places cannot
// overflow; a number with a fraction or of any other kind is refused.
int intero(const json& v) {
  if (!v.is_number_integer())
    throw parametri_errati("a line, character or version is a whole number");
  // Non-negative numbers are parsed as unsigned and may exceed the range of int64, so they take
  // their own branch and are only capped above.
  if (v.is_number_unsigned())
    return static_cast<int>(std::min<std::uint64_t>(v.get<std::uint64_t>(), limite_intero));
  // A signed value is clamped to [-1, limite_intero]: -5000 becomes -1, still negative for the
  // place code to clamp, without overflowing the cast.
  return static_cast<int>(std::clamp<std::int64_t>(v.get<std::int64_t>(), -1, limite_intero));
}

int versione_di(const json& documento) {
  return documento.contains("version") ? intero(documento.at("version")) : 0;
}

posizione posizione_da(const json& p) {
  return {intero(p.at("line")), intero(p.at("character"))};
}

intervallo intervallo_da(const json& r) {
  return {posizione_da(r.at("start")), posizione_da(r.at("end"))};
}

const char* const su_documento = "the request names no open script";

}  // namespace

std::string in_testo(const json& messaggio) {
  // Invalid UTF-8 in a string is replaced instead of throwing, so serializing never fails on a
  // script's raw bytes.
  return messaggio.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::vector<json> server_lsp::troppo_grande(std::size_t lunghezza) const {
  return {notifica_server(
      "window/showMessage",
      {{"type", messaggio_errore},
       {"message", "compattatore: a message of " + std::to_string(lunghezza) +
                       " bytes is longer than the " + std::to_string(limiti_.messaggio) +
                       " bytes the server reads; it was passed over"}})};
}

std::string server_lsp::da_inviare(const json& messaggio) const {
  std::string testo = in_testo(messaggio);
  if (testo.size() <= limiti_.risposta) return testo;
  const std::string perche = "an answer of " + std::to_string(testo.size()) +
                             " bytes is longer than the " + std::to_string(limiti_.risposta) +
                             " bytes the server sends; it was not sent";
  // A message with an id and no method is an answer to a request, so the editor gets an error
  // under that id in its place; anything else becomes a message shown to the user.
  if (messaggio.contains("id") && !messaggio.contains("method"))
    return in_testo(errore(messaggio["id"], richiesta_fallita, perche));
  return in_testo(notifica_server(
      "window/showMessage", {{"type", messaggio_errore}, {"message", "compattatore: " + perche}}));
}

std::vector<json> server_lsp::ricevi(std::string_view corpo) {
  // With exceptions off, bad JSON yields a discarded value instead of a throw.
  const json m = json::parse(corpo, nullptr, false);
  if (m.is_discarded()) return {errore(nullptr, errore_analisi, "the message is not JSON")};
  if (!m.is_object() || (m.contains("method") && !m["method"].is_string()))
    return {errore(nullptr, richiesta_non_valida, "a message is an object with a method")};
  const bool con_id = m.contains("id");
  const json id = con_id ? m["id"] : json(nullptr);
  // An id of another kind cannot be echoed back, so the error carries a null id.
  if (con_id && !id.is_number_integer() && !id.is_string())
    return {errore(nullptr, richiesta_non_valida, "a request's id is a number or a string")};
  // A response to a request the server never sends: nothing to do.
  if (!m.contains("method")) return {};
  const std::string metodo = m["method"].get<std::string>();
  const json parametri = m.contains("params") ? m["params"] : json::object();

  // A notification has no id and reaches notifica even before initialize; notifica itself drops
  // everything but exit until initialize and after shutdown.
  if (!con_id)
    return al_riparo(nullptr, metodo, [&] {
      std::vector<json> uscita;
      notifica(metodo, parametri, uscita);
      return uscita;
    });
  // Until initialize succeeds only initialize is served; after shutdown every request is refused,
  // a second initialize included.
  if (!inizializzato_ && metodo != "initialize")
    return {errore(id, non_inizializzato, "the server is not initialized yet")};
  if (spento_) return {errore(id, richiesta_non_valida, "the server is shut down")};
  // A refusal keeps its own code, and a json exception from a missing or mistyped parameter
  // becomes invalid params; any other exception reaches al_riparo and becomes an internal error.
  return al_riparo(&id, metodo, [&]() -> std::vector<json> {
    try {
      return {risultato(id, risposta_richiesta(metodo, parametri))};
    } catch (const richiesta_rifiutata& e) {
      return {errore(id, e.codice, e.what())};
    } catch (const json::exception& e) {
      return {errore(id, parametri_non_validi, e.what())};
    }
  });
}

documento& server_lsp::documento_di(const json& parametri) {
  // at() throws a json exception on a missing textDocument or uri, which ricevi answers as invalid
  // params.
  documento* d = documenti_.per_uri(parametri.at("textDocument").at("uri").get<std::string>());
  if (!d) throw parametri_errati(su_documento);
  return *d;
}

json server_lsp::risposta_richiesta(const std::string& metodo, const json& parametri) {
  if (metodo == "initialize") {
    // A second initialize is refused; the first sets the flag before answering, so later requests
    // are served.
    if (inizializzato_) throw parametri_errati("the server is initialized already");
    inizializzato_ = true;
    return capacita();
  }
  if (metodo == "shutdown") {
    // From now on requests are refused and notifications dropped, except exit.
    spento_ = true;
    return nullptr;
  }
  if (metodo == "textDocument/hover") {
    const documento& d = documento_di(parametri);
    const auto ultimo = ultimi_.find(d.uri);
    // A script past the size limit gets no hover; its entry in ultimi_ was erased by ricontrolla
    // anyway.
    if (d.testo.size() > limiti_.documento) return nullptr;
    return sorvolo(d, ultimo == ultimi_.end() ? nullptr : &ultimo->second,
                   posizione_da(parametri.at("position")))
        .value_or(json(nullptr));
  }
  if (metodo == "textDocument/completion") {
    const documento& d = documento_di(parametri);
    return suggerimenti(d, posizione_da(parametri.at("position")));
  }
  if (metodo == "textDocument/documentSymbol") {
    const documento& d = documento_di(parametri);
    return d.testo.size() > limiti_.documento ? json::array() : simboli(d);
  }
  if (metodo == "textDocument/codeAction") {
    const documento& d = documento_di(parametri);
    const auto ultimo = ultimi_.find(d.uri);
    // Code actions come only from the last check, so a script never checked or too large gets
    // none.
    if (ultimo == ultimi_.end()) return json::array();
    return azioni(ultimo->second, d.nome, intervallo_da(parametri.at("range")));
  }
  if (metodo == "textDocument/formatting") {
    const documento& d = documento_di(parametri);
    const lingua_copione* lingua = lingua_di(d);
    if (!lingua || d.testo.size() > limiti_.documento) return json::array();
    const std::string nuovo = formatta(d.testo, *lingua);
    // The single edit spans the whole text, from 0:0 to the place after its last character; an
    // unchanged text gets an empty list so the editor applies nothing.
    if (nuovo == d.testo) return json::array();
    return json::array({{{"range", json_intervallo({{0, 0}, righe_documento(d.testo).fine()})},
                         {"newText", nuovo}}});
  }
  if (metodo == "textDocument/inlayHint") {
    const documento& d = documento_di(parametri);
    if (d.testo.size() > limiti_.documento) return json::array();
    return nomi_colonne(d, intervallo_da(parametri.at("range")));
  }
  throw richiesta_rifiutata(metodo_sconosciuto, "unknown method " + metodo);
}

void server_lsp::notifica(const std::string& metodo, const json& parametri,
                          std::vector<json>& uscita) {
  if (metodo == "exit") {
    finito_ = true;
    return;
  }
  // Before initialize and after shutdown, notifications are dropped.
  if (!inizializzato_ || spento_) return;
  try {
    if (metodo == "textDocument/didOpen") {
      const json& t = parametri.at("textDocument");
      const documento* d = documenti_.apri(t.at("uri").get<std::string>(),
                                           t.at("text").get<std::string>(), versione_di(t));
      // When apri gives no document, nothing is checked or published.
      if (d) ricontrolla(*d, uscita);
    } else if (metodo == "textDocument/didChange") {
      std::vector<modifica> modifiche;
      // A change without a range replaces the whole text.
      for (const json& c : parametri.at("contentChanges"))
        modifiche.push_back(
            {c.contains("range") ? std::optional(intervallo_da(c.at("range"))) : std::nullopt,
             c.at("text").get<std::string>()});
      const json& t = parametri.at("textDocument");
      const documento* d =
          documenti_.cambia(t.at("uri").get<std::string>(), modifiche, versione_di(t));
      if (d) ricontrolla(*d, uscita);
    } else if (metodo == "textDocument/didClose") {
      const std::string uri = parametri.at("textDocument").at("uri").get<std::string>();
      const documento* d = documenti_.per_uri(uri);
      if (!d) return;
      // The document is copied before chiudi so its kind and path can still be read after it is
      // closed.
      const documento chiuso = *d;
      documenti_.chiudi(uri);
      ultimi_.erase(uri);
      // An empty list clears the closed script's diagnostics in the editor.
      uscita.push_back(notifica_server("textDocument/publishDiagnostics",
                                       {{"uri", uri}, {"diagnostics", json::array()}}));
      // Its trains read the line script from the disk from now on.
      if (chiuso.tipo == tipo_copione::linea)
        for (const documento* t : documenti_.treni_di(chiuso.percorso)) ricontrolla(*t, uscita);
    }
  } catch (const json::exception&) {
    // A notification has no answer: one that does not name what it needs is dropped.
  } catch (const parametri_errati&) {
  }
}

// The line script a train is checked against: the editor's copy when it is open, else the saved
// file read up to the smaller of the document limit and limite_copione. A missing file gives an
// empty result; one that cannot be read gives no script and the reason.
linea_trovata server_lsp::linea_di(const documento& treno) {
  const std::optional<std::string> percorso = documenti_aperti::percorso_linea(treno);
  if (!percorso) return {};
  if (const documento* aperto = documenti_.per_percorso(*percorso))
    return {copione_da_editor(aperto->uri, aperto->nome, aperto->testo), ""};
  // The saved file, when the editor does not hold it: read, never written,
  // and only as much of it as the server would check.
  const lettura_limitata letta =
      leggi_salvato_(*percorso, std::min(limiti_.documento, limite_copione));
  if (letta.esito == come_letto::assente) return {};
  if (!letta.letto()) return {std::nullopt, "cannot be read: " + motivo_lettura(letta)};
  const std::string nome = *nome_linea_accanto(treno.nome);
  return {copione_da_editor(uri_accanto(treno.uri, nome), nome, letta.contenuto), ""};
}

controllo_copioni server_lsp::controlla_documento(const documento& d) {
  const copione_editor questo = copione_da_editor(d.uri, d.nome, d.testo);
  // A line script is checked alone; a train is checked together with its line, so a train's
  // diagnostics change when its line changes.
  if (d.tipo == tipo_copione::linea) return controlla_linea(questo, memoria_);
  return controlla_treno(linea_di(d), questo, memoria_);
}

void server_lsp::ricontrolla(const documento& cambiato, std::vector<json>& uscita) {
  // A line script's change can change its trains' checks, so each open train of that path is
  // rechecked and published as well.
  std::vector<const documento*> da_controllare{&cambiato};
  if (cambiato.tipo == tipo_copione::linea)
    for (const documento* t : documenti_.treni_di(cambiato.percorso)) da_controllare.push_back(t);
  for (const documento* d : da_controllare) {
    json elenco = json::array();
    if (d->testo.size() > limiti_.documento) {
      elenco.push_back(
          {{"range", json_intervallo({{0, 0}, {0, 0}})},
           {"severity", 1},
           {"source", "compattatore"},
           {"message", "the script is " + std::to_string(d->testo.size()) +
                           " bytes, more than the " + std::to_string(limiti_.documento) +
                           " bytes the server checks"}});
      // The old check is dropped so hover and code actions never answer from a text that has since
      // grown past the limit.
      ultimi_.erase(d->uri);
    } else if (d->tipo != tipo_copione::sconosciuto) {
      controllo_copioni c = controlla_documento(*d);
      elenco = diagnostiche(c, d->nome);
      ultimi_.insert_or_assign(d->uri, std::move(c));
    }
    uscita.push_back(notifica_server(
        "textDocument/publishDiagnostics",
        {{"uri", d->uri}, {"version", d->versione}, {"diagnostics", std::move(elenco)}}));
  }
}

}  // namespace compattatore::lsp
