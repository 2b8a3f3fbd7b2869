// decompile on data files given as bytes with their names: the scenario
// told from the names, files that do not belong refused, and the verdict
// as decompile's.

#include "app/servizi/decompilazione_in_memoria.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/servizi/compilazione.h"
#include "scripts/copioni.h"

namespace compattatore {
namespace {

// The data files `compile` writes for the built-in scripts under these names.
std::vector<file_compilato> dati_incorporati(const std::string& linea, const std::string& treno) {
  richiesta_compilazione r;
  r.linea = {"l.txt", righe_linea().testo()};
  r.treno = {"t.txt", righe_treno().testo()};
  r.nome_linea = linea;
  r.numero_treno = treno;
  const esito_compilazione e = compila_in_memoria(r);
  EXPECT_EQ(e.file.size(), 3u) << e.diagnostiche;
  return e.file;
}

TEST(DecompilazioneInMemoria, TheBuiltInScenarioComesBackWhole) {
  file_dati_ricevuti f;
  for (const file_compilato& d : dati_incorporati("Castoria_Belvento", "46183"))
    EXPECT_EQ(f.aggiungi(d.nome, d.byte), std::nullopt) << d.nome;
  const decompilazione_data r = f.decompila();
  EXPECT_EQ(r.esito, esito_andata_ritorno::identico) << r.testo;
  EXPECT_TRUE(
      r.testo.ends_with("round trip: the scripts compile to the same bytes as the data files\n"));
  ASSERT_EQ(r.copioni.size(), 2u);
  EXPECT_EQ(r.copioni[0].nome, "Castoria_Belvento_linea.txt");
  EXPECT_EQ(r.copioni[1].nome, "Castoria_Belvento_46183-.txt");
  EXPECT_NE(r.copioni[0].byte.find("[generale]"), std::string::npos);
}

// A train number with "_" in it splits after the line name the track plan
// gives, whichever file comes first.
TEST(DecompilazioneInMemoria, TheNamesAreToldInAnyOrder) {
  std::vector<file_compilato> dati = dati_incorporati("Riva", "9_bis");
  std::reverse(dati.begin(), dati.end());
  file_dati_ricevuti f;
  for (const file_compilato& d : dati) EXPECT_EQ(f.aggiungi(d.nome, d.byte), std::nullopt);
  const decompilazione_data r = f.decompila();
  EXPECT_EQ(r.esito, esito_andata_ritorno::identico) << r.testo;
  ASSERT_EQ(r.copioni.size(), 2u);
  EXPECT_EQ(r.copioni[1].nome, "Riva_9_bis-.txt");
}

TEST(DecompilazioneInMemoria, FilesThatDoNotBelongAreRefused) {
  const std::vector<file_compilato> dati = dati_incorporati("Riva", "9");
  file_dati_ricevuti f;
  ASSERT_EQ(f.aggiungi(dati[1].nome, dati[1].byte), std::nullopt);  // Riva_9.sim
  const struct {
    const char* cosa;
    std::string nome;
    const char* dice;
  } casi[] = {
      {"no data file's name", "Riva_9.txt", "is no data file's name"},
      {"a folder in the name", "x/Riva_9.dat", "is no data file's name"},
      {"another train", "Riva_8.dat", "names another scenario than Riva, train 9"},
      {"another line", "Lago_linea.dat", "names another scenario"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.cosa);
    const std::optional<std::string> errore = f.aggiungi(c.nome, dati[2].byte);
    ASSERT_TRUE(errore);
    EXPECT_NE(errore->find(c.dice), std::string::npos) << *errore;
  }
  // What was refused was not taken: the route is still missing.
  const decompilazione_data r = f.decompila();
  EXPECT_EQ(r.esito, esito_andata_ritorno::diverso);
  EXPECT_NE(r.testo.find("Riva_9.dat: missing"), std::string::npos) << r.testo;
  EXPECT_TRUE(r.copioni.empty());
  ASSERT_EQ(f.aggiungi(dati[2].nome, dati[2].byte), std::nullopt);
  EXPECT_EQ(f.decompila().esito, esito_andata_ritorno::identico);
}

TEST(DecompilazioneInMemoria, AFileOffItsLayoutIsTold) {
  const std::vector<file_compilato> dati = dati_incorporati("Riva", "9");
  file_dati_ricevuti f;
  for (const file_compilato& d : dati)
    ASSERT_EQ(f.aggiungi(d.nome, d.nome.ends_with(".sim") ? d.byte.substr(0, 7) : d.byte),
              std::nullopt);
  const decompilazione_data r = f.decompila();
  EXPECT_EQ(r.esito, esito_andata_ritorno::illeggibile);
  EXPECT_TRUE(r.testo.starts_with("compattatore-cli: Riva_9.sim: cannot decode: ")) << r.testo;
  EXPECT_TRUE(r.copioni.empty());
}

}  // namespace
}  // namespace compattatore
