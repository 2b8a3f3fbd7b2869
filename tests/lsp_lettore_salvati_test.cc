// A server with no disk of its own (a page in a browser) reads a train
// script's saved line script only through the reader it was given: asked
// for the file beside the train script, within the server's limit, and told
// as the disk's reading would be.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/sessione_lsp.h"

namespace compattatore::lsp {
namespace {

using nlohmann::json;

// A station off the 50 m grid (status 8), a fault of the train script alone.
const std::string treno =
    "[generale]\r\nstazione, 1825, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, 7,5,0, BORGO\r\n"
    "velocita, 0, 100\r\naderenza, 0, 100\r\n";
const std::string linea_buona = "[generale]\r\nlunghezza percorso, 500000\r\n[fine]\r\n";

struct richiesta_lettura {
  std::string file;
  std::size_t limite;
};

TEST(LettoreSalvatiLsp, TheLineScriptBesideComesFromTheReaderGiven) {
  const struct {
    const char* cosa;
    lettura_limitata letta;
    std::size_t diagnostiche;
    std::string prima;  // what the first diagnostic says
  } casi[] = {
      {"no saved file: the page has no disk",
       {},
       2,
       "no line script L_linea.txt beside this file: positions are not checked against a route"},
      {"a saved line script", {come_letto::letto, linea_buona, 0, ""}, 1, ""},
      {"one the reader could not read",
       {come_letto::illeggibile, "", 0, "gone"},
       2,
       "the line script L_linea.txt beside this file cannot be read: it cannot be opened (gone); "
       "positions are not checked against a route"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.cosa);
    limiti_server limiti;
    limiti.documento = 1000;
    std::vector<richiesta_lettura> richieste;
    sessione_lsp s(limiti, [&](const std::filesystem::path& file, std::size_t limite) {
      richieste.push_back({file.string(), limite});
      return c.letta;
    });
    s.apri("file:///studio/L_7-.txt", treno);
    const json d = s.diagnostiche("file:///studio/L_7-.txt");
    ASSERT_EQ(d.size(), c.diagnostiche) << d;
    if (!c.prima.empty()) {
      EXPECT_EQ(d[0]["message"], c.prima);
    }
    // The train script's own fault is told all the same.
    EXPECT_EQ(d[d.size() - 1]["code"], 8) << d;
    ASSERT_FALSE(richieste.empty());
    EXPECT_EQ(richieste[0].file, "/studio/L_linea.txt");
    EXPECT_EQ(richieste[0].limite, 1000u);
  }
}

TEST(LettoreSalvatiLsp, ALineScriptTheEditorHoldsIsNeverAskedFor) {
  int letture = 0;
  sessione_lsp s({}, [&](const std::filesystem::path&, std::size_t) {
    ++letture;
    return lettura_limitata{};
  });
  s.apri("file:///studio/L_linea.txt", linea_buona);
  s.apri("file:///studio/L_7-.txt", treno);
  const json d = s.diagnostiche("file:///studio/L_7-.txt");
  ASSERT_EQ(d.size(), 1u) << d;
  EXPECT_EQ(d[0]["code"], 8);
  EXPECT_EQ(letture, 0);
}

}  // namespace
}  // namespace compattatore::lsp
