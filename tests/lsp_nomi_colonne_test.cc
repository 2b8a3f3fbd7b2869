// The column names the editor shows inline before a row's values: placed at
// each value in UTF-16 units, none for a keyword, a comment, an empty field
// or a field past the row's columns, and only on the lines asked for.

#include <gtest/gtest.h>

#include "app/lsp/limiti_risposte.h"
#include "tests/sessione_lsp.h"

namespace compattatore::lsp {
namespace {

using nlohmann::json;

json nomi_su(sessione_lsp& s, const std::string& uri, int da, int a) {
  return s.richiesta(
      "textDocument/inlayHint",
      {{"textDocument", {{"uri", uri}}},
       {"range",
        {{"start", {{"line", da}, {"character", 0}}}, {"end", {{"line", a}, {"character", 0}}}}}});
}

// "line:character label" of each hint, in the order given.
std::vector<std::string> in_breve(const json& risposta) {
  std::vector<std::string> elenco;
  for (const json& h : risposta["result"]) {
    EXPECT_EQ(h["kind"], 2);
    EXPECT_EQ(h["paddingRight"], true);
    elenco.push_back(std::to_string(h["position"]["line"].get<int>()) + ":" +
                     std::to_string(h["position"]["character"].get<int>()) + " " +
                     h["label"].get<std::string>());
  }
  return elenco;
}

TEST(NomiColonneLsp, OfferedAtInitialize) {
  server_lsp server({},
                    [](const std::filesystem::path&, std::size_t) { return lettura_limitata{}; });
  const std::vector<json> r = server.ricevi(json{
      {"jsonrpc", "2.0"},
      {"id", 1},
      {"method", "initialize"},
      {"params", json::object()}}.dump());
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0]["result"]["capabilities"]["inlayHintProvider"], true);
}

TEST(NomiColonneLsp, EachValueGetsItsColumnsName) {
  sessione_lsp s;
  const std::string linea = "file:///p/L_linea.txt", treno = "file:///p/L_7-.txt";
  s.apri(linea,
         "[generale]\r\n"
         "lunghezza percorso, 92000\r\n"
         "[pendenze]\r\n"
         "-- a comment, 1000, 8\r\n"
         "pendenza, 1000, 8\r\n"
         "pendenza,  , 8\r\n"
         "\r\n"
         "[fine]\r\n");
  EXPECT_EQ(in_breve(nomi_su(s, linea, 0, 7)),
            (std::vector<std::string>{
                "1:20 length:", "4:10 position:", "4:16 gradient:", "5:13 gradient:"}));
  // Only the lines asked for.
  EXPECT_EQ(in_breve(nomi_su(s, linea, 4, 4)),
            (std::vector<std::string>{"4:10 position:", "4:16 gradient:"}));
  EXPECT_EQ(in_breve(nomi_su(s, linea, 6, 40)), std::vector<std::string>{});

  // "à" is two bytes and one UTF-16 unit; "€" three bytes and one unit: the
  // places after them count units.
  s.apri(treno,
         "[generale]\r\n"
         "velocit\xc3\xa0, 0, 100\r\n"
         "stazione, 3000, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, 7,5,0, CITT\xe2\x82\xac\r\n");
  const std::vector<std::string> nomi = in_breve(nomi_su(s, treno, 1, 2));
  ASSERT_GE(nomi.size(), 3u);
  EXPECT_EQ(nomi[0], "1:10 position:");
  EXPECT_EQ(nomi[1], "1:13 speed:");
  EXPECT_EQ(nomi[2], "2:10 position:");
  EXPECT_EQ(nomi.back(), "2:56 name:");
}

TEST(NomiColonneLsp, NoneForExtraFieldsOrAScriptOfNoKnownKind) {
  sessione_lsp s;
  const std::string treno = "file:///p/L_7-.txt";
  s.apri(treno, "[generale]\r\nvelocita, 0, 100, 7, 9\r\n");
  EXPECT_EQ(in_breve(nomi_su(s, treno, 0, 9)),
            (std::vector<std::string>{"1:10 position:", "1:13 speed:"}));
  s.apri("file:///p/appunti.txt", "velocita, 0, 100\r\n");
  EXPECT_EQ(nomi_su(s, "file:///p/appunti.txt", 0, 9)["result"], json::array());
}

TEST(NomiColonneLsp, ALongScriptGetsAtMostTheCap) {
  sessione_lsp s;
  std::string testo = "[generale]\r\n";
  for (std::size_t k = 0; k < massimo_nomi_colonne; ++k) testo += "velocita, 0, 100\r\n";
  s.apri("file:///p/L_7-.txt", testo);
  EXPECT_EQ(nomi_su(s, "file:///p/L_7-.txt", 0, 1 << 20)["result"].size(), massimo_nomi_colonne);
}

}  // namespace
}  // namespace compattatore::lsp
