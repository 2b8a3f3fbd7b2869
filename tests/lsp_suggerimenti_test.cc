// Completion offers the row kinds of the section at the cursor, each as a
// snippet with a placeholder per column, and the section headers.

#include <gtest/gtest.h>

#include "reader/lingua.h"
#include "tests/sessione_lsp.h"

namespace compattatore::lsp {
namespace {

using nlohmann::json;

std::vector<std::string> etichette(const json& voci) {
  std::vector<std::string> e;
  for (const json& v : voci) e.push_back(v["label"]);
  return e;
}

TEST(SuggerimentiLsp, TheRowKindsOfTheSectionAndTheHeaders) {
  sessione_lsp s;
  const std::string treno = "file:///p/L_7-.txt";
  s.apri(treno, "[generale]\r\nnumero vetture, 5\r\n[stazioni]\r\n\r\n[segnali]\r\n\r\n");
  const auto suggeriti = [&](int riga) {
    return s.al_punto("textDocument/completion", treno,
                      {{"line", riga}, {"character", 0}})["result"]["items"];
  };
  std::vector<std::string> intestazioni;
  for (const sezione& sz : lingua_treno().sezioni) intestazioni.push_back(sz.intestazione);

  const json stazioni = suggeriti(3);
  std::vector<std::string> attese = {"stazione"};
  attese.insert(attese.end(), intestazioni.begin(), intestazioni.end());
  EXPECT_EQ(etichette(stazioni), attese);
  const std::string frammento = stazioni[0]["insertText"];
  EXPECT_EQ(stazioni[0]["insertTextFormat"], 2);
  EXPECT_EQ(frammento.substr(0, 36), "stazione, ${1:position}, ${2:type}, ");
  const std::string colonne = std::to_string(lingua_treno().tipo("stazione")->colonne.size());
  EXPECT_EQ(frammento.substr(frammento.size() - 12), ", ${" + colonne + ":name}") << frammento;

  EXPECT_EQ(etichette(suggeriti(5))[0], "segnale");
  EXPECT_EQ(etichette(suggeriti(1)).size(), 4 + intestazioni.size()) << "the general rows";
  EXPECT_EQ(etichette(suggeriti(0)), intestazioni) << "before any section, only the headers";
}

}  // namespace
}  // namespace compattatore::lsp
