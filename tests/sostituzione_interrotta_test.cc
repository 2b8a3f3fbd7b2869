// A set's replacement ended halfway: killed at any step, interrupted by a
// signal, or met by a second run in the same folder. The folder must always
// come back to one whole set, earlier or new, with no temporary file.

#ifndef _WIN32

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "files/file_sicuro.h"
#include "files/lucchetto_cartella.h"
#include "tests/cartella_temporanea.h"
#include "tests/processo_utente.h"

namespace compattatore {
namespace {

constexpr int uscita_uccisa = 77;

// A set of three files of different sizes in a test folder.
struct insieme_interrotto {
  cartella_temporanea cartella;
  const std::vector<std::string> nomi = {"grande.dat", "medio.sim", "piccolo.dat"};

  std::filesystem::path file(const std::string& nome) const { return cartella.percorso() / nome; }
  // Each generation's content of a file: the sizes differ, so the set's
  // order of moves is not the order of the names.
  static std::string contenuto(const std::string& generazione, std::size_t i) {
    return std::string(100 * (3 - i), generazione.front()) + generazione;
  }
  std::vector<contenuto_file> generazione(const std::string& nome_generazione) const {
    std::vector<contenuto_file> contenuti;
    for (std::size_t i = 0; i < nomi.size(); ++i)
      contenuti.push_back({file(nomi[i]), [=](const scrivi_pezzo& scrivi) {
                             scrivi(contenuto(nome_generazione, i));
                           }});
    return contenuti;
  }
  // The generation the whole set is of, "none" when no file is there, or
  // "mixed".
  std::string stato() const {
    std::optional<std::string> trovata;
    std::size_t assenti = 0;
    for (std::size_t i = 0; i < nomi.size(); ++i) {
      const std::optional<std::string> testo = leggi_file(file(nomi[i]));
      if (!testo) {
        ++assenti;
        continue;
      }
      std::string generazione = "mixed";
      for (const char* g : {"earlier", "new", "other"})
        if (*testo == contenuto(g, i)) generazione = g;
      if (trovata && *trovata != generazione) return "mixed";
      trovata = generazione;
    }
    if (assenti == nomi.size()) return "none";
    return assenti == 0 ? *trovata : "mixed";
  }
};

// Replaces the set with the new generation in a child that ends itself
// after step `passo`; true when the child got that far.
bool uccidi_dopo(const insieme_interrotto& prova, int passo) {
  const fine_figlio fine = in_processo_figlio([&] {
    osserva_passi([passo](int n) {
      if (n == passo) ::_exit(uscita_uccisa);
    });
    sostituisci_insieme(prova.generazione("new"), "data file");
    return 0;
  });
  EXPECT_TRUE(fine.uscito) << "step " << passo;
  return fine.stato == uscita_uccisa;
}

TEST(SostituzioneInterrotta, AKillAtAnyStepIsFinishedOrUndoneByTheNextRun) {
  for (bool con_precedenti : {true, false}) {
    int passi = 0;
    for (int passo = 1;; ++passo) {
      SCOPED_TRACE(std::string(con_precedenti ? "over an earlier set" : "into an empty folder") +
                   ", killed after step " + std::to_string(passo));
      insieme_interrotto prova;
      if (con_precedenti) sostituisci_insieme(prova.generazione("earlier"), "data file");
      const std::string elenco = "grande.dat medio.sim piccolo.dat";
      if (!uccidi_dopo(prova, passo)) {
        EXPECT_EQ(prova.stato(), "new") << "a run that is not killed replaces the set";
        EXPECT_EQ(prova.cartella.elenco(), elenco);
        break;
      }
      ++passi;
      riprendi_cartella(prova.cartella.percorso());
      const std::string stato = prova.stato();
      EXPECT_TRUE(stato == "new" || stato == (con_precedenti ? "earlier" : "none")) << stato;
      EXPECT_EQ(prova.cartella.elenco(), stato == "none" ? "" : elenco) << "no temporary file";
    }
    // New files written, journal, three moves (and three kept earlier
    // files), the kept files and the journal removed.
    EXPECT_EQ(passi, con_precedenti ? 12 : 6);
  }
}

TEST(SostituzioneInterrotta, TheNextReplacementFinishesTheKilledOneFirst) {
  for (int passo = 1; passo <= 12; ++passo) {
    insieme_interrotto prova;
    sostituisci_insieme(prova.generazione("earlier"), "data file");
    ASSERT_TRUE(uccidi_dopo(prova, passo));
    // Another file of the folder, replaced by a later run.
    sostituisci_file(prova.cartella.percorso() / "note.txt", "");
    const std::string stato = prova.stato();
    EXPECT_TRUE(stato == "new" || stato == "earlier") << stato << ", step " << passo;
    EXPECT_EQ(prova.cartella.elenco(), "grande.dat medio.sim note.txt piccolo.dat")
        << "step " << passo;
  }
}

TEST(SostituzioneInterrotta, AMoveThatCannotBeFinishedPutsTheEarlierSetBack) {
  insieme_interrotto prova;
  // Killed after the first move into an empty folder: the smallest file is
  // in place. A folder then takes the largest file's name.
  ASSERT_TRUE(uccidi_dopo(prova, 3));
  ASSERT_TRUE(std::filesystem::exists(prova.file("piccolo.dat")));
  std::filesystem::create_directory(prova.file("grande.dat"));
  riprendi_cartella(prova.cartella.percorso());
  EXPECT_EQ(prova.cartella.elenco(), "grande.dat") << "the moved file is taken away again";
}

TEST(SostituzioneInterrotta, AnInterruptionWaitsUntilTheSetIsWhole) {
  for (int segnale : {SIGINT, SIGTERM}) {
    for (int passo = 1; passo <= 12; ++passo) {
      insieme_interrotto prova;
      sostituisci_insieme(prova.generazione("earlier"), "data file");
      const fine_figlio fine = in_processo_figlio([&] {
        osserva_passi([&](int n) {
          if (n == passo) ::raise(segnale);
        });
        sostituisci_insieme(prova.generazione("new"), "data file");
        return 0;
      });
      EXPECT_FALSE(fine.uscito) << "the signal ends the process once the set is whole";
      EXPECT_EQ(fine.segnale, segnale);
      EXPECT_EQ(prova.stato(), "new") << "step " << passo;
      EXPECT_EQ(prova.cartella.elenco(), "grande.dat medio.sim piccolo.dat") << "step " << passo;
    }
  }
}

// Two runs in one folder: the second starts while the first is halfway
// through its moves.
struct due_corse {
  insieme_interrotto prova;
  int via[2];  // the first run tells the second to start

  due_corse() {
    sostituisci_insieme(prova.generazione("earlier"), "data file");
    EXPECT_EQ(::pipe(via), 0);
  }
  // Runs the first replacement here and the second in a child, started
  // after the first move; the first then dawdles before its other moves.
  fine_figlio corri(std::chrono::milliseconds attesa_seconda) {
    const pid_t figlio = ::fork();
    if (figlio == 0) {
      char c;
      if (::read(via[0], &c, 1) != 1) ::_exit(120);
      imposta_attesa_lucchetto(attesa_seconda);
      try {
        sostituisci_insieme(prova.generazione("other"), "data file");
      } catch (const errore_file& e) {
        ::_exit(std::string(e.what()).find("another run is replacing files in this folder") !=
                        std::string::npos
                    ? 3
                    : 4);
      }
      ::_exit(0);
    }
    osserva_passi([&](int n) {
      if (n != 3) return;
      EXPECT_EQ(::write(via[1], "x", 1), 1);
      std::this_thread::sleep_for(std::chrono::milliseconds(400));
    });
    sostituisci_insieme(prova.generazione("new"), "data file");
    osserva_passi(nullptr);
    int stato = 0;
    ::waitpid(figlio, &stato, 0);
    return {WIFEXITED(stato), WIFEXITED(stato) ? WEXITSTATUS(stato) : -1, 0};
  }
  ~due_corse() {
    ::close(via[0]);
    ::close(via[1]);
  }
};

TEST(SostituzioneInterrotta, ASecondRunWaitsForTheFirstAndReplacesTheWholeSet) {
  due_corse corse;
  const fine_figlio seconda = corse.corri(std::chrono::seconds(10));
  EXPECT_EQ(seconda.stato, 0);
  EXPECT_EQ(corse.prova.stato(), "other");
  EXPECT_EQ(corse.prova.cartella.elenco(), "grande.dat medio.sim piccolo.dat");
}

TEST(SostituzioneInterrotta, ASecondRunThatWaitsTooLongRefusesAndChangesNothing) {
  due_corse corse;
  const fine_figlio seconda = corse.corri(std::chrono::milliseconds(100));
  EXPECT_EQ(seconda.stato, 3) << "refused, naming the other run";
  EXPECT_EQ(corse.prova.stato(), "new");
  EXPECT_EQ(corse.prova.cartella.elenco(), "grande.dat medio.sim piccolo.dat");
}

}  // namespace
}  // namespace compattatore

#endif
