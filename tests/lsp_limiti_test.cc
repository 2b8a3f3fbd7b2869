// What the server tells stays in proportion to what an author can read,
// however large the script: the first errors and warnings in the script's
// order with a final note of how many more there are, the first entries of
// the outline, texts cut to a line's worth, and no message past the limit.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/lsp/cornice.h"
#include "app/lsp/limiti_risposte.h"
#include "app/lsp/server.h"
#include "tests/sessione_lsp.h"

namespace compattatore::lsp {
namespace {

using nlohmann::json;

const std::string uri_linea = "file:///progetto/L_linea.txt";
const std::string inizio_linea = "[generale]\r\nlunghezza percorso, 500000\r\n";

int quante(const json& diagnostiche, int gravita) {
  int n = 0;
  for (const json& d : diagnostiche) n += d["severity"] == gravita;
  return n;
}

TEST(LimitiLsp, AThousandWarningsAreToldAsTheFirst200AndANote) {
  // Each curve has a side letter that is neither "s" nor "d": one warning a row.
  std::string testo = inizio_linea + "[curve]\r\n";
  for (int n = 0; n < 1000; ++n) testo += "curvax4, " + std::to_string(1000 + n * 50) + ", 10\r\n";
  sessione_lsp s;
  s.apri(uri_linea, testo);
  const json& d = s.diagnostiche(uri_linea);
  EXPECT_EQ(quante(d, 2), 200) << d.size();
  const json& nota = d.back();
  EXPECT_EQ(nota["severity"], 3);
  EXPECT_EQ(nota["message"], "800 more warnings not shown, from here on; check tells them all");
  // At the first one left out: the rows are in order, the 201st on line 204.
  EXPECT_EQ(nota["range"]["start"]["line"], 203);
  EXPECT_EQ(d[d.size() - 2]["range"]["start"]["line"], 202) << "the 200th told is the one before";
}

// The slips left out are named by severity: errors hidden behind the first
// 200 are not called warnings.
TEST(LimitiLsp, TheSlipsLeftOutAreCountedByTheirSeverity) {
  std::string testo = inizio_linea + "[curve]\r\n";
  for (int n = 0; n < 600; ++n) testo += "curvax4, " + std::to_string(1000 + n * 50) + ", 10\r\n";
  // A gradient of 180 per mille is stored as another: an error a row.
  testo += "[pendenze]\r\n";
  for (int n = 0; n < 400; ++n) testo += "pendenza, " + std::to_string(1000 + n * 50) + ", 180\r\n";
  sessione_lsp s;
  s.apri(uri_linea, testo);
  const json& d = s.diagnostiche(uri_linea);
  EXPECT_EQ(quante(d, 2), 200);
  EXPECT_EQ(quante(d, 1), 0) << "the first 200 in order are the curves' warnings";
  EXPECT_EQ(d.back()["message"],
            "400 more errors, 400 more warnings not shown, from here on; check tells them all");
}

TEST(LimitiLsp, TheOutlineOfSixThousandSectionsShowsTheFirst5000) {
  std::string testo = inizio_linea;
  for (int n = 0; n < 6000; ++n) testo += "[curve]\r\n";
  sessione_lsp s;
  s.apri(uri_linea, testo);
  const json simboli = s.richiesta("textDocument/documentSymbol",
                                   {{"textDocument", {{"uri", uri_linea}}}})["result"];
  std::size_t voci = 0;
  for (const json& v : simboli) voci += 1 + v.value("children", json::array()).size();
  // "[generale]" and 4999 sections, then the note.
  EXPECT_EQ(voci, massimo_simboli + 1);
  EXPECT_EQ(simboli.back()["name"], "1001 more entries not shown");
  EXPECT_EQ(simboli.back()["range"]["start"]["line"], 5001);
}

TEST(LimitiLsp, ALongFieldIsCutInTheMessageThatQuotesIt) {
  const std::string nome(100000, 'N');
  sessione_lsp s;
  s.apri(uri_linea, inizio_linea + "[pendenze]\r\npendenza, 1150, 3, " + nome + "\r\n");
  const json& d = s.diagnostiche(uri_linea);
  ASSERT_FALSE(d.empty());
  for (const json& x : d) EXPECT_LE(x["message"].get<std::string>().size(), massimo_testo + 3);
  // The warning quotes the field cut short itself.
  EXPECT_NE(d[0]["message"].get<std::string>().find("NNN..."), std::string::npos)
      << d[0]["message"];
  // A cut never splits a character.
  EXPECT_EQ(accorciato("ab\xc3\x80", 3), "ab...");
  EXPECT_EQ(accorciato("ab\xc3\x80", 4), "ab\xc3\x80");
}

TEST(LimitiLsp, AnAnswerOverTheLimitIsAnErrorNotSent) {
  limiti_server limiti;
  limiti.risposta = 2000;
  const auto messaggio = [](json m) {
    m["jsonrpc"] = "2.0";
    return in_cornice(m);
  };
  // Formatting rewrites the whole script: more than 2000 bytes to send.
  std::string testo = inizio_linea;
  for (int n = 0; n < 200; ++n) testo += "pendenza,1150,3\r\n";
  std::istringstream in(
      messaggio({{"id", 1}, {"method", "initialize"}, {"params", json::object()}}) +
      messaggio(
          {{"method", "textDocument/didOpen"},
           {"params", {{"textDocument", {{"uri", uri_linea}, {"version", 1}, {"text", testo}}}}}}) +
      messaggio(
          {{"id", 2},
           {"method", "textDocument/formatting"},
           {"params", {{"textDocument", {{"uri", uri_linea}}}, {"options", json::object()}}}}) +
      messaggio({{"id", 3}, {"method", "shutdown"}}) + messaggio({{"method", "exit"}}));
  std::ostringstream out;
  EXPECT_EQ(servi(in, out, limiti), 0);
  bool risposta_formattazione = false;
  for (const json& m : messaggi_in(out.str())) {
    EXPECT_LE(in_testo(m).size(), limiti.risposta) << m.value("method", "");
    if (m.value("id", 0) != 2) continue;
    risposta_formattazione = true;
    EXPECT_EQ(m["error"]["code"], -32803) << m;
  }
  EXPECT_TRUE(risposta_formattazione);
}

}  // namespace
}  // namespace compattatore::lsp
