// The round trip on scenarios made at random: each is compiled, its data
// files decompiled, and the scripts compiled again must give the same bytes.
// The seeds are fixed; a failure prints its seed, the differences and both
// pairs of scripts.

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/comandi/decompilazione.h"
#include "app/servizi/compattazione.h"
#include "compact/file_dati.h"
#include "tests/scenari_casuali.h"

namespace compattatore {
namespace {

std::uint64_t da_ambiente(const char* nome, std::uint64_t altrimenti) {
  const char* v = std::getenv(nome);
  return v ? std::strtoull(v, nullptr, 10) : altrimenti;
}

// The data files of the scenario of `seme`, or nothing when the generator
// made one that the compile refuses.
std::optional<file_scenario> compila(const scenario_casuale& c, std::int32_t j,
                                     std::string& perche) {
  scenario s;
  s.nome_linea = "Linea";
  s.numero_treno = "7";
  const esito_compattazione e =
      compatta(s, j, {"Linea_linea.txt", c.linea, ""}, {"Linea_7-.txt", c.treno, ""});
  for (const stato_registrato& st : e.stati.stati())
    if (st.codice < 11 || st.codice > 13)
      perche += "status " + std::to_string(st.codice) + " at line " +
                std::to_string(st.luogo.riga) + " of " + st.luogo.file + "; ";
  if (!e.dati_pronti) perche += "no data files; ";
  if (!perche.empty()) return std::nullopt;
  file_scenario f{"Linea", "7"};
  if (j) f.di(tipo_file_dati::tracciato) = codifica_tracciato(s);
  f.di(tipo_file_dati::voci) = codifica_voci(s);
  f.di(tipo_file_dati::percorso) = codifica_percorso(s);
  return f;
}

void prova_scenari(std::uint64_t primo, std::uint64_t quanti, std::int32_t da, std::int32_t a) {
  for (std::uint64_t seme = primo; seme < primo + quanti; ++seme) {
    const scenario_casuale c = genera_scenario(seme, da, a);
    // Every tenth scenario without a track plan.
    const std::int32_t j = seme % 10 == 0 ? 0 : 1;
    std::string perche;
    const std::optional<file_scenario> f = compila(c, j, perche);
    ASSERT_TRUE(f) << "seed " << seme
                   << ": the generator made a scenario the compile refuses: " << perche << "\n"
                   << c.linea << c.treno;
    const esito_decompilazione e = decompila_scenario(*f);
    ASSERT_TRUE(e.identico()) << "seed " << seme << ":\n"
                              << testo_differenze(e) << "decompiled:\n"
                              << e.copioni.linea << e.copioni.treno << "generated:\n"
                              << c.linea << c.treno;
    EXPECT_TRUE(e.copioni.mancanze.empty())
        << "seed " << seme << ": " << e.copioni.mancanze[0].frase;
  }
}

// A few hundred scenarios, in batches that stay short under the sanitizers
// and under Wine.
class LineeBrevi : public testing::TestWithParam<std::uint64_t> {};

TEST_P(LineeBrevi, GiveTheirBytesBack) {
  prova_scenari(1 + 60 * GetParam(), 60, 1, 20000);
}

INSTANTIATE_TEST_SUITE_P(DecompilaProprieta, LineeBrevi, testing::Values(0, 1, 2, 3, 4));

TEST(DecompilaProprieta, LineAtTheLengthLimitGivesItsBytesBack) {
  prova_scenari(1000001, 1, lunghezza_massima, lunghezza_massima);
}

TEST(DecompilaProprieta, LongerLinesGiveTheirBytesBack) {
  prova_scenari(2000001, 2, 20000, lunghezza_massima);
}

// The long run, only when COMPATTATORE_SCENARI is set: that many scenarios
// from the seed COMPATTATORE_SEME (1 by default), on lines of up to 40 km.
TEST(DecompilaProprieta, LongRun) {
  const std::uint64_t quanti = da_ambiente("COMPATTATORE_SCENARI", 0);
  if (quanti == 0) GTEST_SKIP() << "set COMPATTATORE_SCENARI for the long run";
  prova_scenari(da_ambiente("COMPATTATORE_SEME", 1), quanti, 1, 40000);
}

}  // namespace
}  // namespace compattatore
