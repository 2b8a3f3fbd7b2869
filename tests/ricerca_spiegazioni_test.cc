// explain finds a word that is no row keyword, section or status in what the
// language says of itself, one line for each row kind, section or status
// that speaks of it.

#include "app/servizi/ricerca_spiegazioni.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "app/comandi/riga_comando.h"
#include "app/servizi/riga_tagliata.h"
#include "tests/esito_comando.h"

namespace compattatore {
namespace {

esito_comando explain(const std::vector<std::string>& parole) {
  std::vector<std::string> argomenti = {"explain"};
  argomenti.insert(argomenti.end(), parole.begin(), parole.end());
  return esegui_comando(esegui_riga_comando, argomenti);
}

// The names that head the lines of a list, as often as they do: what comes
// before the two blanks after the name's column.
std::multiset<std::string> nomi_elencati(const std::string& uscita) {
  std::multiset<std::string> nomi;
  std::istringstream righe(uscita);
  for (std::string riga; std::getline(righe, riga);)
    if (riga.starts_with("  ")) nomi.insert(riga.substr(2, riga.find("  ", 2) - 2));
  return nomi;
}

TEST(RicercaSpiegazioni, ExplainFindsAWordInTheDescriptions) {
  struct caso {
    const char* parola;
    std::set<std::string> elencate;  // each must head a line
    std::set<std::string> escluse;   // none may
    int stato;
  };
  const caso casi[] = {
      // A column's meaning ("scheduled time at the station"), a column's
      // name ("stop time"), a column's meaning in the signal ("time value").
      {"time", {"stazione", "segnale"}, {"curva", "pendenza", "[stazioni]"}, 0},
      // Plural and case: "times" finds "time".
      {"TIMES", {"stazione", "segnale"}, {"curva"}, 0},
      // A plural sought finds the singular in names, descriptions and statuses.
      {"stations",
       {"stazione", "[stazioni]", "status 8", "status 9", "status 22", "status 24"},
       {"curva", "segnale"},
       0},
      // Words of a column's meaning only.
      {"downhill", {"pendenza"}, {"status 15", "[pendenze]", "curva"}, 0},
      {"approach", {"segnale", "stazione"}, {"rallentamento"}, 0},
      // A column's name, with its '_', and a status's cause that names it.
      {"f_ta", {"rallentamento", "status 20"}, {"segnale"}, 0},
      // A status's cause only ("off the 50 m grid"), its fix only.
      {"grid",
       {"status 2", "status 3", "status 4", "status 8"},
       {"stazione", "progressiva chilometrica uno"},
       0},
      {"shorten", {"status 22"}, {"stazione"}, 0},
      // A kind's English name; a section's description.
      {"clock", {"orologio"}, {"stazione"}, 0},
      {"adhesion", {"aderenza", "[aderenze]"}, {"velocita"}, 0},
      // Several words: every one in the same phrase.
      {"stop time", {"stazione"}, {"segnale", "status 24"}, 0},
      // A slip's sentence, listed under the severity it is told with.
      {"tab", {"slip: error"}, {"stazione", "slip: warning"}, 0},
      // Whole words: "rain" is inside "train", and is no word of its own.
      {"rain", {}, {}, 1},
      {"tunnel", {}, {}, 1},
      {"galleria", {}, {}, 1},
  };
  for (const caso& c : casi) {
    const esito_comando e = explain({c.parola});
    EXPECT_EQ(e.stato, c.stato) << c.parola << "\n" << e.uscita << e.errori;
    const std::multiset<std::string> nomi = nomi_elencati(e.uscita);
    for (const std::string& n : c.elencate)
      EXPECT_EQ(nomi.count(n), 1u) << c.parola << " lists " << n << " not once:\n" << e.uscita;
    for (const std::string& n : c.escluse)
      EXPECT_EQ(nomi.count(n), 0u) << c.parola << " lists " << n << ":\n" << e.uscita;
    if (c.stato == 0) {
      EXPECT_TRUE(e.errori.empty()) << c.parola << ": " << e.errori;
      EXPECT_NE(e.uscita.find("the descriptions speak of it in:"), std::string::npos) << e.uscita;
    } else {
      EXPECT_TRUE(e.uscita.empty()) << c.parola << ":\n" << e.uscita;
    }
  }
}

// Each line names its entry once and shows the phrase that spoke, cut to
// the line around the word sought.
TEST(RicercaSpiegazioni, EachLineShowsThePhraseThatSpokeOfTheWord) {
  const std::vector<spiegazione_trovata> trovate = cerca_spiegazioni("minutes");
  std::set<std::string> voci;
  for (const spiegazione_trovata& t : trovate) {
    EXPECT_TRUE(voci.insert(t.nome).second) << t.nome << " twice";
    EXPECT_EQ(t.frase.substr(t.dove, 7), "minutes") << t.nome << ": " << t.frase;
  }
  EXPECT_EQ(voci.count("orologio"), 1u);
  const std::string righe = righe_trovate(trovate);
  EXPECT_NE(righe.find("  orologio  column minutes (min): the minutes the scenario's clock shows "
                       "at the start\n"),
            std::string::npos)
      << righe;
  // A long phrase is cut to the line, the word sought still in view.
  const std::string lunghe = righe_trovate(cerca_spiegazioni("radius"));
  EXPECT_NE(lunghe.find("  curva  ..."), std::string::npos) << lunghe;
  std::istringstream elenco(lunghe);
  for (std::string riga; std::getline(elenco, riga);) {
    EXPECT_LE(riga.size(), larghezza_riga) << riga;
    EXPECT_NE(riga.find("radius"), std::string::npos) << riga;
  }
  // "[fine]" is described alike in both scripts: one line.
  const std::vector<spiegazione_trovata> fine = cerca_spiegazioni("never");
  EXPECT_EQ(std::count_if(fine.begin(), fine.end(),
                          [](const spiegazione_trovata& t) { return t.nome == "[fine]"; }),
            1);
  EXPECT_TRUE(cerca_spiegazioni("").empty());
  EXPECT_TRUE(cerca_spiegazioni(" , ").empty());
}

// A keyword misspelt is still told the keyword it is near, whether or not a
// description speaks of it; a word nothing speaks of points to the list.
TEST(RicercaSpiegazioni, AWordNotFoundKeepsItsDidYouMeanAndPointsToTheList) {
  const esito_comando sconosciuta = explain({"stazzione"});
  EXPECT_EQ(sconosciuta.stato, 1);
  EXPECT_EQ(sconosciuta.errori,
            "compattatore-cli: \"stazzione\" is no row keyword, section or status (did you mean "
            "\"stazione\"?)\ncompattatore-cli: no description speaks of it either; "
            "'compattatore-cli explain' alone lists every word it explains\n");
  const esito_comando lontana = explain({"xyzzy"});
  EXPECT_EQ(lontana.stato, 1);
  EXPECT_EQ(lontana.errori.find("did you mean"), std::string::npos) << lontana.errori;
  EXPECT_NE(lontana.errori.find("'compattatore-cli explain' alone"), std::string::npos);
  // "segnal" starts "segnali" of "ripetizione segnali" in the statuses.
  const esito_comando segnal = explain({"segnal"});
  EXPECT_EQ(segnal.stato, 0) << segnal.errori;
  EXPECT_EQ(nomi_elencati(segnal.uscita).count("status 5"), 1u) << segnal.uscita;
  EXPECT_NE(segnal.uscita.find("Did you mean \"segnale\"?\n"), std::string::npos) << segnal.uscita;
  // "[time]" is near "[fine]", but "time" asks for no section.
  const esito_comando tempo = explain({"time"});
  EXPECT_EQ(tempo.uscita.find("Did you mean"), std::string::npos) << tempo.uscita;
}

}  // namespace
}  // namespace compattatore
