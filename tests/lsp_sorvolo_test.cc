// Hover: the row kind over a keyword, the column and what the store holds
// over a value, and a station's area and times as the last check read them.

#include <gtest/gtest.h>

#include "tests/sessione_lsp.h"

namespace compattatore::lsp {
namespace {

using nlohmann::json;

std::string sopra(sessione_lsp& s, const std::string& uri, int riga, int carattere) {
  const json r = s.al_punto("textDocument/hover", uri, {{"line", riga}, {"character", carattere}});
  if (r["result"].is_null()) return "";
  return r["result"]["contents"]["value"];
}

TEST(SorvoloLsp, KeywordValueAndStation) {
  sessione_lsp s;
  const std::string linea = "file:///p/L_linea.txt", treno = "file:///p/L_7-.txt";
  s.apri(linea,
         "[generale]\r\nlunghezza percorso, 92000\r\n[pendenze]\r\npendenza, 1000, 1800\r\n");
  s.apri(treno,
         "[generale]\r\n[stazioni]\r\n"
         "stazione,  3000, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, 7,5,0, CITT\xc3\x80\r\n"
         "stazione,  9000, 27, 300, 0,0,0, 0,0,0,0,0,0,  0, 0,0,0, CASE\r\n");
  struct caso {
    const char* cosa;
    std::string uri;
    int riga, carattere;
    std::vector<std::string> dice;
  } casi[] = {
      {"a keyword", linea, 3, 3, {"gradient", "Columns", "position"}},
      {"a section header", linea, 2, 4, {"[pendenze]", "pendenza"}},
      {"the train script's own section", treno, 0, 2, {"a section of the train script"}},
      {"a value the store holds otherwise", linea, 3, 18, {"**gradient", "1800 is stored as 108"}},
      {"a value held as written", linea, 3, 11, {"**position (m)**", "1000 is stored as written"}},
      {"a station's value, and the station",
       treno,
       2,
       12,
       {"**position (m)**", "Station 1, CITT\xc3\x80: area 2850 to 3150 m", "stops 60 s",
        "7:05:00"}},
      {"a station passed through",
       treno,
       3,
       60,
       {"**name**", "Station 2, CASE", "no scheduled time"}},
  };
  for (const caso& c : casi) {
    const std::string testo = sopra(s, c.uri, c.riga, c.carattere);
    for (const std::string& parte : c.dice)
      EXPECT_NE(testo.find(parte), std::string::npos) << c.cosa << ": " << parte << "\n" << testo;
  }
  EXPECT_EQ(sopra(s, linea, 1, 40), "") << "past the end of a row";
  EXPECT_EQ(sopra(s, treno, 9, 0), "") << "past the end of the script";
}

// A number column tells what the reader makes of the field: a field it
// cannot read as a whole number stops it, whatever another parser would take.
TEST(SorvoloLsp, ANumberIsReadAsTheReaderReadsIt) {
  struct caso {
    const char* valore;
    const char* dice;
  } casi[] = {
      {"+-5", "\"+-5\" is not a whole number: the reader stops here"},
      {"-+5", "\"-+5\" is not a whole number: the reader stops here"},
      {"5x", "\"5x\" is not a whole number: the reader stops here"},
      {"+5", "+5 is stored as written"},
      {"-5", "-5 is stored as written"},
  };
  for (const caso& c : casi) {
    sessione_lsp s;
    const std::string linea = "file:///p/L_linea.txt";
    s.apri(linea, "[generale]\r\nlunghezza percorso, 92000\r\n[pendenze]\r\npendenza, 1000, " +
                      std::string(c.valore) + "\r\n");
    const std::string testo = sopra(s, linea, 3, 17);
    EXPECT_NE(testo.find(c.dice), std::string::npos) << c.valore << "\n" << testo;
  }
}

}  // namespace
}  // namespace compattatore::lsp
