// Where a run works as its build chose: a package build always in the current
// folder, whatever the program's folder would take; any other beside itself.

#include "files/cartella_di_lavoro.h"

#include <gtest/gtest.h>

#include <vector>

namespace compattatore {
namespace {

namespace fs = std::filesystem;

TEST(CartellaDiLavoro, APackageBuildWorksInTheCurrentFolderWhateverEitherFolderTakes) {
  const fs::path programma = "/usr/bin", corrente = "/root/work";
  struct caso {
    bool programma_rifiuta, corrente_rifiuta;
    fs::path corrente, attesa;
  } casi[] = {
      {false, false, corrente, corrente},  // run as root: /usr/bin would take files
      {true, false, corrente, corrente},   // run as a user
      {false, true, corrente, corrente},   // the failure names the folder the user was in
      {true, true, "/", "/"},              //
      {false, false, "", "."},             // the current folder is gone
  };
  for (const caso& c : casi) {
    std::vector<fs::path> chieste;
    const fs::path scelta = cartella_di_lavoro(
        luogo_lavoro::cartella_corrente, programma, c.corrente, [&](const fs::path& cartella) {
          chieste.push_back(cartella);
          return cartella == programma ? c.programma_rifiuta : c.corrente_rifiuta;
        });
    EXPECT_EQ(scelta, c.attesa) << c.programma_rifiuta << c.corrente_rifiuta << c.corrente;
    // Nothing is tried in the program's folder, not even whether it takes files.
    EXPECT_TRUE(chieste.empty());
  }
}

TEST(CartellaDiLavoro, AnyOtherBuildWorksBesideItselfWhenItsFolderTakesFiles) {
  const fs::path programma = "/opt/compattatore", corrente = "/home/user/work";
  for (const bool programma_rifiuta : {false, true}) {
    const fs::path scelta = cartella_di_lavoro(
        luogo_lavoro::accanto_al_programma, programma, corrente,
        [&](const fs::path& cartella) { return cartella == programma && programma_rifiuta; });
    EXPECT_EQ(scelta, programma_rifiuta ? corrente : programma);
  }
}

}  // namespace
}  // namespace compattatore
