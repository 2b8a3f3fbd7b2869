// The editor opens a script's general section where the reader does: at the
// first field that holds "[generale]", whichever field of its line that is
// and whatever stands before it. Hover, the outline and completion all see
// the rows after it as the reader reads them.

#include <gtest/gtest.h>

#include <algorithm>

#include "reader/lingua.h"
#include "tests/sessione_lsp.h"

namespace compattatore::lsp {
namespace {

using nlohmann::json;

std::string sopra(sessione_lsp& s, const std::string& uri, int riga, int carattere) {
  const json r = s.al_punto("textDocument/hover", uri, {{"line", riga}, {"character", carattere}});
  if (r["result"].is_null()) return "";
  return r["result"]["contents"]["value"];
}

const std::string uri_linea = "file:///p/L_linea.txt", uri_treno = "file:///p/L_7-.txt";
const std::string stazione = "stazione, 3000, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, 7,5,0, CASE\r\n";

TEST(SezioneGeneraleLsp, HoverReadsTheRowsAfterTheFieldThatOpensTheSection) {
  struct caso {
    const char* cosa;
    std::string uri, testo;
    int riga;
    std::string dice;  // "" for a line the reader passes over
  } casi[] = {
      {"after a field before it on its line", uri_linea,
       "prima, [generale]\r\nlunghezza percorso, 92000\r\n[fine]\r\n", 1, "track length"},
      {"a feature row further on", uri_linea,
       "prima, [generale]\r\nlunghezza percorso, 92000\r\n[pendenze]\r\npendenza, 1000, 5\r\n", 3,
       "gradient"},
      {"after a field that holds it among other text", uri_linea,
       "-- [Generale] --\r\nlunghezza percorso, 92000\r\n[fine]\r\n", 1, "track length"},
      {"a train script's row", uri_treno, "prima, [generale]\r\n[stazioni]\r\n" + stazione, 2,
       "station"},
      {"a row before it is preamble", uri_linea,
       "lunghezza percorso, 92000\r\nprima, [generale]\r\n[fine]\r\n", 0, ""},
  };
  for (const caso& c : casi) {
    SCOPED_TRACE(c.cosa);
    sessione_lsp s;
    s.apri(c.uri, c.testo);
    const std::string testo = sopra(s, c.uri, c.riga, 2);
    if (c.dice.empty())
      EXPECT_EQ(testo, "");
    else
      EXPECT_NE(testo.find(c.dice), std::string::npos) << testo;
  }
}

TEST(SezioneGeneraleLsp, TheFieldThatOpensItHeadsTheOutlineAndCompletion) {
  sessione_lsp s;
  s.apri(uri_linea, "prima, [Generale]\r\nlunghezza percorso, 92000\r\n\r\n[curve]\r\n");
  const json simboli = s.richiesta("textDocument/documentSymbol",
                                   {{"textDocument", {{"uri", uri_linea}}}})["result"];
  ASSERT_EQ(simboli.size(), 2u) << simboli;
  EXPECT_EQ(simboli[0]["name"], "[Generale]");
  EXPECT_NE(sopra(s, uri_linea, 0, 9).find("[generale]: a section of the line script"),
            std::string::npos);

  const json suggeriti =
      s.al_punto("textDocument/completion", uri_linea, {{"line", 2}, {"character", 0}});
  std::vector<std::string> etichette;
  for (const json& v : suggeriti["result"]["items"]) etichette.push_back(v["label"]);
  for (const char* generale : lingua_linea().sezione_di("[generale]")->tipi)
    EXPECT_NE(std::find(etichette.begin(), etichette.end(), generale), etichette.end()) << generale;
}

}  // namespace
}  // namespace compattatore::lsp
