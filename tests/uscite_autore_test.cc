// What the authoring tool writes never takes the place of what it did not
// make: a scenario's two scripts are written both or neither, a symbolic
// link is not replaced, and a report is not written over its own inputs.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/comandi/riga_comando.h"
#include "files/file_sicuro.h"
#include "tests/cartella_temporanea.h"
#include "tests/esito_comando.h"
#include "tests/motivi_sistema.h"

namespace compattatore {
namespace {

// Names under which `scripts` writes the two built-in scripts; the fixture compiles them from s/
// by these names, so each test here depends on them.
const char* const linea = "Castoria_Belvento_linea.txt";
const char* const treno = "Castoria_Belvento_46183-.txt";

// Names in a folder, sorted.
std::string elenco(const std::filesystem::path& cartella) {
  std::vector<std::string> nomi;
  for (const auto& voce : std::filesystem::directory_iterator(cartella))
    nomi.push_back(voce.path().filename().string());
  // Sorting makes the listing independent of the directory iterator's order, so a test can compare
  // it with a fixed string of space-separated names.
  std::sort(nomi.begin(), nomi.end());
  std::string testo;
  for (const auto& nome : nomi) testo += (testo.empty() ? "" : " ") + nome;
  return testo;
}

// A folder with the built-in scripts in s/ and their data files in d/.
struct cartella_uscite {
  cartella_temporanea cartella;

  cartella_uscite() {
    // Each fixture starts from a fresh temporary folder: the scripts go into s/, and then they are
    // compiled into d/. Both steps must end with status 0, so a later failure belongs to the
    // command under test.
    EXPECT_EQ(cli({"scripts", "--out", "@/s"}).stato, 0);
    EXPECT_EQ(cli({"compile", "--line", "@/s/" + std::string(linea), "--train",
                   "@/s/" + std::string(treno), "--out", "@/d"})
                  .stato,
              0);
  }
  std::filesystem::path file(const std::string& nome) const { return cartella.percorso() / nome; }
  // "@/" in an argument stands for the folder.
  esito_comando cli(std::vector<std::string> argomenti) const {
    // Only a leading "@/" is replaced; the rest is appended unchanged, so "@/s/../s/x" keeps its
    // ".." for the command itself to resolve.
    for (std::string& a : argomenti)
      if (a.starts_with("@/")) a = file(a.substr(2)).string();
    return esegui_comando(esegui_riga_comando, argomenti);
  }
  std::string leggi(const std::string& nome) const {
    // A folder reads as "<folder>" and a missing or unreadable file as "-", so one comparison
    // tells a kept file from a replaced, removed or directory one.
    return std::filesystem::is_directory(file(nome)) ? "<folder>"
                                                     : leggi_file(file(nome)).value_or("-");
  }
};

TEST(UsciteAutore, ForcedScriptsAreWrittenBothOrNeither) {
  const std::vector<std::vector<std::string>> comandi = {
      {"scripts", "--out", "@/w", "--force"},
      {"decompile", "--data", "@/d", "--out", "@/w", "--force"},
  };
  // The write fails in one of two ways: a directory already holds the train script's name, or the
  // disk runs out on the second file.
  enum class guasto { cartella_al_posto, disco_pieno };
  for (const auto& comando : comandi) {
    for (guasto g : {guasto::cartella_al_posto, guasto::disco_pieno}) {
      SCOPED_TRACE(comando.front() + (g == guasto::disco_pieno ? ", disk full" : ", folder"));
      cartella_uscite prova;
      std::filesystem::create_directory(prova.file("w"));
      // With --force this author's file would be overwritten if the line script were written
      // before the train script failed.
      sostituisci_file(prova.file("w/" + std::string(linea)), "the author's line script");
      if (g == guasto::cartella_al_posto)
        std::filesystem::create_directory(prova.file("w/" + std::string(treno)));
      else
        sostituisci_file(prova.file("w/" + std::string(treno)), "the author's train script");
      // The train script is the second file written.
      if (g == guasto::disco_pieno) simula_disco_pieno(2);
      const esito_comando esito = prova.cli(comando);
      // The simulation is reset straight after the command, so the next iteration's fixture can
      // write its scripts and data normally.
      simula_disco_pieno(0);
      EXPECT_EQ(esito.stato, 2) << esito.errori;
      EXPECT_NE(esito.errori.find("no script was changed"), std::string::npos) << esito.errori;
      EXPECT_EQ(prova.leggi("w/" + std::string(linea)), "the author's line script");
      EXPECT_EQ(prova.leggi("w/" + std::string(treno)),
                g == guasto::cartella_al_posto ? "<folder>" : "the author's train script");
      // Exactly the two names remain in w/, so no partial or temporary file is left beside them.
      EXPECT_EQ(elenco(prova.file("w")), std::string(treno) + " " + linea);
    }
  }
}

#ifndef _WIN32
TEST(UsciteAutore, ASymbolicLinkAtAScriptsNameIsNeverReplaced) {
  // A link is refused both with and without --force.
  for (bool forza : {false, true}) {
    SCOPED_TRACE(forza ? "--force" : "without --force");
    cartella_uscite prova;
    std::filesystem::create_directory(prova.file("w"));
    const auto collegamento = prova.file("w/" + std::string(treno));
    // The link's target does not exist, so a write that followed the link would create
    // w/nowhere.txt, which is checked below.
    std::filesystem::create_symlink("nowhere.txt", collegamento);
    std::vector<std::string> comando = {"scripts", "--out", "@/w"};
    if (forza) comando.push_back("--force");
    const esito_comando esito = prova.cli(comando);
    EXPECT_EQ(esito.stato, 2);
    EXPECT_NE(esito.errori.find(collegamento.string()), std::string::npos) << esito.errori;
    EXPECT_TRUE(std::filesystem::is_symlink(collegamento));
    EXPECT_FALSE(std::filesystem::exists(prova.file("w/nowhere.txt")));
    // The line script is missing too, so the refusal comes before either script is written.
    EXPECT_FALSE(std::filesystem::exists(prova.file("w/" + std::string(linea))));
  }
}
#endif

TEST(UsciteAutore, AReportIsNotWrittenOverItsOwnInputs) {
  cartella_uscite prova;
  const std::string linea_s = "@/s/" + std::string(linea), treno_s = "@/s/" + std::string(treno);
  // The --out of each case is one of the report's inputs: a script named as given, a script
  // reached through "s/../s/", and two data files read from d/.
  struct caso {
    std::vector<std::string> comando;
    std::string ingresso;
  } casi[] = {
      {{"report", "--line", linea_s, "--train", treno_s, "--out", treno_s},
       "s/" + std::string(treno)},
      {{"report", "--line", linea_s, "--train", treno_s, "--out", "@/s/../s/" + std::string(linea)},
       "s/" + std::string(linea)},
      {{"report", "--data", "@/d", "--out", "@/d/Castoria_Belvento_46183.sim"},
       "d/Castoria_Belvento_46183.sim"},
      {{"report", "--data", "@/d", "--out", "@/d/Castoria_Belvento_linea.dat"},
       "d/Castoria_Belvento_linea.dat"},
  };
  for (const caso& c : casi) {
    SCOPED_TRACE(c.comando.back());
    // The input's content is taken before the run, so the check afterwards shows it unchanged.
    const std::string prima = prova.leggi(c.ingresso);
    const esito_comando esito = prova.cli(c.comando);
    EXPECT_EQ(esito.stato, 2);
    EXPECT_NE(esito.errori.find("one of the report's own inputs"), std::string::npos)
        << esito.errori;
    EXPECT_EQ(prova.leggi(c.ingresso), prima);
  }
  // Beside its inputs the page is written as ever.
  EXPECT_EQ(
      prova.cli({"report", "--line", linea_s, "--train", treno_s, "--out", "@/s/page.html"}).stato,
      0);
}

}  // namespace
}  // namespace compattatore
