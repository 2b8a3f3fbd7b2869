// Whole runs of the program in a test folder: the files it leaves, their
// replacement on a second run, the fatal notice and the end of the run.

#include <gtest/gtest.h>
#ifndef _WIN32
#include <signal.h>
#include <unistd.h>
#endif

#include <cstdint>

#include "app/programma/form1.h"
#include "app/programma/rapporto.h"
#include "app/servizi/compattazione.h"
#include "files/file_sicuro.h"
#include "files/nomi_file.h"
#include "tests/cartella_temporanea.h"
#include "tests/lettura_copioni.h"
#include "tests/motivi_sistema.h"
#include "tests/piattaforma_prova.h"
#include "tests/processo_utente.h"

namespace compattatore {
namespace {

// Six names, space-separated, as `elenco()` lists them after a complete built-in run; neither
// script name (Castoria_Belvento_linea.txt, Castoria_Belvento_46183-.txt) is among them, so a
// finished run is expected to leave no script behind.
const char* const sei_file =
    "Castoria_Belvento_46183.dat Castoria_Belvento_46183.sim "
    "Castoria_Belvento_46183_note.txt Castoria_Belvento_46183_rallentamenti.txt "
    "Castoria_Belvento_46183_scheda_treno.txt Castoria_Belvento_linea.dat";

// A file that cannot be read becomes "<missing>", which matches no expected content and has size
// 9, so a missing file fails both content and size checks instead of throwing.
std::string leggi(const cartella_temporanea& c, const char* nome) {
  return leggi_file(c.percorso() / nome).value_or("<missing>");
}

// A little-endian whole number of sizeof(T) bytes at the offset, read byte by byte.
template <typename T>
T a(const std::string& byte, std::size_t offset) {
  // The accumulator is 64 bits wide, so any T of up to eight bytes fits before the final cast
  // narrows it.
  std::uint64_t valore = 0;
  // `k-- > 0` runs k from sizeof(T)-1 down to 0, so the highest byte is shifted in first and ends
  // highest: for bytes 0x01 0x14 at the offset, k=1 gives 0x14 and k=0 gives 0x1401 = 5121. `at`
  // throws std::out_of_range if the field runs past the string's end.
  for (std::size_t k = sizeof(T); k-- > 0;)
    valore = (valore << 8) | static_cast<std::uint8_t>(byte.at(offset + k));
  // Narrowing to a signed T gives two's-complement values: 0xFFFE read as std::int16_t is -2.
  return static_cast<T>(valore);
}

// A complete built-in run through Form_Load in an empty folder, checking what the platform
// recorded and the exact sizes and chosen fields of the files the run leaves.
TEST(Esecuzione, BuiltInRunLeavesSixFiles) {
  cartella_temporanea cartella;
  piattaforma_prova piattaforma(cartella.percorso());
  Form1 form(piattaforma);
  // Form_Load does not return on this path: the run's end arrives as a thrown fine_programma, so
  // the throw is the expected outcome.
  EXPECT_THROW(form.Form_Load(), fine_programma);
  // One wait notice, no message and no report: the test platform keeps each kind of output in its
  // own list.
  EXPECT_EQ(piattaforma.attese, std::vector<std::string>{"Attendere"});
  EXPECT_TRUE(piattaforma.messaggi.empty());
  // The streamed message is evaluated only when the expectation fails, so `front()` is reached
  // only when the list holds a report.
  EXPECT_TRUE(piattaforma.rapporti.empty()) << piattaforma.rapporti.front();
  EXPECT_EQ(piattaforma.stati_uscita, std::vector<int>{0});
  EXPECT_EQ(cartella.elenco(), sei_file);

  // The note file exists but is empty; the other sizes are exact, so any change in what the
  // built-in scenario writes shows here.
  EXPECT_EQ(leggi(cartella, "Castoria_Belvento_linea.dat").size(), 1979964u);
  EXPECT_EQ(leggi(cartella, "Castoria_Belvento_46183_note.txt").size(), 0u);
  EXPECT_EQ(leggi(cartella, "Castoria_Belvento_46183_rallentamenti.txt").size(), 3283u);
  EXPECT_EQ(leggi(cartella, "Castoria_Belvento_46183_scheda_treno.txt").size(), 3733u);

  const std::string celle = leggi(cartella, "Castoria_Belvento_46183.dat");
  // ASSERT rather than EXPECT, since the reads below index into this string and a short file would
  // make `at` throw. 29715 is 1981 cells of 15 bytes, the same count the direct runs below expect.
  ASSERT_EQ(celle.size(), 29715u);
  // Cells are 15 bytes with a one-byte type first, so offset 15+1 is valore1 of the second cell
  // and 15+3 its valore2.
  EXPECT_EQ(a<std::int16_t>(celle, 15 + 1), 5121);
  EXPECT_EQ(a<std::int16_t>(celle, 15 + 3), 2366);

  const std::string voci = leggi(cartella, "Castoria_Belvento_46183.sim");
  // Row 0 of the item file is 34 zero bytes.
  EXPECT_EQ(voci.substr(0, 34), std::string(34, '\0'));
  // Row 85 follows 85 rows whose texts the store knows.
  std::size_t offset = 0;
  // Each row takes 34 fixed bytes plus its text, so summing rows 0 to 84 from the in-memory store
  // gives where row 85 starts; this holds only if the store's texts are the ones written.
  for (int r = 0; r < 85; ++r)
    offset += 34 + form.dati.voci[static_cast<std::size_t>(r)].testo.size();
  // Row 85's text length sits 14 bytes into the row and its text starts at 16.
  EXPECT_EQ(a<std::uint16_t>(voci, offset + 14), 17);
  EXPECT_EQ(voci.substr(offset + 16, 17), "Castoria_Belvento");
  // With a 17-byte text the later fields move by 17: intero1 at 16+17 = 33, valore_d at 30+17 =
  // 47.
  EXPECT_EQ(a<std::int16_t>(voci, offset + 33), 610);
  EXPECT_EQ(a<std::int32_t>(voci, offset + 47), 33290);
  // Row 85 ends at 34+17 = 51, so offset+51 starts row 86 and +16 more reaches its text.
  EXPECT_EQ(voci.substr(offset + 51 + 16, 5), "46183");
}

// Two runs in one folder; the second must leave the same names holding the same bytes as the
// first.
TEST(Esecuzione, SecondRunReplacesEveryFileWithTheSameBytes) {
  cartella_temporanea cartella;
  std::vector<std::string> prima;
  for (int corsa = 0; corsa < 2; ++corsa) {
    // A new platform and form on each pass, while the folder and its files carry over.
    piattaforma_prova piattaforma(cartella.percorso());
    Form1 form(piattaforma);
    // The 40000 bytes are longer than the new .dat (29715 bytes) and the empty note file, so a
    // write that did not truncate would leave 'z' bytes after the new content.
    if (corsa == 1) {
      // Longer leftovers of another run must leave no trailing bytes.
      for (const char* nome : {"Castoria_Belvento_46183_note.txt", "Castoria_Belvento_46183.dat"})
        sostituisci_file(cartella.percorso() / nome, std::string(40000, 'z'));
    }
    EXPECT_THROW(form.Form_Load(), fine_programma);
    std::vector<std::string> contenuti;
    // Each entry becomes "name=content", so an extra file, a missing one or a changed byte all
    // make the lists differ.
    for (const auto& voce : std::filesystem::directory_iterator(cartella.percorso()))
      contenuti.push_back(voce.path().filename().string() + "=" +
                          leggi_file(voce.path()).value_or(""));
    // directory_iterator's order is unspecified; sorting makes the two passes comparable.
    std::sort(contenuti.begin(), contenuti.end());
    if (corsa == 0)
      prima = contenuti;
    else
      EXPECT_TRUE(contenuti == prima) << "a second run gives byte-identical files";
  }
  EXPECT_EQ(cartella.elenco(), sei_file);
}

// A folder holding the scripts of a scenario and data files of an earlier
// run; the driver is then run directly.
struct corsa_diretta {
  // Members are built in declaration order: the folder first, then the platform on its path, then
  // the form on the platform; reordering them would hand an unbuilt object to the next one.
  cartella_temporanea cartella;
  piattaforma_prova piattaforma{cartella.percorso()};
  Form1 form{piattaforma};

  // Lays out a folder as an earlier run and a scenario would leave it: each of the three data
  // files holds "earlier" and the scripts are written from the given texts; a `linea` of
  // std::nullopt leaves the line script absent.
  corsa_diretta(const std::optional<std::string>& linea, const std::string& treno) {
    // The names are set on the store by hand and must agree with the hard-coded script and data
    // file names used below.
    form.dati.nome_linea = "Castoria_Belvento";
    form.dati.numero_treno = "46183";
    // Seeding "earlier" lets each test tell a data file the driver rewrote from one it left alone.
    for (const char* file : {tracciato, voci, percorso})
      sostituisci_file(cartella.percorso() / file, "earlier");
    if (linea) sostituisci_file(cartella.percorso() / "Castoria_Belvento_linea.txt", *linea);
    sostituisci_file(cartella.percorso() / "Castoria_Belvento_46183-.txt", treno);
  }
  // Same fallback as `leggi`: an unreadable file reads as "<missing>".
  std::string dati(const char* file) {
    return leggi_file(cartella.percorso() / file).value_or("<missing>");
  }
  static constexpr const char* tracciato = "Castoria_Belvento_linea.dat";
  static constexpr const char* voci = "Castoria_Belvento_46183.sim";
  static constexpr const char* percorso = "Castoria_Belvento_46183.dat";
};

// With argument 0 the driver leaves the track plan file as it was but still writes the route file
// in full: 15 × 1981 = 29715 bytes, as in the built-in run.
TEST(Esecuzione, WithoutTrackPlanTheEarlierPlanStays) {
  corsa_diretta corsa(copione_linea(), copione_treno());
  corsa.form.memorizza_percorso(0);
  EXPECT_EQ(corsa.dati(corsa.tracciato), "earlier");
  EXPECT_EQ(corsa.dati(corsa.percorso).size(), 15u * 1981);
}

// Each train script carries a signal row that raises a fatal notice; the run must stop with status
// 1, show exactly that notice and change no data file.
TEST(Esecuzione, FatalNoticeWritesNoDataFile) {
  struct caso {
    const char* treno;
    const char* messaggio;
  } casi[] = {
      {"segnale, 0, 2, 4,1,0,0,0,0,0,0,0\r\n", " Errore n. 1250"},
      // A signal whose first value is 0 but the second is not.
      {"segnale, 0, 2, 0,1,0,0,0,0,0,0,0\r\n", " Errore n. 1251"},
  };
  for (const caso& c : casi) {
    // A fresh folder per case, so each one starts again from three "earlier" files.
    corsa_diretta corsa(copione_linea(), copione_treno(c.treno));
    EXPECT_THROW(corsa.form.memorizza_percorso(1), fine_programma) << c.treno;
    EXPECT_EQ(corsa.piattaforma.stati_uscita, std::vector<int>{1});
    // The notice is the only message, and its text begins with a space.
    EXPECT_EQ(corsa.piattaforma.messaggi, std::vector<std::string>{c.messaggio});
    for (const char* file : {corsa.tracciato, corsa.voci, corsa.percorso})
      EXPECT_EQ(corsa.dati(file), "earlier") << c.treno;
  }
}

// A refused station row sets error code 8, yet memorizza_percorso returns normally and the route
// file is still written in full; the failure is carried by the code, not by a throw.
TEST(Esecuzione, RefusedRowStillWritesTheDataFilesButFailsTheRun) {
  corsa_diretta corsa(copione_linea(), copione_treno("stazione, 1825, 12, 300\r\n"));
  corsa.form.memorizza_percorso(1);
  EXPECT_EQ(corsa.form.dati.codice_errore, 8);
  EXPECT_EQ(corsa.dati(corsa.percorso).size(), 15u * 1981);
}

// concludi_corsa turns the last registered status into at most one report and returns the exit
// status: 0 for the first call, with data ready and nothing registered, and 1 for each later call
// here.
TEST(Esecuzione, EndOfRunReportsTheLastStatus) {
  cartella_temporanea cartella;
  piattaforma_prova piattaforma(cartella.percorso());
  scenario s;
  s.nome_linea = "L";
  s.numero_treno = "9";
  esito_compattazione scritti;
  scritti.dati_pronti = true;
  EXPECT_EQ(concludi_corsa(s, scritti, piattaforma), 0);
  EXPECT_TRUE(piattaforma.rapporti.empty());

  // Two statuses are registered; only the last, 2, appears in the first report, without a position
  // since none was given for it.
  scritti.stati.registra(s, 15, 98901);
  scritti.stati.registra(s, 2);
  EXPECT_EQ(concludi_corsa(s, scritti, piattaforma), 1);
  // The copy keeps both earlier registrations, and the new status 25 becomes the last.
  esito_compattazione non_scritti = scritti;
  non_scritti.dati_pronti = false;
  non_scritti.stati.registra(s, 25);
  // luogo_ultimo gives a reference to the last status's place, so this dettaglio is appended to
  // the report after the status text.
  non_scritti.stati.luogo_ultimo().dettaglio = "the train script is missing";
  EXPECT_EQ(concludi_corsa(s, non_scritti, piattaforma), 1);
  scenario vuoto;
  // An empty scenario with a default esito is reported as having no route cells, with no status
  // attached.
  EXPECT_EQ(concludi_corsa(vuoto, esito_compattazione{}, piattaforma), 1);
  scritti.stati.registra(s, 22, 5500);
  // Replacing the whole place gives the report a file:row:column prefix, "L_9-.txt:4:1:", and the
  // row's text on a second, indented line.
  scritti.stati.luogo_ultimo() = {"L_9-.txt", 4, 1, "stazione, 5500, 12, 300", ""};
  EXPECT_EQ(concludi_corsa(s, scritti, piattaforma), 1);
  // Reports accumulate in call order, one for each call that returned 1; the call that returned 0
  // added none.
  EXPECT_EQ(piattaforma.rapporti,
            (std::vector<std::string>{
                "L_9-.txt: error: a kilometric reference's position or chainage is not a "
                "multiple of 50 (status 2)",
                "no data file written: L_9-.txt: error: the script could not be read: the train "
                "script is missing (status 25)",
                "no data file written: no route cells",
                "L_9-.txt:4:1: error: the station area starts less than 350 m after the end of "
                "the previous station's area (status 22, position 5500 m)\n"
                "    stazione, 5500, 12, 300"}));
}

// Without the line script the driver sets error code 101 and returns normally, and every data file
// keeps its "earlier" content.
TEST(Esecuzione, MissingLineScriptWritesNoDataFile) {
  corsa_diretta corsa(std::nullopt, copione_treno());
  corsa.form.memorizza_percorso(1);
  EXPECT_EQ(corsa.form.dati.codice_errore, 101);
  for (const char* file : {corsa.tracciato, corsa.voci, corsa.percorso})
    EXPECT_EQ(corsa.dati(file), "earlier");
}

// A folder stands at the train script's name; compatta_nella_cartella sets code 25, the status the
// end-of-run report words as a script that could not be read.
TEST(Esecuzione, TrainScriptThatIsAFolderTakesTheErrorExitAndStays) {
  cartella_temporanea cartella;
  scenario s;
  s.nome_linea = "Linea";
  s.numero_treno = "7";
  sostituisci_file(cartella.percorso() / "Linea_linea.txt", copione_linea());
  std::filesystem::create_directory(cartella.percorso() / "Linea_7-.txt");
  compatta_nella_cartella(s, 1, cartella.percorso());
  EXPECT_EQ(s.codice_errore, 25);
  // Afterwards the folder and the three data files are listed but not Linea_linea.txt, so the line
  // script written above does not outlast the call.
  EXPECT_EQ(cartella.elenco(), "Linea_7-.txt Linea_7.dat Linea_7.sim Linea_linea.dat")
      << "the folder in its place is left alone";
}

// For each data file in turn, a folder takes its name while the other two hold "earlier"; the run
// must stop with status 2 and leave both of them untouched.
TEST(Esecuzione, ADataFileThatCannotBeReplacedLeavesTheEarlierSetWhole) {
  const char* dati[] = {"Castoria_Belvento_linea.dat", "Castoria_Belvento_46183.sim",
                        "Castoria_Belvento_46183.dat"};
  for (const char* occupato : dati) {
    cartella_temporanea cartella;
    for (const char* nome : dati) {
      // Comparing `const char*` pointers works here because `occupato` is taken from this same
      // array.
      if (nome != occupato) sostituisci_file(cartella.percorso() / nome, "earlier");
    }
    std::filesystem::create_directory(cartella.percorso() / occupato);
    piattaforma_prova piattaforma(cartella.percorso());
    Form1 form(piattaforma);
    EXPECT_THROW(form.Form_Load(), fine_programma);
    // Status 2 and exactly one report, naming the blocked path, the platform's reason text and
    // that no data file changed.
    EXPECT_EQ(piattaforma.stati_uscita, std::vector<int>{2}) << occupato;
    ASSERT_EQ(piattaforma.rapporti.size(), 1u) << occupato;
    EXPECT_EQ(piattaforma.rapporti[0],
              "cannot replace " + (cartella.percorso() / occupato).string() + ": " +
                  motivo_cartella_al_posto() + "; no data file was changed");
    for (const char* nome : dati) {
      if (nome == occupato) continue;
      EXPECT_EQ(leggi(cartella, nome), "earlier") << occupato;
    }
    // The six names still appear, the folder among them, and no other entry.
    EXPECT_EQ(cartella.elenco(), sei_file) << "no temporary file is left";
  }
}

// For each of the three data file writes, that write alone fails as on a full disk, and every time
// the earlier set must stay whole.
TEST(Esecuzione, AFullDiskWhileWritingAnyDataFileLeavesTheEarlierSetWhole) {
  // The scripts are read, not written, by the driver: the writes counted are
  // those of the three data files, one each.
  for (int scrittura = 1; scrittura <= 3; ++scrittura) {
    corsa_diretta corsa(copione_linea(), copione_treno());
    // simula_disco_pieno(n) makes the n-th counted write fail; 0, set right after the call, turns
    // it off again before the checks.
    simula_disco_pieno(scrittura);
    // The driver tells the failing file and ends the run with status 2.
    EXPECT_THROW(corsa.form.memorizza_percorso(1), fine_programma) << scrittura;
    simula_disco_pieno(0);
    EXPECT_EQ(corsa.piattaforma.stati_uscita, std::vector<int>{2});
    ASSERT_EQ(corsa.piattaforma.rapporti.size(), 1u);
    // Only part of the report is fixed here: that no data file was changed.
    EXPECT_NE(corsa.piattaforma.rapporti[0].find("no data file was changed"), std::string::npos)
        << corsa.piattaforma.rapporti[0];
    for (const char* file : {corsa.tracciato, corsa.voci, corsa.percorso})
      EXPECT_EQ(corsa.dati(file), "earlier") << scrittura;
    // Only the three data files remain: the scripts the fixture wrote are gone as well.
    EXPECT_EQ(corsa.cartella.elenco(),
              "Castoria_Belvento_46183.dat Castoria_Belvento_46183.sim Castoria_Belvento_linea.dat")
        << "no temporary file and no script is left, write " << scrittura;
  }
}

// A file already at a script's name, or on POSIX a symbolic link there, must stop the run with
// status 2 before anything is written, and stay as it was.
TEST(Esecuzione, AFileAtAScriptsNameIsNeitherReplacedNorDeleted) {
  struct caso {
    const char* nome;
    bool collegamento;  // a symbolic link leading nowhere, not a file
  } casi[] = {
      {"Castoria_Belvento_linea.txt", false},
      {"Castoria_Belvento_46183-.txt", false},
#ifndef _WIN32
      {"Castoria_Belvento_46183-.txt", true},
#endif
  };
  for (const caso& c : casi) {
    SCOPED_TRACE(std::string(c.nome) + (c.collegamento ? " (link)" : ""));
    cartella_temporanea cartella;
    const auto file = cartella.percorso() / c.nome;
    // The link's target does not exist, so the entry exists only as a link.
    if (c.collegamento)
      std::filesystem::create_symlink("nowhere.txt", file);
    else
      sostituisci_file(file, "an author's own script");
    piattaforma_prova piattaforma(cartella.percorso());
    Form1 form(piattaforma);
    EXPECT_THROW(form.Form_Load(), fine_programma);
    EXPECT_EQ(piattaforma.stati_uscita, std::vector<int>{2});
    ASSERT_EQ(piattaforma.rapporti.size(), 1u);
    // The report names the full path and says the file was there before the run.
    EXPECT_NE(piattaforma.rapporti[0].find("cannot write " + file.string() +
                                           ": a file of this name was there before the run"),
              std::string::npos)
        << piattaforma.rapporti[0];
    // The folder lists only the entry made above: nothing else was written.
    EXPECT_EQ(cartella.elenco(), c.nome) << "nothing is written";
    // The entry is checked by kind: still a link, or still a file with its own text.
    if (c.collegamento)
      EXPECT_TRUE(std::filesystem::is_symlink(file));
    else
      EXPECT_EQ(leggi(cartella, c.nome), "an author's own script");
  }
}

#ifndef _WIN32
// The built-in run in a folder holding an earlier run's data files, in a
// child process whose observer acts at step `passo` of the file services.
fine_figlio corsa_con_passo(const std::filesystem::path& cartella, int passo,
                            const std::function<void()>& al_passo) {
  // The body runs in a child process, so raising a signal or calling _exit ends only the child;
  // the returned fine_figlio tells whether it exited and with what status, or which signal ended
  // it.
  return in_processo_figlio([&] {
    // The observer is called with the number of each step of the file services; only step `passo`
    // triggers the action.
    osserva_passi([&](int n) {
      if (n == passo) al_passo();
    });
    piattaforma_prova piattaforma(cartella);
    Form1 form(piattaforma);
    try {
      form.Form_Load();
    } catch (const fine_programma& fine) {
      // The fine_programma's exit status becomes the child's, so 0 means the run reached its
      // normal end.
      return fine.stato_uscita;
    }
    // 120 marks a Form_Load that returned instead of throwing, a value no check below accepts.
    return 120;
  });
}

// Seeds the three data file names with "earlier", as a previous run would have left them.
void dati_precedenti(const cartella_temporanea& cartella) {
  for (const char* nome : {corsa_diretta::tracciato, corsa_diretta::voci, corsa_diretta::percorso})
    sostituisci_file(cartella.percorso() / nome, "earlier");
}

// "earlier", "new" or "mixed": the run the three data files are from.
std::string insieme_dati(const cartella_temporanea& cartella) {
  const std::string tracciato = leggi(cartella, corsa_diretta::tracciato);
  const std::string voci = leggi(cartella, corsa_diretta::voci);
  const std::string percorso = leggi(cartella, corsa_diretta::percorso);
  if (tracciato == "earlier" && voci == "earlier" && percorso == "earlier") return "earlier";
  // "new" is recognised by the built-in run's exact track plan and route file sizes plus an item
  // file no longer "earlier"; any other mix, including a file read as "<missing>", is "mixed".
  if (tracciato.size() == 1979964u && percorso.size() == 29715u && voci != "earlier") return "new";
  return "mixed";
}

// True when any entry's name begins with a dot.
bool nomi_nascosti(const cartella_temporanea& cartella) {
  for (const auto& voce : std::filesystem::directory_iterator(cartella.percorso()))
    if (voce.path().filename().string().starts_with(".")) return true;
  return false;
}

TEST(Esecuzione, AnInterruptionDuringTheRunLetsItEndWithItsFilesWhole) {
  // Steps from 1 upward, with a fresh folder each, until a step the run never reaches.
  for (int passo = 1; passo < 100; ++passo) {
    SCOPED_TRACE("SIGINT at step " + std::to_string(passo));
    cartella_temporanea cartella;
    dati_precedenti(cartella);
    const fine_figlio fine = corsa_con_passo(cartella.percorso(), passo, [] { ::raise(SIGINT); });
    // Having exited means the run finished before step `passo`, so it has fewer steps and must end
    // with status 0; the loop stops there.
    if (fine.uscito) {
      EXPECT_EQ(fine.stato, 0) << "the run has fewer steps, and ends as usual";
      break;
    }
    // Otherwise SIGINT must still end the child, but only once the run has left the six names and
    // the full new data set.
    EXPECT_EQ(fine.segnale, SIGINT);
    EXPECT_EQ(cartella.elenco(), sei_file) << "no script and no temporary file is left";
    EXPECT_EQ(insieme_dati(cartella), "new");
  }
}

// The child dies at once through _exit(77), which skips destructors and exit handlers; a second
// run in the same folder must then leave no dot-named entry and never a mix of earlier and new
// data files.
TEST(Esecuzione, AKilledRunLeavesNothingTheNextRunDoesNotMakeWhole) {
  int uccise = 0;
  for (int passo = 1; passo < 100; ++passo) {
    SCOPED_TRACE("killed after step " + std::to_string(passo));
    cartella_temporanea cartella;
    dati_precedenti(cartella);
    const fine_figlio fine = corsa_con_passo(cartella.percorso(), passo, [] { ::_exit(77); });
    // Any status but 77 means step `passo` was never reached.
    if (fine.stato != 77) {
      EXPECT_EQ(fine.stato, 0) << "the run has fewer steps, and ends as usual";
      break;
    }
    ++uccise;
    piattaforma_prova piattaforma(cartella.percorso());
    Form1 form(piattaforma);
    // The second run, in this process and in the same folder.
    EXPECT_THROW(form.Form_Load(), fine_programma);
    EXPECT_FALSE(nomi_nascosti(cartella)) << cartella.elenco();
    const std::string insieme = insieme_dati(cartella);
    EXPECT_NE(insieme, "mixed") << cartella.elenco();
    // The killed run's scripts are files the next run did not make: it
    // refuses, naming them, and keeps the data set it made whole.
    const bool copioni_rimasti =
        std::filesystem::exists(cartella.percorso() / "Castoria_Belvento_linea.txt") ||
        std::filesystem::exists(cartella.percorso() / "Castoria_Belvento_46183-.txt");
    // Script files left by the killed run make the second run stop with status 2; otherwise it
    // ends with 0 and the usual six names.
    EXPECT_EQ(piattaforma.stati_uscita, std::vector<int>{copioni_rimasti ? 2 : 0});
    if (!copioni_rimasti) {
      EXPECT_EQ(cartella.elenco(), sei_file);
    }
  }
  // More than ten killed steps, so the loop really stopped the run at points inside it.
  EXPECT_GT(uccise, 10);
}
#endif

// The platform points at a folder that does not exist, so writing fails: the run ends with status
// 2 and one report naming the line script and the platform's reason for a missing folder.
TEST(Esecuzione, AFileThatCannotBeWrittenStopsTheRunAndNamesIt) {
  cartella_temporanea cartella;
  piattaforma_prova piattaforma(cartella.percorso() / "missing-folder");
  Form1 form(piattaforma);
  EXPECT_THROW(form.Form_Load(), fine_programma);
  EXPECT_EQ(piattaforma.stati_uscita, std::vector<int>{2});
  ASSERT_EQ(piattaforma.rapporti.size(), 1u);
  EXPECT_NE(piattaforma.rapporti[0].find("Castoria_Belvento_linea.txt"), std::string::npos)
      << piattaforma.rapporti[0];
  EXPECT_NE(piattaforma.rapporti[0].find(motivo_cartella_mancante()), std::string::npos);
  // The missing folder is not created, and the test folder stays empty.
  EXPECT_EQ(cartella.elenco(), "");
}

}  // namespace
}  // namespace compattatore
