// The outline of a script: its sections with the stations (name and
// kilometre), signals and curves in them.

#include <gtest/gtest.h>

#include <map>

#include "scripts/copioni.h"
#include "tests/sessione_lsp.h"

namespace compattatore::lsp {
namespace {

using nlohmann::json;

// Opens the text under the uri before asking for its outline, so the documentSymbol result is the
// list of top-level sections for exactly that text.
json simboli_di(sessione_lsp& s, const std::string& uri, const std::string& testo) {
  s.apri(uri, testo);
  return s.richiesta("textDocument/documentSymbol", {{"textDocument", {{"uri", uri}}}})["result"];
}

TEST(SimboliLsp, TheBuiltInScriptsOutlined) {
  sessione_lsp s;
  const json treno = simboli_di(s, "file:///p/Castoria_Belvento_46183-.txt", righe_treno().testo());
  // Maps each section's name to its number of children.
  std::map<std::string, std::size_t> figli;
  for (const json& sezione : treno) figli[sezione["name"]] = sezione["children"].size();
  EXPECT_EQ(figli["[stazioni]"], 30u);
  EXPECT_EQ(figli["[segnali]"], 48u);
  EXPECT_EQ(figli["[vel_limite]"], 0u);
  // A pointer, since the [stazioni] section is found by scanning; it stays null if the outline has
  // no such section, and the ASSERT below stops there.
  const json* stazioni = nullptr;
  for (const json& sezione : treno)
    if (sezione["name"] == "[stazioni]") stazioni = &sezione;
  ASSERT_TRUE(stazioni);
  const json& borgo = (*stazioni)["children"][1];
  EXPECT_EQ(borgo["name"], "BORGOCHIARO");
  EXPECT_EQ(borgo["detail"], "km 1.800");
  // The station's selected span starts on the same line as its whole span: the symbol is one row.
  EXPECT_EQ(borgo["selectionRange"]["start"]["line"], borgo["range"]["start"]["line"]);
  // A section spans its rows.
  EXPECT_LT((*stazioni)["range"]["start"]["line"], borgo["range"]["start"]["line"]);
  EXPECT_GE((*stazioni)["range"]["end"]["line"],
            (*stazioni)["children"].back()["range"]["end"]["line"]);

  // The same session serves a second document under another uri.
  const json linea = simboli_di(s, "file:///p/Castoria_Belvento_linea.txt", righe_linea().testo());
  ASSERT_GE(linea.size(), 2u);
  EXPECT_EQ(linea[1]["name"], "[curve]");
  EXPECT_EQ(linea[1]["children"].size(), 52u);
  EXPECT_EQ(linea[1]["children"][0]["name"], "curve km 0.550");
  EXPECT_EQ(linea[1]["children"][0]["detail"], "curvas4");
}

}  // namespace
}  // namespace compattatore::lsp
