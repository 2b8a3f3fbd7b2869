// Where a run of the program writes: its own folder when files can be
// written there, else the current folder.

#include "files/cartella_uscita.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "app/programma/form1.h"
#include "files/file_sicuro.h"
#include "tests/cartella_temporanea.h"
#include "tests/piattaforma_prova.h"
#include "tests/processo_utente.h"

namespace compattatore {
namespace {

namespace fs = std::filesystem;

TEST(CartellaUscita, TheProgramsFolderUnlessItRefusesFilesThenTheCurrentOne) {
  const fs::path programma = "/opt/prog", corrente = "/home/user/work";
  struct caso {
    bool programma_rifiuta, corrente_rifiuta;
    fs::path corrente, attesa;
  } casi[] = {
      {false, false, corrente, programma},  // the usual run: nothing changes
      {false, true, corrente, programma},   //
      {true, false, corrente, corrente},    // an installed program
      {true, true, corrente, programma},    // the failure is told for its own folder
      {true, false, "", programma},         // the current folder is unknown
  };
  for (const caso& c : casi) {
    std::vector<fs::path> chieste;
    const auto scelta = cartella_uscita(programma, c.corrente, [&](const fs::path& cartella) {
      chieste.push_back(cartella);
      return cartella == programma ? c.programma_rifiuta : c.corrente_rifiuta;
    });
    EXPECT_EQ(scelta, c.attesa) << c.programma_rifiuta << c.corrente_rifiuta << c.corrente;
    EXPECT_EQ(chieste.front(), programma);
    // The current folder is only looked at when the program's cannot serve.
    if (!c.programma_rifiuta) {
      EXPECT_EQ(chieste.size(), 1u);
    }
    EXPECT_EQ(std::count(chieste.begin(), chieste.end(), fs::path()), 0);
  }
}

TEST(CartellaScrivibile, AFolderWhereAFileCanBeCreatedAndNothingElse) {
  cartella_temporanea cartella;
  std::ofstream(cartella.percorso() / "file") << "x";
  // Only an existing folder refuses files; a missing one is a fault the run
  // reports when it writes.
  struct caso {
    fs::path cartella;
    bool scrivibile, rifiuta;
  } casi[] = {
      {cartella.percorso(), true, false},
      {cartella.percorso() / "missing", false, false},
      {cartella.percorso() / "file", false, false},
#ifdef __linux__
      // A folder no process may create files in, root included.
      {"/proc", false, true},
#endif
  };
  for (const caso& c : casi) {
    EXPECT_EQ(cartella_scrivibile(c.cartella), c.scrivibile) << c.cartella;
    EXPECT_EQ(rifiuta_file(c.cartella), c.rifiuta) << c.cartella;
  }
  // The trial file is gone again.
  EXPECT_EQ(cartella.elenco(), "file");
}

#ifndef _WIN32

// A folder the child process may enter, and either write in or only read.
fs::path sottocartella(const cartella_temporanea& base, const char* nome, fs::perms permessi) {
  fs::permissions(base.percorso(), fs::perms::owner_all | fs::perms::group_exec |
                                       fs::perms::group_read | fs::perms::others_exec |
                                       fs::perms::others_read);
  const fs::path cartella = base.percorso() / nome;
  fs::create_directory(cartella);
  fs::permissions(cartella, permessi);
  return cartella;
}

constexpr fs::perms sola_lettura = fs::perms::owner_read | fs::perms::owner_exec |
                                   fs::perms::group_read | fs::perms::group_exec |
                                   fs::perms::others_read | fs::perms::others_exec;

TEST(CartellaScrivibile, AReadOnlyFolderIsNotWritableForAnOrdinaryUser) {
  cartella_temporanea base;
  const fs::path sola = sottocartella(base, "read-only", sola_lettura);
  const fs::path aperta = sottocartella(base, "open", fs::perms::all);
  auto esito = [](const fs::path& cartella) {
    return in_processo_utente(
        [&] { return (cartella_scrivibile(cartella) ? 1 : 0) + (rifiuta_file(cartella) ? 2 : 0); });
  };
  EXPECT_EQ(esito(sola), 2);
  EXPECT_EQ(esito(aperta), 1);
}

TEST(CartellaUscita, AProgramInAReadOnlyFolderWritesItsFilesIntoTheCurrentFolder) {
  // The files of a run where the program's folder can be written.
  cartella_temporanea solita;
  {
    piattaforma_prova piattaforma(solita.percorso());
    Form1 form(piattaforma);
    EXPECT_THROW(form.Form_Load(), fine_programma);
  }

  cartella_temporanea base;
  const fs::path programma = sottocartella(base, "bin", sola_lettura);
  const fs::path corrente = sottocartella(base, "work", fs::perms::all);
  const int stato = in_processo_utente([&] {
    fs::current_path(corrente);
    piattaforma_prova piattaforma(programma);
    Form1 form(piattaforma);
    try {
      form.Form_Load();
    } catch (const fine_programma& fine) {
      return fine.stato_uscita;
    }
    return 99;
  });
  EXPECT_EQ(stato, 0);
  EXPECT_TRUE(fs::is_empty(programma));
  // The same six files, byte for byte, and the scripts gone.
  std::vector<std::string> nomi;
  for (const auto& voce : fs::directory_iterator(solita.percorso())) {
    const std::string nome = voce.path().filename().string();
    nomi.push_back(nome);
    EXPECT_TRUE(leggi_file(corrente / nome) == leggi_file(voce.path())) << nome;
  }
  EXPECT_EQ(nomi.size(), 6u);
  EXPECT_EQ(static_cast<std::size_t>(std::distance(fs::directory_iterator(corrente), {})), 6u);
}

#endif

}  // namespace
}  // namespace compattatore
