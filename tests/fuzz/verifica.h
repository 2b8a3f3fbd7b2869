#pragma once
// What every input of the fuzz targets must satisfy, shared by the targets
// and by the test that replays the corpus and every past finding in the
// normal suite. Each check returns what went wrong, or nothing.

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "app/lsp/cornice.h"
#include "app/lsp/server.h"
#include "app/servizi/compattazione.h"
#include "compact/file_dati.h"
#include "reader/avvisi.h"
#include "reader/codifica_copione.h"
#include "reader/lettore_campi.h"

namespace compattatore::fuzz {

// The whole compile in memory: the line script, a NUL byte, then the train
// script (no NUL: no train script). The store is read, completed and
// stamped, and the three data files encoded without touching the disk; their
// sizes must match the store.
inline std::string verifica_compilazione(std::string_view ingresso) {
  const std::size_t separatore = ingresso.find('\0');
  const copione linea{"Linea_linea.txt", std::string(ingresso.substr(0, separatore))};
  copione treno{"Linea_7-.txt", std::nullopt};
  if (separatore != std::string_view::npos)
    treno.testo = std::string(ingresso.substr(separatore + 1));

  // What an author is told of the scripts: the code page and the warnings
  // look at any bytes without failing.
  for (const copione* c : {&linea, static_cast<const copione*>(&treno)})
    if (c->testo) converti_copione(c->nome, *c->testo, codifica_copione::indovina);
  analizza_copioni(linea, treno);

  // A fresh store for every input, given the plan memory of the last one: a
  // new plan is empty whatever its memory held, and memory already touched
  // spares every input with a long line faulting in megabytes anew.
  static profilo_tracciato memoria_piano;
  scenario s;
  s.profilo = std::move(memoria_piano);
  struct rendi_memoria {
    scenario& s;
    ~rendi_memoria() { memoria_piano = std::move(s.profilo); }
  } alla_fine{s};
  s.nome_linea = "Linea";
  s.numero_treno = "7";
  const esito_compattazione esito = compatta(s, 1, linea, treno);
  if (!esito.dati_pronti) return "";

  std::size_t byte = 0;
  const scrivi_pezzo conta = [&](std::string_view pezzo) { byte += pezzo.size(); };
  produci_percorso(s, conta);
  if (byte != 15 * (static_cast<std::size_t>(s.fine_percorso) + 1))
    return "route cell file of " + std::to_string(byte) + " bytes";
  byte = 0;
  produci_voci(s, conta);
  if (byte < 87 * 34) return "item table file of " + std::to_string(byte) + " bytes";
  byte = 0;
  produci_tracciato(s, conta);
  const std::size_t metri = static_cast<std::size_t>(s.profilo.metri());
  if (byte < 2 * 2 * metri || byte > 2 * 10 * metri)
    return "track plan file of " + std::to_string(byte) + " bytes for " + std::to_string(metri) +
           " metres";
  return "";
}

// The field reader on any bytes: the first byte picks how the fields are
// read (two bits a field: text, 32-bit, 16-bit or 8-bit number), the rest is
// the script. Every read either returns a field or raises the reader's own
// read error, always moving on.
inline std::string verifica_lettore(std::string_view ingresso) {
  if (ingresso.empty()) return "";
  const auto scelte = static_cast<std::uint8_t>(ingresso[0]);
  const std::string testo(ingresso.substr(1));
  lettore_campi lettore(testo);
  std::size_t campi = 0;
  while (!lettore.fine()) {
    // Every field takes at least one byte.
    if (++campi > testo.size()) return "the reader stopped moving";
    try {
      switch ((scelte >> ((campi % 4) * 2)) & 3) {
        case 0:
          if (lettore.leggi_testo().size() > testo.size()) return "a field longer than the script";
          break;
        case 1:
          lettore.leggi_int32();
          break;
        case 2:
          lettore.leggi_int16();
          break;
        default:
          lettore.leggi_uint8();
          break;
      }
    } catch (const errore_lettura&) {
    }
    if (lettore.luogo().riga < 1 || lettore.luogo().colonna < 1) return "a field without a place";
  }
  // Past the end only the read error may come.
  try {
    lettore.leggi_testo();
    return "a field read past the end";
  } catch (const errore_lettura&) {
  }
  if (lettore.testo_riga(lettore.luogo().riga).size() > testo.size())
    return "a line longer than the script";
  return "";
}

// The language server's message loop on any bytes. Input that starts with
// "Content-" is fed as it is, frames and all; any other is messages apart
// at NUL bytes, each framed with its own length after an initialize. The
// loop must end with status 0 or 1, and everything it wrote must be framed
// JSON-RPC messages, with well-formed ranges in every diagnostic.
inline std::string verifica_lsp(std::string_view ingresso) {
  std::string flusso;
  if (ingresso.starts_with("Content-")) {
    flusso = ingresso;
  } else {
    flusso = lsp::incornicia(R"({"jsonrpc":"2.0","id":0,"method":"initialize","params":{}})");
    for (std::size_t inizio = 0; inizio <= ingresso.size();) {
      const std::size_t fine = std::min(ingresso.find('\0', inizio), ingresso.size());
      flusso += lsp::incornicia(std::string(ingresso.substr(inizio, fine - inizio)));
      inizio = fine + 1;
    }
  }
  std::istringstream in(flusso);
  std::ostringstream out;
  const int stato = lsp::servi(in, out);
  if (stato != 0 && stato != 1) return "exit status " + std::to_string(stato);

  const std::string scritto = out.str();
  std::istringstream letto(scritto);
  for (;;) {
    const lsp::cornice_letta c = lsp::leggi_cornice(letto, scritto.size());
    if (c.esito == lsp::esito_cornice::fine) return "";
    if (c.esito != lsp::esito_cornice::messaggio) return "output that is not framed";
    const nlohmann::json m = nlohmann::json::parse(c.corpo, nullptr, false);
    if (m.is_discarded() || !m.is_object() || m.value("jsonrpc", "") != "2.0")
      return "a message that is not JSON-RPC: " + c.corpo;
    if (!m.contains("method") &&
        !(m.contains("id") && (m.contains("result") || m.contains("error"))))
      return "neither a response nor a notification: " + c.corpo;
    if (m.value("method", "") != "textDocument/publishDiagnostics") continue;
    for (const nlohmann::json& d : m["params"]["diagnostics"]) {
      const nlohmann::json &a = d["range"]["start"], &b = d["range"]["end"];
      const auto numero = [](const nlohmann::json& p, const char* k) { return p[k].get<int>(); };
      if (numero(a, "line") < 0 || numero(a, "character") < 0 ||
          std::make_pair(numero(b, "line"), numero(b, "character")) <
              std::make_pair(numero(a, "line"), numero(a, "character")))
        return "a diagnostic range that ends before it starts: " + d.dump();
      if (!d["message"].is_string() || d["severity"] < 1 || d["severity"] > 4)
        return "a diagnostic without message or severity: " + d.dump();
    }
  }
}

}  // namespace compattatore::fuzz
