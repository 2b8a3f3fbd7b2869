// Speed of the compile against its floor: writing the same bytes to the same
// number of files with plain write calls and moving them into place. Each
// compile benchmark times its floor in the same iterations, paired, and
// reports the ratio of the medians, so that the disk's mood of the moment
// weighs on both alike.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/servizi/compattazione.h"
#include "compact/file_dati.h"
#include "compact/file_dati_scenario.h"
#include "files/file_sicuro.h"
#include "files/nomi_file.h"
#include "reader/lettore_campi.h"
#include "scripts/copioni.h"
#include "tests/banco/scenario_ripetuto.h"
#include "tests/cartella_lavoro.h"

namespace compattatore::banco {
namespace {

using orologio = std::chrono::steady_clock;

struct file_atteso {
  std::filesystem::path file;
  std::string byte;
};

scenario nuovo_scenario() {
  scenario s;
  s.nome_linea = nome_linea_incorporato;
  s.numero_treno = numero_treno_incorporato;
  return s;
}

copioni_ripetuti scenario_incorporato() {
  copioni_ripetuti c;
  c.linea = righe_linea().testo();
  c.treno = righe_treno().testo();
  return c;
}

scenario compilato(const copioni_ripetuti& c, std::int32_t j) {
  scenario s = nuovo_scenario();
  const esito_compattazione esito = compatta(s, j, {"linea", c.linea}, {"treno", c.treno});
  if (!esito.dati_pronti || s.codice_errore != 0)
    throw std::runtime_error("the scenario measured does not compile cleanly: status " +
                             std::to_string(s.codice_errore));
  return s;
}

// The three data files of a compiled scenario, as the run writes them.
std::vector<file_atteso> file_dati(const scenario& s, const std::filesystem::path& cartella) {
  std::vector<file_atteso> file;
  for (const descrizione_file_dati& d : file_dati_scenario())
    file.push_back({d.percorso(cartella, s.nome_linea, s.numero_treno), d.codifica(s)});
  return file;
}

// The floor: every file written whole by plain write calls to a file beside
// its target, then moved over it.
void scrivi_pavimento(const std::vector<file_atteso>& file) {
  for (const file_atteso& f : file) {
    const std::string temporaneo = f.file.string() + ".pavimento";
    const int fd = ::open(temporaneo.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd < 0) throw std::runtime_error("cannot open " + temporaneo);
    std::size_t fatto = 0;
    while (fatto < f.byte.size()) {
      const ssize_t n = ::write(fd, f.byte.data() + fatto, f.byte.size() - fatto);
      if (n <= 0) throw std::runtime_error("cannot write " + temporaneo);
      fatto += static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0 || ::rename(temporaneo.c_str(), f.file.c_str()) != 0)
      throw std::runtime_error("cannot finish " + temporaneo);
  }
}

double secondi(orologio::duration d) {
  return std::chrono::duration<double>(d).count();
}

double mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}

// Times `lavoro` against the floor of `file`, paired iteration by
// iteration; the iteration time is the work's own.
template <typename Lavoro>
void contro_pavimento(benchmark::State& stato, const std::vector<file_atteso>& file,
                      Lavoro lavoro) {
  std::vector<double> tempi, pavimenti;
  std::size_t byte = 0;
  for (const file_atteso& f : file) byte += f.byte.size();
  bool pavimento_prima = true;
  for (auto _ : stato) {
    // Each goes first every other time: the one that follows finds the
    // other's freshly written files still being flushed.
    auto t0 = orologio::now();
    if (pavimento_prima)
      scrivi_pavimento(file);
    else
      lavoro();
    auto t1 = orologio::now();
    if (pavimento_prima)
      lavoro();
    else
      scrivi_pavimento(file);
    auto t2 = orologio::now();
    pavimenti.push_back(secondi(pavimento_prima ? t1 - t0 : t2 - t1));
    tempi.push_back(secondi(pavimento_prima ? t2 - t1 : t1 - t0));
    stato.SetIterationTime(tempi.back());
    pavimento_prima = !pavimento_prima;
  }
  const double m = mediana(tempi), p = mediana(pavimenti);
  stato.counters["median_ms"] = m * 1e3;
  stato.counters["floor_ms"] = p * 1e3;
  stato.counters["ratio"] = p > 0 ? m / p : 0.0;
  stato.counters["output_MB"] = static_cast<double>(byte) / 1e6;
}

void compila_e_scrivi(benchmark::State& stato, const copioni_ripetuti& c) {
  cartella_lavoro cartella("compattatore-banco-");
  const scenario pronto = compilato(c, 1);
  const std::vector<file_atteso> file = file_dati(pronto, cartella.percorso());
  contro_pavimento(stato, file, [&] {
    scenario s = nuovo_scenario();
    compatta(s, 1, {"linea", c.linea}, {"treno", c.treno});
    scrivi_file_dati(s, cartella.percorso());
  });
  for (const file_atteso& f : file)
    if (leggi_file(f.file) != f.byte) stato.SkipWithError("the compile wrote other bytes");
}

void BM_CompilaIncorporato(benchmark::State& stato) {
  compila_e_scrivi(stato, scenario_incorporato());
}
BENCHMARK(BM_CompilaIncorporato)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_CompilaMassimo(benchmark::State& stato) {
  compila_e_scrivi(stato, scenario_massimo());
}
BENCHMARK(BM_CompilaMassimo)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Each writer alone on the longest scenario, against the floor of its one file.
void scrittore(benchmark::State& stato, std::size_t quale) {
  cartella_lavoro cartella("compattatore-banco-");
  const scenario s = compilato(scenario_massimo(), 1);
  const std::vector<file_atteso> tutti = file_dati(s, cartella.percorso());
  const std::vector<file_atteso> file = {tutti[quale]};
  void (*const produttori[])(const scenario&, const scrivi_pezzo&) = {
      produci_tracciato, produci_voci, produci_percorso};
  const auto produci = produttori[quale];
  contro_pavimento(stato, file, [&] {
    sostituisci_insieme({{file[0].file, [&](const scrivi_pezzo& scrivi) { produci(s, scrivi); }}},
                        "data file");
  });
}

void BM_ScrittoreTracciato(benchmark::State& stato) {
  scrittore(stato, 0);
}
void BM_ScrittoreVoci(benchmark::State& stato) {
  scrittore(stato, 1);
}
void BM_ScrittorePercorso(benchmark::State& stato) {
  scrittore(stato, 2);
}
BENCHMARK(BM_ScrittoreTracciato)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ScrittoreVoci)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_ScrittorePercorso)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// The field reader over both scripts of the longest scenario, every field
// read as text.
void BM_LettoreCampi(benchmark::State& stato) {
  const copioni_ripetuti c = scenario_massimo();
  std::size_t campi = 0;
  for (auto _ : stato) {
    for (const std::string* testo : {&c.linea, &c.treno}) {
      lettore_campi lettore(*testo);
      while (!lettore.fine()) {
        std::string campo = lettore.leggi_testo();
        benchmark::DoNotOptimize(campo);
        ++campi;
      }
    }
  }
  stato.SetBytesProcessed(static_cast<std::int64_t>(stato.iterations()) *
                          static_cast<std::int64_t>(c.linea.size() + c.treno.size()));
  stato.counters["fields"] =
      benchmark::Counter(static_cast<double>(campi), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LettoreCampi);

// Growth: the compile in memory and its encoding, over the line length with
// the built-in rows, and over the number of rows, the line growing with them
// (each copy of the rows on 92 km of its own) but without a track plan, so
// that the rows' own cost shows.
void codifica_tutto(const scenario& s) {
  std::size_t byte = 0;
  const scrivi_pezzo conta = [&](std::string_view pezzo) { byte += pezzo.size(); };
  if (s.con_profilo != 0) produci_tracciato(s, conta);
  produci_voci(s, conta);
  produci_percorso(s, conta);
  benchmark::DoNotOptimize(byte);
}

void BM_CrescitaLunghezza(benchmark::State& stato) {
  const auto lunghezza = static_cast<std::int32_t>(stato.range(0));
  const copioni_ripetuti c = scenario_ripetuto(1, lunghezza);
  for (auto _ : stato) {
    scenario s = nuovo_scenario();
    compatta(s, 1, {"linea", c.linea}, {"treno", c.treno});
    codifica_tutto(s);
  }
  stato.SetComplexityN(lunghezza);
}
BENCHMARK(BM_CrescitaLunghezza)
    ->Arg(125000)
    ->Arg(250000)
    ->Arg(500000)
    ->Arg(750000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_CrescitaRighe(benchmark::State& stato) {
  const int copie = static_cast<int>(stato.range(0));
  const copioni_ripetuti c = scenario_ripetuto(copie, copie * passo_copie);
  for (auto _ : stato) {
    scenario s = nuovo_scenario();
    compatta(s, 0, {"linea", c.linea}, {"treno", c.treno});
    codifica_tutto(s);
  }
  stato.SetComplexityN(c.righe);
  stato.counters["rows"] = c.righe;
}
BENCHMARK(BM_CrescitaRighe)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(7)
    ->Arg(10)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

}  // namespace
}  // namespace compattatore::banco

int main(int argc, char** argv) {
  // Memory freed by one iteration stays with the process for the next: left
  // to itself the allocator gives some blocks back and faults them in again
  // at sizes of its own choosing, which would show as steps in the growth
  // figures that the compile has no part in.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
