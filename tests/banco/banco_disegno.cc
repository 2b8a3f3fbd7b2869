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
#include "report/modifiche_markup.h"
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

// The two scripts under their files' names, and the train script with the
// edit the page's own benchmark makes: the first station off the 50 m grid
// (refused, so the train script is read twice).
struct copioni_nominati {
  copione linea, treno, fuori;

  explicit copioni_nominati(const scenario_disegnato& d)
      : linea{file_script_linea("", nome_linea_incorporato).string(), d.copioni.linea},
        treno{file_script_treno("", nome_linea_incorporato, numero_treno_incorporato).string(),
              d.copioni.treno},
        fuori(treno) {
    const std::size_t riga = fuori.testo->find("\nstazione,");
    if (riga == std::string::npos) throw std::runtime_error("the train script has no station");
    const std::size_t numero = fuori.testo->find_first_not_of(' ', fuori.testo->find(',', riga) + 1);
    fuori.testo->replace(numero, fuori.testo->find(',', numero) - numero, "25");
    if (disegno_copioni(linea, fuori).find("not a multiple of 50") == std::string::npos)
      throw std::runtime_error("the station off the grid was not refused");
  }
};

// The redraw the page beside the scripts asks for.
void BM_DisegnoCopioni(benchmark::State& state) {
  const copioni_nominati c(disegnato());
  for (auto _ : state) benchmark::DoNotOptimize(disegno_copioni(c.linea, c.treno));
}
BENCHMARK(BM_DisegnoCopioni)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same redraw at one keystroke after another in the train script, as
// the page's drawing worker makes it, the line script's reading, track plan
// and curves kept: the station off the grid and back, in turn.
void BM_DisegnoCopioniRicordato(benchmark::State& state) {
  const copioni_nominati c(disegnato());
  const copione* treni[2] = {&c.treno, &c.fuori};
  memoria_disegno memoria;
  std::size_t i = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(disegno_copioni(c.linea, *treni[i++ % 2], memoria));
}
BENCHMARK(BM_DisegnoCopioniRicordato)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// What the page is given instead of the whole drawing at that keystroke:
// the changes from one drawing to the next, as JSON.
void BM_ModificheDisegno(benchmark::State& state) {
  const copioni_nominati c(disegnato());
  const std::string prima = disegno_copioni(c.linea, c.treno);
  const std::string dopo = disegno_copioni(c.linea, c.fuori);
  for (auto _ : state) {
    const auto m = modifiche_markup(prima, dopo);
    if (!m) throw std::runtime_error("the drawing's markup was not followed");
    benchmark::DoNotOptimize(modifiche_in_json(*m));
  }
}
BENCHMARK(BM_ModificheDisegno)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace compattatore::banco
