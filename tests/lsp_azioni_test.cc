// The did-you-mean fix of a misspelt keyword or section header, offered at
// its warning and mending it when applied.

#include <gtest/gtest.h>

#include "app/lsp/documenti.h"
#include "tests/sessione_lsp.h"

namespace compattatore::lsp {
namespace {

using nlohmann::json;

// Each case opens a train script whose row at index 2 holds one misspelt word, then asks for code
// actions at two columns of that row and applies the single quickfix offered.
TEST(AzioniLsp, TheDidYouMeanFixMendsTheRow) {
  struct caso {
    const char* cosa;
    std::string riga;  // line 2 of the train script
    std::string nuova;
  } casi[] = {
      {"a misspelt keyword", "segnal, 9000, 1, 4, 1, 1, 0, 0, 0,0,0, 0",
       "segnale, 9000, 1, 4, 1, 1, 0, 0, 0,0,0, 0"},
      {"a misspelt header", "[stazoni]", "[stazioni]"},
  };
  for (const caso& c : casi) {
    SCOPED_TRACE(c.cosa);
    sessione_lsp s;
    const std::string uri = "file:///p/L_7-.txt";
    // The line script beside the train script is opened first, so the train script is checked
    // against a route.
    s.apri("file:///p/L_linea.txt", "[generale]\r\nlunghezza percorso, 92000\r\n[fine]\r\n");
    std::string testo = "[generale]\r\nsabbia, 300\r\n" + c.riga + "\r\n";
    s.apri(uri, testo);
    // Counted before the fix, so the last check can expect exactly one diagnostic fewer, whatever
    // else the script draws.
    const std::size_t prima = s.diagnostiche(uri).size();
    const auto azioni_a = [&](int carattere) {
      return s.richiesta("textDocument/codeAction",
                         {{"textDocument", {{"uri", uri}}},
                          {"range",
                           {{"start", {{"line", 2}, {"character", carattere}}},
                            {"end", {{"line", 2}, {"character", carattere}}}}},
                          {"context", {{"diagnostics", json::array()}}}})["result"];
    };
    // Column 20 lies past the misspelt word in both cases, while column 3 falls inside "segnal"
    // and inside "[stazoni]".
    EXPECT_TRUE(azioni_a(20).empty()) << "away from the field at fault";
    const json azioni = azioni_a(3);
    ASSERT_EQ(azioni.size(), 1u) << azioni;
    EXPECT_EQ(azioni[0]["kind"], "quickfix");
    // The first edit listed for this uri in the action's changes map; the next line checks that
    // applying it alone gives the mended row.
    const json& modifica = azioni[0]["edit"]["changes"][uri][0];
    applica(
        testo,
        {intervallo{{modifica["range"]["start"]["line"], modifica["range"]["start"]["character"]},
                    {modifica["range"]["end"]["line"], modifica["range"]["end"]["character"]}},
         modifica["newText"]});
    EXPECT_EQ(testo, "[generale]\r\nsabbia, 300\r\n" + c.nuova + "\r\n");
    s.sostituisci(uri, testo);
    EXPECT_EQ(s.diagnostiche(uri).size(), prima - 1) << s.diagnostiche(uri);
  }
}

}  // namespace
}  // namespace compattatore::lsp
