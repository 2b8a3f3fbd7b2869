// Every column of every row kind says what its value does: an author who
// asks explain, the editor's hover or the reference about a column learns
// more than that the tool keeps it. Where the value means something only to
// the simulator, the meaning says so plainly, beside what is known of it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>

#include "reader/lingua.h"

namespace compattatore {
namespace {

std::string minuscolo(std::string testo) {
  for (char& c : testo) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return testo;
}

// The meaning without its clauses (cut at "." and ";") that speak only of
// storage: that the value is stored, kept or passed on as written, or that
// the simulator gives it a meaning of its own.
std::string senza_conservazione(const std::string& significato) {
  const char* segni[] = {
      "own meaning",      "not described here", "stores it as written", "stores them as written",
      "stored unchanged", "stored as written",  "kept as written",      "kept unchanged",
      "passed through",   "as written"};
  std::string resto, frase;
  for (char c : minuscolo(significato) + ".") {
    if (c != '.' && c != ';') {
      frase += c;
      continue;
    }
    if (std::none_of(std::begin(segni), std::end(segni),
                     [&](const char* s) { return frase.find(s) != std::string::npos; }))
      resto += frase + ".";
    frase.clear();
  }
  return resto;
}

// The words of a text: runs of letters and digits.
std::vector<std::string> parole(const std::string& testo) {
  std::vector<std::string> tutte;
  std::string parola;
  for (char c : testo + " ") {
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
      parola += c;
    } else if (!parola.empty()) {
      tutte.push_back(parola);
      parola.clear();
    }
  }
  return tutte;
}

// Whether a meaning tells what the value does: some words beside those of
// storage, and more than the column's own name.
bool dice_cosa_fa(const colonna& c) {
  const std::vector<std::string> resto = parole(senza_conservazione(c.significato));
  const std::vector<std::string> nome = parole(minuscolo(c.nome));
  const auto del_nome = std::count_if(resto.begin(), resto.end(), [&](const std::string& p) {
    return std::find(nome.begin(), nome.end(), p) != nome.end();
  });
  return resto.size() - static_cast<std::size_t>(del_nome) >= 3;
}

colonna con_significato(const char* nome, const char* significato) {
  return {nome, tipo_colonna::intero32, "", 0, 1, 1, conservazione::esatta, significato, {}};
}

// The rule itself, on meanings that say nothing and meanings that say enough.
TEST(LinguaSignificati, TheRuleTellsARestatementFromAMeaning) {
  const struct {
    const char* nome;
    const char* significato;
    bool dice;
  } casi[] = {
      {"column 7", "", false},
      {"column 7", "stored unchanged", false},
      {"flag 4", "Stored unchanged.", false},
      {"value", "passed through to the simulator", false},
      {"column 9", "the simulator's own meaning, not described here; the tool stores it as written",
       false},
      {"hours", "hours", false},
      {"minutes", "the minutes", false},
      {"column 9",
       "0 at every built-in station. What the simulator makes of it is its own meaning, not "
       "described here; the tool stores it as written",
       true},
      {"hours", "the hour the scenario's clock shows at the start", true},
      {"stop time", "how long the train stops at the station; 0 where it does not stop", true},
  };
  for (const auto& c : casi)
    EXPECT_EQ(dice_cosa_fa(con_significato(c.nome, c.significato)), c.dice)
        << c.nome << ": \"" << c.significato << "\"";
}

TEST(LinguaSignificati, EveryColumnOfEveryRowKindSaysWhatItsValueDoes) {
  for (const lingua_copione* l : {&lingua_linea(), &lingua_treno()})
    for (const tipo_riga& t : l->tipi)
      for (const colonna& c : t.colonne)
        EXPECT_TRUE(dice_cosa_fa(c)) << l->nome << ", " << t.parola << ", column " << c.nome
                                     << ": \"" << c.significato << "\"";
}

// A meaning that leaves a value to the simulator says so in one way, so that
// an author can find every such column with one search.
TEST(LinguaSignificati, AValueLeftToTheSimulatorIsToldSoInOneWay) {
  for (const lingua_copione* l : {&lingua_linea(), &lingua_treno()})
    for (const tipo_riga& t : l->tipi)
      for (const colonna& c : t.colonne) {
        const std::string testo = minuscolo(c.significato);
        if (testo.find("own meaning") == std::string::npos) continue;
        EXPECT_NE(testo.find("own meaning, not described here"), std::string::npos)
            << t.parola << ", " << c.nome;
        EXPECT_NE(testo.find("simulator"), std::string::npos) << t.parola << ", " << c.nome;
      }
}

}  // namespace
}  // namespace compattatore
