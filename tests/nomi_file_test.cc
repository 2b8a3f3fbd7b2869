// A scenario's file names made and read back by the same unit: every name
// made from a line name and a train number reads back as them, and names
// that no maker gives read back as nothing.

#include "files/nomi_file.h"

#include <gtest/gtest.h>

#include "compact/file_dati_scenario.h"

namespace compattatore {
namespace {

TEST(NomiFile, ATrainsFileNameReadsBackAsItsLineAndTrain) {
  const struct {
    const char* linea;
    const char* treno;
  } casi[] = {{"Linea", "7"}, {"Castoria_Belvento", "46183"}, {"a_b_c", "x"}, {"L", "0"}};
  for (const auto& c : casi)
    for (std::string_view coda : {coda_script_treno, coda_dati_voci, coda_dati_percorso}) {
      const std::string nome = file_di_scenario("", c.linea, c.treno, coda).string();
      const std::optional<std::string> radice = radice_di(nome, coda);
      ASSERT_TRUE(radice) << nome;
      const auto parti = separa_treno(*radice);
      ASSERT_TRUE(parti) << nome;
      EXPECT_EQ(parti->nome_linea, c.linea) << nome;
      EXPECT_EQ(parti->numero_treno, c.treno) << nome;
      // Known, the line name decides where the train number starts.
      const auto col_nome = separa_treno(*radice, std::string_view(c.linea));
      ASSERT_TRUE(col_nome) << nome;
      EXPECT_EQ(col_nome->numero_treno, c.treno) << nome;
    }
}

TEST(NomiFile, ALineNameWithAnUnderscoreIsTakenWhole) {
  // Only the known line name can keep a train number's "_": without it the
  // last "_" divides them.
  const auto parti = separa_treno("Linea_a_b", std::string_view("Linea"));
  ASSERT_TRUE(parti);
  EXPECT_EQ(parti->numero_treno, "a_b");
  EXPECT_EQ(separa_treno("Linea_a_b")->nome_linea, "Linea_a");
}

TEST(NomiFile, NamesNoMakerGivesReadBackAsNothing) {
  const struct {
    const char* nome;
    std::string_view coda;
  } radici_mancanti[] = {{".sim", coda_dati_voci},
                         {"Linea_7.dat", coda_dati_voci},
                         {"Linea_7.sim.bak", coda_dati_voci},
                         {"", coda_dati_percorso},
                         {"-.txt", coda_script_treno}};
  for (const auto& c : radici_mancanti) EXPECT_FALSE(radice_di(c.nome, c.coda)) << c.nome;
  EXPECT_FALSE(separa_treno("Linea7"));
  EXPECT_FALSE(separa_treno("Altra_7", std::string_view("Linea")));
  EXPECT_FALSE(separa_treno("Linea7", std::string_view("Linea")));
  // An empty part is read as empty, for the caller to refuse.
  EXPECT_EQ(separa_treno("_7")->nome_linea, "");
  EXPECT_EQ(separa_treno("Linea_")->numero_treno, "");
}

// Each data file's name is told by its own suffix, the longest first: the
// track plan's "_linea.dat" also ends in the route cells' ".dat".
TEST(NomiFile, EachDataFileIsToldByItsName) {
  for (const descrizione_file_dati& d : file_dati_scenario()) {
    const std::string nome = d.percorso("cartella", "Linea", "7").string();
    const descrizione_file_dati* trovato = file_dati_di(nome);
    ASSERT_NE(trovato, nullptr) << nome;
    EXPECT_EQ(trovato->tipo, d.tipo) << nome;
  }
  EXPECT_EQ(file_dati_di("Linea_7.txt"), nullptr);
}

}  // namespace
}  // namespace compattatore
