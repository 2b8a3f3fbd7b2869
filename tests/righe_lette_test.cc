// The rows the reader acts on, found without a store: the walk is held to
// the reader itself over every script of the repository (the built-in pair,
// the fuzz corpus and small scripts made to show one rule each), so that
// the editor, which sees rows through it, cannot drift from the reader.

#include "reader/righe_lette.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "reader/righe_testo.h"
#include "scripts/copioni.h"
#include "tests/lettura_copioni.h"
#include "tests/righe_del_lettore.h"

namespace compattatore {
namespace {

// A complete station row of the train language, which the cases below place after comments, on the
// header's own line or split across lines.
const std::string stazione = "stazione, 3000, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, 7,5,0, CASE";

// The walk of a script as "generale@LINE" then each keyword field acted on
// as "LINE:kinds" ("?" for none), lines counted from 0.
std::string cammino(const std::string& testo, const lingua_copione& lingua) {
  const copione_letto letto = righe_lette(testo, lingua);
  // With no general section the walk yields nothing, shown as a single dash so that such a case
  // still compares as one string.
  if (!letto.generale) return "-";
  std::string esito = "generale@" + std::to_string(letto.generale->riga);
  for (const riga_letta& r : letto.righe) {
    std::string tipi;
    // Several kinds tried on one keyword field are joined with "+"; an empty list is printed as
    // "?" below.
    for (const tipo_riga* t : r.tipi) tipi += (tipi.empty() ? "" : "+") + std::string(t->parola);
    esito += " " + std::to_string(r.parola.riga) + ":" + (tipi.empty() ? "?" : tipi);
  }
  return esito;
}

// Each case is a script, the language it is read in and its expected walk; the cases holding
// station rows are read with the train language.
TEST(RigheLette, WalkTheKeywordFieldsAsTheReaderDoes) {
  struct caso {
    const char* cosa;
    std::string testo;
    bool linea;
    const char* righe;
  } casi[] = {
      {"the section opens at a field after another",
       righe({"prima, [generale]", "lunghezza percorso, 92000", "[pendenze]", "pendenza, 1000, 5"}),
       true, "generale@0 1:lunghezza percorso 2:? 3:pendenza"},
      {"rows on the line that opens it",
       righe({"[generale], lunghezza percorso, 92000", "[curve]"}), true,
       "generale@0 0:lunghezza percorso"},
      {"a row whose columns run onto the next lines",
       righe({"[generale]", "lunghezza percorso", "92000", "[pendenze]", "pendenza", "1000", "5",
              "pendenza, 2000, 6"}),
       true, "generale@0 1:lunghezza percorso 3:? 4:pendenza 7:pendenza"},
      {"a comma that ends a line gives the column there, empty",
       righe({"[generale]", "lunghezza percorso,", "92000", "[fine]"}), true,
       "generale@0 1:lunghezza percorso 2:?"},
      {"a number ended by a blank leaves the rest for the next keyword field",
       righe({"[generale]", "lunghezza percorso, 92000 [pendenze]", "pendenza, 1000, 5"}), true,
       "generale@0 1:lunghezza percorso 1:? 2:pendenza"},
      {"the script's last field is no row", "[generale]\r\nlunghezza percorso, 9\r\n[pendenze]",
       true, "generale@0 1:lunghezza percorso"},
      {"no general section, no rows", righe({"lunghezza percorso, 92000", "[pendenze]"}), true,
       "-"},
      {"a last field that opens it opens nothing", "lunghezza percorso, 1\r\n[generale]", true,
       "-"},
      {"a comment that names it opens it", righe({"-- [Generale] --", "lunghezza percorso, 1"}),
       true, "generale@0 1:lunghezza percorso"},
      // Two fields that hold "-" are passed over; the third is tried as a
      // keyword like any other, whatever it says.
      {"two comments passed over", righe({"[generale]", "- a", "- b", stazione.c_str(), "[fine]"}),
       false, "generale@0 3:stazione"},
      {"a third comment is tried", righe({"[generale]", "- a", "- b", ("- " + stazione).c_str()}),
       false, "generale@0 3:stazione"},
      {"a disabled row's fields are keyword fields", righe({"[generale]", "-stazione, [x], y"}),
       false, "generale@0 1:?"},
      {"the script ends inside a row", "[generale]\r\nstazione, 3000, 12", false,
       "generale@0 1:stazione"},
  };
  // The case's description goes into the failure message, so that a mismatch names the rule it
  // shows.
  for (const caso& c : casi)
    EXPECT_EQ(cammino(c.testo, c.linea ? lingua_linea() : lingua_treno()), c.righe) << c.cosa;
}

// The rows the walk finds, one for each row kind tried on a keyword field.
std::vector<std::string> dal_cammino(const std::string& testo, const lingua_copione& lingua) {
  std::vector<std::string> viste;
  for (const riga_letta& r : righe_lette(testo, lingua).righe) {
    // The walk counts lines from 0, while riga_numero and the reader count from 1. The column is
    // the keyword's offset from the start of its line, made 1-based: a keyword at offset 12 on a
    // line that starts at offset 10 gives column 3. The strings then match what mostra gives for
    // the reader's own rows.
    const std::size_t inizio_riga = riga_numero(testo, r.parola.riga + 1)->inizio;
    for (const tipo_riga* t : r.tipi)
      viste.push_back(
          mostra({t, r.parola.riga + 1, static_cast<int>(r.parola.inizio - inizio_riga) + 1}));
  }
  return viste;
}

// Turns the reader's rows into the same "kind@LINE:COLUMN" strings, so that both views compare as
// plain string vectors.
std::vector<std::string> mostrate(const std::vector<riga_del_lettore>& righe) {
  std::vector<std::string> viste;
  for (const riga_del_lettore& r : righe) viste.push_back(mostra(r));
  return viste;
}

// The reader's rows are the walk's, up to where the reader stopped; all of
// them when it stopped nowhere.
void confronta(const std::string& nome, const std::optional<std::string>& linea,
               const std::optional<std::string>& treno) {
  SCOPED_TRACE(nome);
  // The reader reads both scripts in one go, while the walk runs on each script alone; a script
  // that is absent walks to an empty list.
  const righe_del_lettore lettore = dal_lettore(linea, treno);
  const std::vector<std::string> letto_linea = mostrate(lettore.linea),
                                 letto_treno = mostrate(lettore.treno);
  const std::vector<std::string> cammino_linea =
      linea ? dal_cammino(*linea, lingua_linea()) : std::vector<std::string>{};
  const std::vector<std::string> cammino_treno =
      treno ? dal_cammino(*treno, lingua_treno()) : std::vector<std::string>{};
  // A reader that read both scripts to the end must have acted on exactly the rows the walk finds,
  // in the same order.
  if (lettore.tutto_letto) {
    EXPECT_EQ(letto_linea, cammino_linea);
    EXPECT_EQ(letto_treno, cammino_treno);
    return;
  }
  // Otherwise the reader stopped at a refusal, so its rows need only be a prefix of the walk's: 3
  // rows read against 5 walked compares the first 3.
  for (const auto& [letto, camminato] :
       {std::pair{&letto_linea, &cammino_linea}, std::pair{&letto_treno, &cammino_treno}}) {
    // ASSERT leaves the function when the reader saw more rows than the walk, because taking a
    // prefix of that length would run past the end.
    ASSERT_LE(letto->size(), camminato->size());
    const auto fino = camminato->begin() + static_cast<std::ptrdiff_t>(letto->size());
    EXPECT_EQ(*letto, std::vector<std::string>(camminato->begin(), fino));
  }
}

TEST(RigheLette, TheBuiltInScriptsAreWalkedAsTheReaderReadsThem) {
  // The built-in pair must read with nothing refused. The minimum counts keep a reader and a walk
  // that both see almost nothing from agreeing by accident.
  const righe_del_lettore lettore = dal_lettore(righe_linea().testo(), righe_treno().testo());
  ASSERT_TRUE(lettore.tutto_letto);
  EXPECT_GT(lettore.linea.size(), 100u);
  EXPECT_GT(lettore.treno.size(), 50u);
  confronta("built-in", righe_linea().testo(), righe_treno().testo());
}

TEST(RigheLette, SmallScriptsAreWalkedAsTheReaderReadsThem) {
  // A general section opened by a field that follows another one; every line case below starts
  // with it.
  const std::string generale = righe({"prima, [generale]", "lunghezza percorso, 92000"});
  struct caso {
    const char* cosa;
    std::string linea, treno;
  } casi[] = {
      {"a field before the one that opens the section",
       generale + righe({"[pendenze]", "pendenza, 1000, 5", "pendenza, 2000, 0"}),
       righe({"x, [generale]", "[stazioni]", stazione.c_str()})},
      {"rows on the line that opens the section",
       righe({"[generale], lunghezza percorso, 92000", "[curve]", "curvas4, 550, 100"}),
       righe({("[generale], " + stazione).c_str()})},
      {"rows whose columns run onto the next lines",
       generale + righe({"[pendenze]", "pendenza", "1000", "5", "pendenza, 2000", "0"}),
       righe({"[generale]", "stazione, 3000, 12, 300, 0,0,0, 1,1,0,4,1,1", "60, 7,5,0, CASE"})},
      {"comments passed over and one tried",
       generale + righe({"- a", "- b", "- c", "[pendenze]", "- d", "pendenza, 1000, 5"}),
       righe({"[generale]", "- a", "- b", ("- " + stazione).c_str()})},
      {"two rows on one line",
       generale + righe({"[pendenze]", "pendenza, 1000, 5 pendenza, 2000, 0"}),
       righe({"[generale]", stazione.c_str()})},
  };
  // Each case is checked against the reader with its description as the trace, so a failure names
  // the rule it shows.
  for (const caso& c : casi) confronta(c.cosa, c.linea, c.treno);
}

std::string contenuto(const std::filesystem::path& file) {
  // Binary mode keeps CR LF and NUL bytes as they are, since both the split between the scripts
  // and the line ends depend on them.
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The fuzz corpus holds a line script, a NUL, then a train script.
TEST(RigheLette, TheFuzzCorpusIsWalkedAsTheReaderReadsIt) {
  const std::filesystem::path cartella = std::filesystem::path(CARTELLA_FUZZ) / "corpus/compila";
  int letti = 0;
  for (const auto& voce : std::filesystem::directory_iterator(cartella)) {
    const std::string ingresso = contenuto(voce.path());
    // With no NUL the whole entry is the line script and the train script stays absent; substr(0,
    // npos) then takes the entire text.
    const std::size_t separatore = ingresso.find('\0');
    std::optional<std::string> treno;
    if (separatore != std::string::npos) treno = ingresso.substr(separatore + 1);
    confronta(voce.path().filename().string(), ingresso.substr(0, separatore), treno);
    ++letti;
  }
  // An empty folder would let every check above pass without running, so at least one entry has to
  // be read.
  EXPECT_GT(letti, 0) << "the committed corpus is missing";
}

}  // namespace
}  // namespace compattatore
