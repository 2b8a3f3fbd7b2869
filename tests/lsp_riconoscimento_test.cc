// A script typed under a name that says nothing of its kind (a draft,
// a new buffer) is told by its text: it gets the diagnostics and the outline
// of its own language, from the first text opened or as it is typed.

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/sessione_lsp.h"

namespace compattatore::lsp {
namespace {

using nlohmann::json;

// Each script holds a fault only its own language knows: a curve keyword
// with no class digit, a speed limit that is no number.
const std::string linea_senza_nome =
    "[generale]\r\nlunghezza percorso, 5000\r\n[curve]\r\ncurvad7, 1000, 100\r\n[fine]\r\n";
const std::string treno_senza_nome =
    "[generale]\r\n[stazioni]\r\n"
    "stazione, 3000, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, 7,5,0, CASE\r\n"
    "[vel_limite]\r\nvelocita, 500, 10x5\r\n[fine]\r\n";

struct caso {
  const char* cosa;
  std::string uri;
  std::string testo;
  int stato;            // the status of the planted fault
  int riga;             // its line, 0-based
  std::string simbolo;  // a row of the outline
};

std::vector<caso> casi() {
  return {
      {"a line script", "file:///tmp/x/bozza.txt", linea_senza_nome, 103, 3, "curve km 1.000"},
      {"a train script", "file:///tmp/x/appunti", treno_senza_nome, 25, 4, "CASE"},
  };
}

// The error of the planted fault among the script's diagnostics.
bool ha_errore(const json& diagnostiche, int stato, int riga) {
  for (const json& d : diagnostiche)
    if (d["severity"] == 1 && d["code"] == stato && d["range"]["start"]["line"] == riga)
      return true;
  return false;
}

// The names of the outline's symbols, their children included.
std::vector<std::string> nomi(const json& simboli) {
  std::vector<std::string> tutti;
  for (const json& s : simboli) {
    tutti.push_back(s["name"]);
    if (s.contains("children"))
      for (const std::string& figlio : nomi(s["children"])) tutti.push_back(figlio);
  }
  return tutti;
}

void verifica(sessione_lsp& s, const caso& c) {
  SCOPED_TRACE(c.cosa);
  EXPECT_TRUE(ha_errore(s.diagnostiche(c.uri), c.stato, c.riga)) << s.diagnostiche(c.uri);
  const json simboli =
      s.richiesta("textDocument/documentSymbol", {{"textDocument", {{"uri", c.uri}}}})["result"];
  const std::vector<std::string> trovati = nomi(simboli);
  EXPECT_NE(std::find(trovati.begin(), trovati.end(), c.simbolo), trovati.end()) << simboli;
}

TEST(RiconoscimentoLsp, AScriptUnderANameThatSaysNothingIsCheckedInItsOwnLanguage) {
  sessione_lsp s;
  for (const caso& c : casi()) {
    s.apri(c.uri, c.testo);
    verifica(s, c);
  }
}

TEST(RiconoscimentoLsp, ABufferOpenedEmptyIsToldOnceItsTextSaysWhatItIs) {
  sessione_lsp s;
  for (const caso& c : casi()) {
    s.apri(c.uri, "");
    EXPECT_TRUE(s.diagnostiche(c.uri).empty()) << c.cosa << ": nothing to tell yet";
    s.sostituisci(c.uri, c.testo);
    verifica(s, c);
  }
}

}  // namespace
}  // namespace compattatore::lsp
