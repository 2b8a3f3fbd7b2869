// Speed of the scenario's drawing on the longest line, the page beside the
// scripts redraws it at every keystroke: the body of the report's page
// alone, with the rows each element leads to, and the whole redraw the page
// asks for (the reading of both scripts, their check, the rows, the body).

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "app/servizi/compattazione.h"
#include "app/servizi/disegno_copioni.h"
#include "files/nomi_file.h"
#include "report/pagina.h"
#include "report/righe_disegno.h"
#include "scripts/copioni.h"
#include "tests/banco/scenario_ripetuto.h"

namespace compattatore::banco {
namespace {

struct scenario_disegnato {
  copioni_ripetuti copioni = scenario_massimo();
  scenario s;
  std::int32_t stazioni = 0;

  scenario_disegnato() {
    s.nome_linea = nome_linea_incorporato;
    s.numero_treno = numero_treno_incorporato;
    const esito_compattazione esito =
        compatta(s, 1, {"linea", copioni.linea}, {"treno", copioni.treno});
    if (!esito.dati_pronti || s.codice_errore != 0)
      throw std::runtime_error("the scenario drawn does not compile cleanly");
    stazioni = esito.stazioni;
  }
};

const scenario_disegnato& disegnato() {
  static const scenario_disegnato d;
  return d;
}

void BM_CorpoRapporto(benchmark::State& state) {
  const scenario_disegnato& d = disegnato();
  for (auto _ : state) benchmark::DoNotOptimize(corpo_rapporto(d.s, d.stazioni, ""));
}
BENCHMARK(BM_CorpoRapporto)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_CorpoRapportoConRighe(benchmark::State& state) {
  const scenario_disegnato& d = disegnato();
  const righe_disegno righe(d.copioni.linea, d.copioni.treno);
  for (auto _ : state) benchmark::DoNotOptimize(corpo_rapporto(d.s, d.stazioni, "", true, &righe));
}
BENCHMARK(BM_CorpoRapportoConRighe)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The redraw the page beside the scripts asks for, under the files' names.
void BM_DisegnoCopioni(benchmark::State& state) {
  const scenario_disegnato& d = disegnato();
  const copione linea{file_script_linea("", nome_linea_incorporato).string(), d.copioni.linea};
  const copione treno{
      file_script_treno("", nome_linea_incorporato, numero_treno_incorporato).string(),
      d.copioni.treno};
  for (auto _ : state) benchmark::DoNotOptimize(disegno_copioni(linea, treno));
}
BENCHMARK(BM_DisegnoCopioni)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace compattatore::banco
