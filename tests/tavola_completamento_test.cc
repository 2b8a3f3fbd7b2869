// The table the shell's completion reads: every command and every option
// that --help shows, with the kind of value each takes, and nothing hidden.

#include "app/comandi/tavola_completamento.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "app/comandi/riga_comando.h"
#include "app/servizi/spiegazione.h"
#include "tests/esito_comando.h"

namespace compattatore {
namespace {

std::string esegui(const std::vector<std::string>& argomenti) {
  const esito_comando esito = esegui_comando(esegui_riga_comando, argomenti);
  EXPECT_EQ(esito.stato, 0) << esito.errori;
  return esito.uscita;
}

// Each line's first word, with the words after it.
std::map<std::string, std::set<std::string>> tavola() {
  std::map<std::string, std::set<std::string>> righe;
  std::istringstream testo(esegui({opzione_tavola_completamento}));
  std::string riga;
  while (std::getline(testo, riga)) {
    std::istringstream parole(riga);
    std::string nome, parola;
    parole >> nome;
    EXPECT_EQ(righe.count(nome), 0u) << nome;
    while (parole >> parola) righe[nome].insert(parola);
  }
  return righe;
}

TEST(TavolaCompletamento, NamesEveryCommandAndOptionOfTheHelp) {
  const auto righe = tavola();
  // Every word --help shows as an option, on the line of its command.
  const std::regex opzione("(^|[\\s,])(--[a-z][a-z-]*)");
  auto opzioni_di = [&](const std::vector<std::string>& aiuto) {
    std::set<std::string> nomi;
    const std::string testo = esegui(aiuto);
    for (auto it = std::sregex_iterator(testo.begin(), testo.end(), opzione);
         it != std::sregex_iterator(); ++it)
      nomi.insert((*it)[2]);
    return nomi;
  };
  auto senza_valore = [](const std::set<std::string>& parole) {
    std::set<std::string> nomi;
    for (const std::string& p : parole)
      if (p.rfind("--", 0) == 0) nomi.insert(p.substr(0, p.find('=')));
    return nomi;
  };
  ASSERT_EQ(righe.count("compattatore-cli"), 1u);
  EXPECT_EQ(righe.at("compattatore-cli"),
            (std::set<std::string>{"--help", "-h", "--version", "-V"}));
  std::set<std::string> comandi;
  for (const auto& [nome, parole] : righe) {
    if (nome == "compattatore-cli") continue;
    comandi.insert(nome);
    EXPECT_EQ(senza_valore(parole), opzioni_di({nome, "--help"})) << nome;
  }
  // The commands are those --help lists, one to a line under "Subcommands:".
  const std::string aiuto = esegui({"--help"});
  std::istringstream righe_aiuto(aiuto.substr(aiuto.find("\nSubcommands:\n") + 14));
  std::set<std::string> elencati;
  for (std::string riga; std::getline(righe_aiuto, riga) && !riga.empty();)
    elencati.insert(riga.substr(2, riga.find(' ', 2) - 2));
  EXPECT_EQ(comandi, elencati);
  EXPECT_EQ(aiuto.find(opzione_tavola_completamento), std::string::npos);
}

TEST(TavolaCompletamento, TellsTheKindOfEachValue) {
  const auto righe = tavola();
  const std::pair<const char*, const char*> attese[] = {
      {"compile", "--line=LINE_SCRIPT"},
      {"compile", "--train=TRAIN_SCRIPT"},
      {"compile", "--out=FOLDER"},
      {"compile", "--no-track-plan"},
      {"compile", "--line-name=NAME"},
      {"compile", "--encoding=TEXT:{utf-8,windows-1252}"},
      {"check", "--strict"},
      {"report", "--out=PAGE.html"},
      {"dump", "FILE"},
      {"dump", "--format=TEXT:{json,csv}"},
      {"scripts", "--out=FOLDER"},
  };
  for (const auto& [comando, parola] : attese) {
    ASSERT_EQ(righe.count(comando), 1u) << comando;
    EXPECT_EQ(righe.at(comando).count(parola), 1u) << comando << " " << parola;
  }
}

// explain's operand carries the words it explains: every one of them
// explained, and every kind of word there (keyword, section, status).
TEST(TavolaCompletamento, ExplainOffersEveryWordItExplains) {
  const auto righe = tavola();
  ASSERT_EQ(righe.count("explain"), 1u);
  std::string scelte;
  for (const std::string& parola : righe.at("explain"))
    if (parola.rfind("WORD:{", 0) == 0) scelte = parola.substr(6, parola.size() - 7);
  ASSERT_FALSE(scelte.empty()) << testing::PrintToString(righe.at("explain"));
  std::set<std::string> parole;
  std::istringstream elenco(scelte);
  for (std::string parola; std::getline(elenco, parola, ',');) {
    EXPECT_TRUE(parole.insert(parola).second) << parola << " twice";
    EXPECT_TRUE(spiega(parola).has_value()) << parola;
  }
  for (const char* attesa : {"stazione", "curva", "[stazioni]", "[curve]", "22", "101"})
    EXPECT_EQ(parole.count(attesa), 1u) << attesa;
}

}  // namespace
}  // namespace compattatore
