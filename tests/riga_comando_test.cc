// The authoring tool: compiling an author's scripts, the diagnostics that
// name the refused row, and the errors of its command line.

#include "app/comandi/riga_comando.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "app/programma/form1.h"
#include "files/file_sicuro.h"
#include "store/stato.h"
#include "tests/cartella_temporanea.h"
#include "tests/esito_comando.h"
#include "tests/lettura_copioni.h"
#include "tests/piattaforma_prova.h"

namespace compattatore {
namespace {

using esito_cli = esito_comando;

// Every test goes through this wrapper, so the exit status, standard output and error text of one
// run come back together in `stato`, `uscita` and `errori`.
esito_cli cli(const std::vector<std::string>& argomenti) {
  return esegui_comando(esegui_riga_comando, argomenti);
}

// Compiles the two texts as line.txt and train.txt in a fresh folder.
struct compilazione {
  // Declared before `esito` so that the folder already exists when the constructor body writes the
  // scripts into it and runs the command.
  cartella_temporanea cartella;
  esito_cli esito;

  // Writes both scripts, then runs `compile` with `--out` set to the folder's own "out". Any extra
  // options are appended after the required ones, so a test such as NamesAndTrackPlanOptions adds
  // only its flags.
  compilazione(const std::string& linea, const std::string& treno,
               std::vector<std::string> altre = {}) {
    sostituisci_file(file("line.txt"), linea);
    sostituisci_file(file("train.txt"), treno);
    std::vector<std::string> argomenti = {"compile",         "--line", file("line.txt"), "--train",
                                          file("train.txt"), "--out",  file("out")};
    argomenti.insert(argomenti.end(), altre.begin(), altre.end());
    esito = cli(argomenti);
  }
  // Joins a name to the folder. It also builds the expected diagnostic prefix in
  // EveryStatusNamesItsRow: for "line.txt:2:24" it gives the folder path, then "/line.txt:2:24",
  // as the tool reports it.
  std::string file(const std::string& nome) const { return (cartella.percorso() / nome).string(); }
};

// First runs the program itself in its own folder, so that it writes its data files. Then it
// compiles the built-in scripts that `scripts` writes, and requires the two sets of files to
// match.
TEST(RigaComando, CompilesTheBuiltInScriptsToTheProgramsOwnBytes) {
  cartella_temporanea programma;
  piattaforma_prova piattaforma(programma.percorso());
  Form1 form(piattaforma);
  // Form_Load ends by throwing `fine_programma`. The platform records the exit status, which must
  // be the single value 0.
  EXPECT_THROW(form.Form_Load(), fine_programma);
  ASSERT_EQ(piattaforma.stati_uscita, std::vector<int>{0});

  cartella_temporanea autore;
  esito_cli copioni = cli({"scripts", "--out", (autore.percorso() / "start").string()});
  ASSERT_EQ(copioni.stato, 0) << copioni.errori;
  const auto start = autore.percorso() / "start";
  const std::string linea = (start / "Castoria_Belvento_linea.txt").string();
  const std::string treno = (start / "Castoria_Belvento_46183-.txt").string();
  // The line script's text is kept, to prove afterwards that `compile` did not rewrite it.
  const std::string prima_linea = *leggi_file(linea);
  esito_cli esito = cli({"compile", "--line", linea, "--train", treno, "--out",
                         (autore.percorso() / "out").string()});
  ASSERT_EQ(esito.stato, 0) << esito.errori;
  EXPECT_EQ(esito.errori, "");
  EXPECT_NE(esito.uscita.find("compiled: 1981 cells, 30 stations, 48 signals; wrote "),
            std::string::npos)
      << esito.uscita;
  // Each of the three data files is compared whole against the file the program wrote under the
  // same name.
  for (const char* nome : {"Castoria_Belvento_linea.dat", "Castoria_Belvento_46183.sim",
                           "Castoria_Belvento_46183.dat"})
    EXPECT_TRUE(leggi_file(autore.percorso() / "out" / nome) ==
                leggi_file(programma.percorso() / nome))
        << nome;
  EXPECT_EQ(*leggi_file(linea), prima_linea) << "the author's script is left as it was";
  EXPECT_TRUE(std::filesystem::exists(treno));
}

// Builds one station row ending in CRLF. Its type defaults to 12 and its length to 300. "stazione,
// " is 10 characters, so the position sits in column 11 and the length in column 21 for a 4-digit
// position. That is why stazione(1825) is reported at ":2:11" and stazione(2000, 12, 350) at
// ":2:21".
std::string stazione(int posizione, int tipo = 12, int lunghezza = 300) {
  return "stazione, " + std::to_string(posizione) + ", " + std::to_string(tipo) + ", " +
         std::to_string(lunghezza) + ", 0,0,0, 1,1,0,4,1,1, 60, 7,5,0, BORGO\r\n";
}

// Builds one signal row. "segnale, " is 9 characters, so a position error is reported at column
// 10, as in the status 16 case "train.txt:3:10".
std::string segnale(int posizione) {
  return "segnale, " + std::to_string(posizione) + ", 2, 4,1,0,0,0,0,0,0,0\r\n";
}

// Each case must fail with exit status 1 and exactly one diagnostic. That diagnostic reads
// "file[:line:column]: error:" followed by the meaning of the status and "(status N".
TEST(RigaComando, EveryStatusNamesItsRow) {
  const std::string linea = copione_linea();  // its feature rows start on line 4
  std::string settantanove;
  for (int n = 0; n < 79; ++n) settantanove += stazione(n * 1000, 26);
  struct caso {
    // The status the compactor is expected to report for the case.
    int stato;
    // The two script texts the case compiles.
    std::string linea, treno;
    const char* dove;  // file[:line:column] as reported
  } casi[] = {
      {102, righe({"lunghezza percorso, 92000"}), copione_treno_percorribile(), "line.txt"},
      {1, copione_linea("", 2000000), copione_treno_percorribile(), "line.txt:2:24"},
      {1, righe({"[generale]", "sfondo uno, 1", "[fine]"}), copione_treno_percorribile(), "line.txt"},
      {3, copione_linea("", 92000, "ripetizione segnali 4, 60120, 90000\r\n"), copione_treno_percorribile(),
       "line.txt:3:24"},
      {4, copione_linea("", 92000, "ripetizione segnali 4, 60100, 90025\r\n"), copione_treno_percorribile(),
       "line.txt:3:31"},
      {5, copione_linea("", 92000, "ripetizione segnali, 60100, 90000\r\n"), copione_treno_percorribile(),
       "line.txt:3:1"},
      {103, copione_linea("curvad7, 550, 100\r\n"), copione_treno_percorribile(), "line.txt:4:1"},
      {15, copione_linea("pendenza, 0, 0\r\npendenza, 98901, 2\r\n"), copione_treno_percorribile(),
       "line.txt:5:11"},
      {21, copione_linea("indicatori_vmax, 500, 75,,,,,,,\r\nindicatori_vmax, 510, 75,,,,,,,\r\n"),
       copione_treno_percorribile(), "line.txt:5:18"},
      {6, copione_linea("indicatori_vmax, 500, 75,,,,,,,\r\n  cartello indicatore, 510, X\r\n"),
       copione_treno_percorribile(), "line.txt:5:24"},
      {25, copione_linea("pendenza, 12x, 3\r\n"), copione_treno_percorribile(), "line.txt:4:11"},
      {2, copione_linea("", 92000, "progressiva chilometrica due, 30000, 1030, 0\r\n"),
       copione_treno_percorribile(), "line.txt:3:1"},
      {15, linea, copione_treno_percorribile("velocita, 0, 80\r\nvelocita, 98901, 90\r\n"), "train.txt:3:11"},
      {25, linea, copione_treno_percorribile("sabbia, 40000\r\n"), "train.txt:2:9"},
      {25, linea, righe({"[generale]", "aderenza, 100"}), "train.txt:2:1"},
      {8, linea, copione_treno_percorribile(stazione(1825)), "train.txt:2:11"},
      {9, linea, copione_treno_percorribile(stazione(2000, 12, 350)), "train.txt:2:21"},
      {22, linea, copione_treno_percorribile(stazione(0) + stazione(600)), "train.txt:3:11"},
      {24, linea, copione_treno_percorribile(stazione(0, 12, 200)), "train.txt:2:11"},
      {10, linea, copione_treno_percorribile(settantanove), "train.txt:80:1"},
      {16, linea, copione_treno_percorribile(segnale(5000) + segnale(5010)), "train.txt:3:10"},
      {17, linea, copione_treno_percorribile(segnale(5000) + "rallentamento, 6200, 60, 500, 0, 0, 0\r\n"),
       "train.txt:3:16"},
      {18, linea, copione_treno_percorribile(segnale(5000) + "rallentamento, 5000, 60, 500, 0, 0, 0\r\n"),
       "train.txt:3:16"},
      {19, linea, copione_treno_percorribile(segnale(5000) + "rallentamento, 4500, 60, 500, 0, 0, 0\r\n"),
       "train.txt:3:16"},
      {20, linea, copione_treno_percorribile(segnale(4850) + "rallentamento, 6150, 60, 500, 0, 1, 0\r\n"),
       "train.txt:3:16"},
      {7, linea, copione_treno_percorribile(segnale(950) + "abbattimento, 1000, 80\r\n"), "train.txt:3:15"},
      // The completion pass names the row whose object needed the point:
      // the signal before a warning, the slowdown for its guards and inner points.
      {11, linea,
       copione_treno_percorribile(segnale(1350) + segnale(1400) + segnale(1450) +
                     "rallentamento, 3000, 120, 500, 0, 0, 0\r\n"),
       "train.txt:4:10"},
      {12, linea,
       copione_treno_percorribile(segnale(100) + segnale(150) + segnale(200) +
                     "rallentamento, 450, 120, 500, 0, 0, 0\r\n"),
       "train.txt:5:16"},
      {13, linea,
       copione_treno_percorribile(segnale(800) + segnale(850) + segnale(900) +
                     "rallentamento, 450, 60, 1000, 0, 0, 0\r\n"),
       "train.txt:5:16"},
  };
  for (const caso& c : casi) {
    // Each case gets its own fresh folder, so no case sees another case's output.
    compilazione prova(c.linea, c.treno);
    EXPECT_EQ(prova.esito.stato, 1) << c.stato;
    // The wording comes from `significato_stato`, so the expected text follows the status table
    // and is not copied here.
    const std::string atteso = prova.file(c.dove) + ": error: " + significato_stato(c.stato);
    EXPECT_NE(prova.esito.errori.find(atteso), std::string::npos)
        << "expected: " << atteso << "\ngot: " << prova.esito.errori;
    EXPECT_NE(prova.esito.errori.find("(status " + std::to_string(c.stato)), std::string::npos)
        << prova.esito.errori;
    // Counts the lines that carry both ": error: " and "(status ". A second such line would mean
    // the refused row was also reported by a follow-on diagnostic.
    std::size_t errori = 0;
    std::istringstream righe(prova.esito.errori);
    for (std::string riga; std::getline(righe, riga);)
      errori +=
          riga.find(": error: ") != std::string::npos && riga.find("(status ") != std::string::npos;
    EXPECT_EQ(errori, 1u) << "one diagnostic per refused row:\n" << prova.esito.errori;
  }
}

// The row starts with two blanks, so the position moves from column 11 to column 13. The echo
// drops the CR and adds four blanks before the row's own two, which makes six.
TEST(RigaComando, DiagnosticShowsTheRowAndThePosition) {
  compilazione prova(
      copione_linea(),
      copione_treno_percorribile("  stazione, 1825, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, 7,5,0, BORGO\r\n"));
  EXPECT_EQ(prova.esito.errori,
            prova.file("train.txt") +
                ":2:13: error: the station position is not a multiple of 50 (status 8, position "
                "1825 m)\n      stazione, 1825, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, 7,5,0, BORGO\n");
  // The output still sums up the run, even though one row was refused.
  EXPECT_NE(prova.esito.uscita.find("compiled with errors"), std::string::npos);
}

// A curve that runs past the route cells is told at its own row, with its
// ends; the train script's row where the status it left stops the reading
// is told at that row, as what it is.
TEST(RigaComando, ACurvePastTheRouteIsToldAtItsOwnRow) {
  // The curve runs from 36000 m for 2000 m, to 38000 m. "curvad3, " is 9 characters, so its
  // position is reported at column 10.
  const std::string linea = copione_linea("curvad3, 36000, 2000\r\n", 30000);
  const std::string treno =
      copione_treno_percorribile(stazione(0) + "rallentamento, 16000, 60, 500, 0, 0, 0\r\n" + segnale(20000));
  compilazione prova(linea, treno);
  EXPECT_EQ(prova.esito.stato, 1);
  // The whole error text is compared. It holds the curve's own diagnostic, then the train row
  // where the curve's status stopped the reading, and nothing else.
  EXPECT_EQ(prova.esito.errori,
            prova.file("line.txt") +
                ":4:10: error: the position lies outside the route cells: the curve from 36000 m "
                "to 38000 m ends beyond the route cells, which end at 37000 m (status 15, "
                "position 36000 m)\n    curvad3, 36000, 2000\n" +
                prova.file("train.txt") +
                ":3:16: error: the position lies outside the route cells: not this row's fault: " +
                prova.file("line.txt") + " line 4 left status 15, which ends the reading of " +
                prova.file("train.txt") +
                " at this row, once stored; the rows after it are not read (status 15, position "
                "16000 m)\n    rallentamento, 16000, 60, 500, 0, 0, 0\n");
  EXPECT_NE(prova.esito.uscita.find("the compactor reports status 15, position 16000 m"),
            std::string::npos)
      << prova.esito.uscita;

  // check leaves the curve out and reads again: the train script is then
  // read whole, and nothing is told of its row.
  const esito_cli verifica =
      cli({"check", "--line", prova.file("line.txt"), "--train", prova.file("train.txt")});
  EXPECT_EQ(verifica.stato, 1);
  EXPECT_NE(verifica.errori.find(":4:10: error: the position lies outside the route cells: the "
                                 "curve from 36000 m to 38000 m ends beyond the route cells"),
            std::string::npos)
      << verifica.errori;
  // No diagnostic may name the train script, because `check` reads it whole once the curve is left
  // out.
  EXPECT_EQ(verifica.errori.find("train.txt:"), std::string::npos) << verifica.errori;
}

// A status of the completion pass is told at the row whose object needed
// the point; told in the order of the scripts it may come before a status
// recorded earlier, so the summary says which one the compactor reports.
TEST(RigaComando, CompletionStatusesAreToldAtTheirRow) {
  const std::string treno =
      copione_treno_percorribile(segnale(100) + segnale(150) + segnale(200) +
                    "rallentamento, 450, 120, 500, 0, 0, 0\r\n" + stazione(1825));
  compilazione prova(copione_linea(), treno);
  EXPECT_EQ(prova.esito.stato, 1);
  const std::string guardia =
      prova.file("train.txt") +
      ":5:16: error: no free cell for a guard abatement point before a slowdown: the point was "
      "for the slowdown of this row (its cell at 500 m) (status 12, position 500 m)\n"
      "    rallentamento, 450, 120, 500, 0, 0, 0\n";
  const std::string stazione_fuori = prova.file("train.txt") + ":6:11: error: the station position";
  // The guard diagnostic must open the error text, even though it is a completion-pass status.
  EXPECT_EQ(prova.esito.errori.find(guardia), 0u) << prova.esito.errori;
  // The station's diagnostic must start exactly where the guard's diagnostic ends, so nothing lies
  // between them.
  EXPECT_EQ(prova.esito.errori.find(stazione_fuori), guardia.size()) << prova.esito.errori;
  EXPECT_NE(prova.esito.uscita.find(
                "\nthe compactor reports status 12, position 500 m (the last status recorded)\n"),
            std::string::npos)
      << prova.esito.uscita;

  // `check` on the same scripts also tells the guard first.
  const esito_cli verifica =
      cli({"check", "--line", prova.file("line.txt"), "--train", prova.file("train.txt")});
  EXPECT_EQ(verifica.stato, 1);
  EXPECT_EQ(verifica.errori.find(guardia), 0u) << verifica.errori;
  // `check` also sums up the statuses by number, with the station's status 8 counted once.
  EXPECT_NE(verifica.errori.find("  status 8: 1 ("), std::string::npos) << verifica.errori;
  EXPECT_NE(verifica.errori.find(
                "  the compactor reports status 12, position 500 m (the last status recorded)\n"),
            std::string::npos)
      << verifica.errori;
}

// A script saved as UTF-16 is told as such, not as a script without
// "[generale]", and nothing is written; check still reads its rows.
TEST(RigaComando, AUtf16ScriptIsToldAsUtf16) {
  // A byte-order mark FF FE, then each ASCII byte followed by a zero byte. That is the UTF-16
  // little-endian form of the same script.
  std::string linea = "\xFF\xFE";
  for (char c : copione_linea()) linea += std::string{c, '\0'};
  compilazione prova(linea, copione_treno_percorribile(stazione(0)));
  EXPECT_EQ(prova.esito.stato, 1);
  EXPECT_EQ(prova.esito.errori.find(prova.file("line.txt") +
                                    ":1:1: error: the script is saved as UTF-16 (little-endian, "
                                    "with a byte-order mark)"),
            0u)
      << prova.esito.errori;
  // The diagnostic names both encodings the tool accepts.
  EXPECT_NE(prova.esito.errori.find("save it as UTF-8 or as Windows-1252"), std::string::npos);
  EXPECT_NE(prova.esito.errori.find("no data file written"), std::string::npos);
  // No cells file may be written when a script is refused this way.
  EXPECT_FALSE(std::filesystem::exists(prova.file("out/Castoria_Belvento_46183.dat")));

  // `check` must also report UTF-16 rather than status 102, and count it as a single error.
  const esito_cli verifica =
      cli({"check", "--line", prova.file("line.txt"), "--train", prova.file("train.txt")});
  EXPECT_EQ(verifica.stato, 1);
  EXPECT_NE(verifica.errori.find(":1:1: error: the script is saved as UTF-16"), std::string::npos)
      << verifica.errori;
  EXPECT_EQ(verifica.errori.find("status 102"), std::string::npos) << verifica.errori;
  EXPECT_NE(verifica.errori.find("check: 1 error\n"), std::string::npos) << verifica.errori;
}

// "pendenza, " is 10 characters, so "12x" is reported at column 11, and the row is echoed without
// its CRLF.
TEST(RigaComando, ReadErrorDiagnosticPointsAtTheField) {
  compilazione prova(copione_linea("pendenza, 12x, 3\r\n"), copione_treno_percorribile(stazione(0)));
  EXPECT_EQ(prova.esito.stato, 1);
  EXPECT_EQ(prova.esito.errori, prova.file("line.txt") +
                                    ":4:11: error: the script could not be read: column position: "
                                    "\"12x\" is not a whole number "
                                    "(status 25)\n    pendenza, 12x, 3\n");
}

// The explicit length is needed because the literal holds a NUL, which would otherwise end the
// string at "pendenza, 1". The literal is split after "\0" so that the following "2" is not read
// as part of an octal escape "\02".
TEST(RigaComando, DiagnosticsEscapeControlBytesAndCutLongRows) {
  compilazione nul(copione_linea(std::string("pendenza, 1\0"
                                             "2\x1b, 3\r\n",
                                             18)),
                   copione_treno_percorribile(stazione(0)));
  // The NUL is shown as \0 and the escape byte as \x1b, both in the quoted field and in the echoed
  // row.
  EXPECT_EQ(nul.esito.errori, nul.file("line.txt") +
                                  ":4:11: error: the script could not be read: column position: "
                                  "\"1\\02\\x1b\" is not a whole number "
                                  "(status 25)\n    pendenza, 1\\02\\x1b, 3\n");

  // A row of 20026 bytes. The echo keeps only its first 160 characters and adds "...".
  const std::string lunga = "cartello indicatore, 500, " + std::string(20000, 'x');
  compilazione taglio(copione_linea("cartello indicatore, 480, A\r\n" + lunga + "\r\n"),
                      copione_treno_percorribile(stazione(0)));
  EXPECT_EQ(taglio.esito.errori, taglio.file("line.txt") +
                                     ":5:22: error: the sign's cell already holds an object "
                                     "(status 6, position 500 m)\n    " +
                                     lunga.substr(0, 160) + "...\n");

  // A text longer than an item row can hold is refused where it is read.
  const std::string troppo = "cartello indicatore, 500, " + std::string(40000, 'x');
  // The text field starts after 26 characters, at column 27. Its 40000 bytes exceed the 32767 an
  // item row holds, so reading fails with status 25 rather than a placement status.
  compilazione lungo(copione_linea(troppo + "\r\n"), copione_treno_percorribile(stazione(0)));
  EXPECT_EQ(lungo.esito.errori, lungo.file("line.txt") +
                                    ":4:27: error: the script could not be read: column text: a "
                                    "text of 40000 bytes does not fit "
                                    "an item row (at most 32767) (status 25)\n    " +
                                    troppo.substr(0, 160) + "...\n");
}

// A signal at position 0 leads to the fatal notice numbered 1250, and the cells file must not
// exist afterwards.
TEST(RigaComando, FatalNoticeWritesNoDataFile) {
  compilazione prova(copione_linea(), copione_treno_percorribile(segnale(0)));
  EXPECT_EQ(prova.esito.stato, 1);
  EXPECT_NE(prova.esito.errori.find("error: Errore n. 1250: route cell 1 already holds"),
            std::string::npos)
      << prova.esito.errori;
  EXPECT_FALSE(std::filesystem::exists(prova.file("out") + "/Castoria_Belvento_46183.dat"));
}

// `--line-name` and `--train-number` rename the outputs to Valle_12, and `--no-track-plan` leaves
// out the track plan file. Only two files remain.
TEST(RigaComando, NamesAndTrackPlanOptions) {
  compilazione prova(copione_linea(), copione_treno_percorribile(),
                     {"--line-name", "Valle", "--train-number", "12", "--no-track-plan"});
  ASSERT_EQ(prova.esito.stato, 0) << prova.esito.errori;
  std::string elenco;
  for (const auto& voce : std::filesystem::directory_iterator(prova.file("out")))
    elenco += voce.path().filename().string() + " ";
  // The order in which directory_iterator lists files is not fixed, so both orders are accepted.
  EXPECT_TRUE(elenco == "Valle_12.dat Valle_12.sim " || elenco == "Valle_12.sim Valle_12.dat ")
      << elenco;
  const std::string voci = *leggi_file(prova.file("out/Valle_12.sim"));
  EXPECT_NE(voci.find("Valle"), std::string::npos);
}

// Every case is a usage or file error and must exit with status 2.
TEST(RigaComando, UsageAndFileErrors) {
  cartella_temporanea cartella;
  const std::string linea = (cartella.percorso() / "l.txt").string();
  sostituisci_file(linea, copione_linea());
  // A plain file named "occupied", so that using it as `--out` fails to create the folder.
  sostituisci_file(cartella.percorso() / "occupied", "a file, not a folder");
  struct caso {
    std::vector<std::string> argomenti;
    int stato;
    std::string messaggio;
  } casi[] = {
      {{}, 2, "A subcommand is required"},
      {{"frobnicate"}, 2, "unknown command 'frobnicate'"},
      {{"compile", "--line", linea}, 2, "--train is required"},
      {{"compile", "--line"}, 2, "--line: 1 required LINE_SCRIPT missing"},
      {{"compile", "--line", linea, "--train", linea, "--out", "x", "--speed", "9"},
       2,
       "were not expected: 9 --speed"},
      {{"compile", "--line", linea, "--train", linea + ".missing", "--out", "x"},
       2,
       "cannot read " + linea + ".missing: no such file"},
      {{"compile", "--line", cartella.percorso().string(), "--train", linea, "--out", "x"},
       2,
       "cannot read " + cartella.percorso().string() + ": it is a folder"},
      {{"compile", "--line", linea, "--train", linea, "--out",
        (cartella.percorso() / "occupied").string()},
       2,
       "cannot create the folder"},
      {{"compile", "--line", linea, "--train", linea, "--out", "x", "--line-name", "../up"},
       2,
       "--line-name must be printable ASCII without '/' or '\\'"},
      {{"scripts"}, 2, "--out is required"},
  };
  for (const caso& c : casi) {
    esito_cli esito = cli(c.argomenti);
    EXPECT_EQ(esito.stato, c.stato) << testing::PrintToString(c.argomenti);
    EXPECT_NE(esito.errori.find(c.messaggio), std::string::npos) << esito.errori;
  }
  // `help` and `--help` must print the same text, with exit status 0.
  EXPECT_EQ(cli({"--help"}).stato, 0);
  EXPECT_EQ(cli({"help"}).uscita, cli({"--help"}).uscita);
  EXPECT_NE(cli({"--help"}).uscita.find("compile    --line LINE_SCRIPT"), std::string::npos);
  // Every command has its own help, naming its options, with exit status 0.
  for (const char* comando : {"compile", "check", "report", "dump", "scripts"}) {
    esito_cli aiuto = cli({comando, "--help"});
    EXPECT_EQ(aiuto.stato, 0) << comando;
    EXPECT_NE(aiuto.uscita.find(std::string("Usage: compattatore-cli ") + comando),
              std::string::npos)
        << aiuto.uscita;
    EXPECT_NE(aiuto.uscita.find("Exit status:"), std::string::npos) << aiuto.uscita;
  }
  EXPECT_NE(cli({"compile", "--help"}).uscita.find("--no-track-plan"), std::string::npos);
  EXPECT_NE(cli({"dump", "--help"}).uscita.find("--format"), std::string::npos);
}

// The sentences of the help that list the data files are made from the list
// of data files, wrapped to the help's width, and read as written by hand.
TEST(RigaComando, TheHelpListsTheDataFilesInItsOwnWords) {
  // Each case holds a command and two consecutive lines of its help, wrapped exactly as expected.
  const struct {
    const char* comando;
    const char* righe;
  } casi[] = {
      {"dump",
       "\nFILE is NAME_linea.dat (track plan), NAME_NUMBER.sim (item table) or NAME_NUMBER.dat\n"
       "(route cells). In JSON each record names the script column of each field that came\n"},
      {"compile",
       "\nReads both scripts (never changed) and writes NAME_linea.dat, NAME_NUMBER.sim and\n"
       "NAME_NUMBER.dat into FOLDER, created if missing. A refused row is told as\n"},
  };
  for (const auto& c : casi) {
    const std::string aiuto = cli({c.comando, "--help"}).uscita;
    EXPECT_NE(aiuto.find(c.righe), std::string::npos) << aiuto;
  }
}

// The short list of commands at the foot of --help: each command's lines
// name every option that the command's own help names.
TEST(RigaComando, TheShortListNamesEveryOptionOfEachCommand) {
  const std::string aiuto = cli({"--help"}).uscita;
  // If the heading is missing, find returns npos and substr throws std::out_of_range, so the test
  // fails there.
  const std::string elenco = aiuto.substr(aiuto.find("Commands in short:"));
  // Collects one command's block from the short list: the line that names it, and the lines
  // indented by ten blanks that follow.
  auto righe_di = [&](const std::string& comando) {
    // The command's first line and the indented lines that carry it on.
    std::istringstream righe(elenco);
    std::string riga, sue;
    bool dentro = false;
    while (std::getline(righe, riga)) {
      // A line such as "  dump FILE..." opens the block. Any later line without ten leading blanks
      // closes it, including the next command's line.
      if (riga.rfind("  " + comando + " ", 0) == 0)
        dentro = true;
      else if (riga.rfind("          ", 0) != 0)
        dentro = false;
      if (dentro) sue += riga + "\n";
    }
    return sue;
  };
  for (const char* comando :
       {"compile", "check", "report", "dump", "scripts", "explain", "decompile"}) {
    const std::string sue = righe_di(comando);
    ASSERT_FALSE(sue.empty()) << comando;
    const std::string proprio = cli({comando, "--help"}).uscita;
    // Matches option names such as "--no-track-plan" in the command's own help. Each one must
    // appear in its block; "--help" is left out.
    const std::regex opzione("--[a-z][a-z-]*");
    for (auto it = std::sregex_iterator(proprio.begin(), proprio.end(), opzione);
         it != std::sregex_iterator(); ++it) {
      const std::string nome = it->str();
      if (nome == "--help") continue;
      EXPECT_NE(sue.find(nome), std::string::npos) << comando << " " << nome << " in\n" << sue;
    }
  }
}

}  // namespace
}  // namespace compattatore

namespace compattatore {
namespace {

// `dump` must decode both data files in their formats, or print nothing on standard output.
TEST(RigaComando, DumpDecodesOrRefusesWithNothingHalfPrinted) {
  compilazione prova(copione_linea(), copione_treno_percorribile());
  ASSERT_EQ(prova.esito.stato, 0) << prova.esito.errori;
  const std::string celle = prova.file("out/Castoria_Belvento_46183.dat");
  esito_cli json = cli({"dump", celle});
  EXPECT_EQ(json.stato, 0) << json.errori;
  // rfind with position 0 tests only for the prefix, so the JSON must start with the file's name.
  EXPECT_EQ(json.uscita.rfind("{\n  \"file\": \"Castoria_Belvento_46183.dat\",", 0), 0u);
  esito_cli csv = cli({"dump", "--format", "csv", prova.file("out/Castoria_Belvento_46183.sim")});
  EXPECT_EQ(csv.stato, 0) << csv.errori;
  EXPECT_EQ(csv.uscita.rfind("row,role,categoria,", 0), 0u);

  // Cut inside the last cell: the first 1980 cells would decode, yet none is shown.
  const std::string byte = *leggi_file(celle);
  sostituisci_file(celle, byte.substr(0, byte.size() - 3));
  esito_cli tagliato = cli({"dump", celle});
  EXPECT_EQ(tagliato.stato, 1);
  // Nothing is printed, even though the whole cells before the cut could be decoded.
  EXPECT_EQ(tagliato.uscita, "");
  EXPECT_EQ(tagliato.errori, "compattatore-cli: " + celle +
                                 ": cannot decode: at byte 29700: expected a whole 15-byte route "
                                 "cell, found 12 bytes\n");

  // Each case is a usage or file error. It must exit with status 2, print nothing on standard
  // output and carry its message in the error text.
  struct caso {
    std::vector<std::string> argomenti;
    std::string messaggio;
  } errori[] = {
      {{"dump"}, "FILE is required"},
      {{"dump", celle, "--format", "xml"}, "--format: xml not in {json,csv}"},
      {{"dump", prova.file("line.txt")}, "is no data file"},
      {{"dump", celle, celle}, "The following argument was not expected"},
      {{"dump", prova.file("none.sim")}, "no such file"},
  };
  for (const caso& c : errori) {
    esito_cli esito = cli(c.argomenti);
    EXPECT_EQ(esito.stato, 2) << testing::PrintToString(c.argomenti);
    EXPECT_EQ(esito.uscita, "");
    EXPECT_NE(esito.errori.find(c.messaggio), std::string::npos) << esito.errori;
  }
}

}  // namespace
}  // namespace compattatore
