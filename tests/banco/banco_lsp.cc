// How soon the editor shows the diagnostics of the longest scenario after a
// change: the time from the change message to the diagnostics ready to send.
// A change of the train script reads the line script kept from before; the
// same check reading both scripts whole at every reading, as `check` does,
// is measured beside it, and so is a change of the line script.

#include <benchmark/benchmark.h>

#include <stdexcept>

#include "app/lsp/controllo.h"
#include "app/lsp/diagnostiche.h"
#include "app/lsp/server.h"
#include "tests/banco/scenario_ripetuto.h"

namespace compattatore::banco {
namespace {

using nlohmann::json;

const std::string uri_linea = "file:///banco/Castoria_Belvento_linea.txt";
const std::string uri_treno = "file:///banco/Castoria_Belvento_46183-.txt";

// A field of a script: its line, and its first and last byte (ASCII: UTF-16
// units alike) on it and in the text.
struct campo {
  int riga = 0, da = 0, a = 0;
  std::size_t inizio = 0, fine = 0;
};

// The first field after the keyword of the first row that begins with `parola`.
campo primo_campo(const std::string& testo, const std::string& parola) {
  const std::size_t at = testo.find("\n" + parola) + 1;
  campo c;
  for (std::size_t i = 0; i < at; ++i) c.riga += testo[i] == '\n';
  c.inizio = testo.find_first_not_of(' ', testo.find(',', at) + 1);
  c.fine = testo.find(',', c.inizio);
  c.da = static_cast<int>(c.inizio - at);
  c.a = static_cast<int>(c.fine - at);
  return c;
}

json messaggio(const std::string& metodo, json parametri) {
  return {{"jsonrpc", "2.0"}, {"method", metodo}, {"params", std::move(parametri)}};
}

json cambio(const std::string& uri, int versione, int riga, int da, int a,
            const std::string& testo) {
  return messaggio("textDocument/didChange",
                   {{"textDocument", {{"uri", uri}, {"version", versione}}},
                    {"contentChanges",
                     {{{"range",
                        {{"start", {{"line", riga}, {"character", da}}},
                         {"end", {{"line", riga}, {"character", a}}}}},
                       {"text", testo}}}}});
}

// The messages a change gives, as they go out.
std::size_t invia(lsp::server_lsp& server, const json& m) {
  std::size_t byte = 0;
  for (const json& uscita : server.ricevi(m.dump())) byte += lsp::in_testo(uscita).size();
  return byte;
}

void apri(lsp::server_lsp& server, const copioni_ripetuti& c) {
  invia(server,
        {{"jsonrpc", "2.0"}, {"id", 1}, {"method", "initialize"}, {"params", json::object()}});
  for (const auto& [uri, testo] : {std::pair{uri_linea, c.linea}, std::pair{uri_treno, c.treno}})
    invia(server, messaggio("textDocument/didOpen",
                            {{"textDocument", {{"uri", uri}, {"version", 1}, {"text", testo}}}}));
}

// A change of the train script: the first station's position off the 50 m
// grid (refused, so the train script is read twice) and back, in turn.
void BM_DiagnosticheCambioTreno(benchmark::State& stato) {
  const copioni_ripetuti c = scenario_massimo();
  lsp::server_lsp server;
  apri(server, c);
  const campo posizione = primo_campo(c.treno, "stazione,");
  const std::size_t letture = server.letture_linea();
  int versione = 1;
  for (auto _ : stato) {
    ++versione;
    const bool guasto = versione % 2 == 0;
    benchmark::DoNotOptimize(
        invia(server, cambio(uri_treno, versione, posizione.riga, posizione.da,
                             guasto ? posizione.a : posizione.da + 2, guasto ? "25" : "0")));
  }
  if (server.letture_linea() != letture)
    throw std::runtime_error("a change of the train script read the line script again");
}
BENCHMARK(BM_DiagnosticheCambioTreno)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same check and diagnostics with both scripts read whole at every reading.
void BM_DiagnosticheLetturaIntera(benchmark::State& stato) {
  const copioni_ripetuti c = scenario_massimo();
  const campo posizione = primo_campo(c.treno, "stazione,");
  std::string guasto = c.treno;
  guasto.replace(posizione.inizio, posizione.fine - posizione.inizio, "25");
  lsp::controllo_copioni controllo;
  controllo.linea = lsp::copione_da_editor(uri_linea, "Castoria_Belvento_linea.txt", c.linea);
  int volta = 0;
  for (auto _ : stato) {
    const std::string& treno = ++volta % 2 ? guasto : c.treno;
    controllo.treno = lsp::copione_da_editor(uri_treno, "Castoria_Belvento_46183-.txt", treno);
    controllo.esito =
        verifica("Castoria_Belvento", "46183",
                 prepara_copioni({controllo.linea.nome, c.linea}, {controllo.treno.nome, treno},
                                 codifica_copione::utf8));
    benchmark::DoNotOptimize(
        lsp::in_testo(lsp::diagnostiche(controllo, controllo.treno.nome)).size());
  }
}
BENCHMARK(BM_DiagnosticheLetturaIntera)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A change of the line script (the third scenery value, a new one every
// time, so that no kept line script serves): it and the open train script
// are checked again, the track plan drawn anew.
void BM_DiagnosticheCambioLinea(benchmark::State& stato) {
  const copioni_ripetuti c = scenario_massimo();
  lsp::server_lsp server;
  apri(server, c);
  campo sfondo = primo_campo(c.linea, "sfondo tre,");
  int versione = 1;
  for (auto _ : stato) {
    const std::string valore = std::to_string(++versione);
    benchmark::DoNotOptimize(
        invia(server, cambio(uri_linea, versione, sfondo.riga, sfondo.da, sfondo.a, valore)));
    sfondo.a = sfondo.da + static_cast<int>(valore.size());
  }
}
BENCHMARK(BM_DiagnosticheCambioLinea)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace compattatore::banco
