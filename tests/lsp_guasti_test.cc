// A fault of the program while the server serves a message: the request is
// answered with an internal error, a notification's fault is logged, and the
// session goes on. In a page the server runs in a worker a fault would end.

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "app/lsp/guasti.h"
#include "tests/sessione_lsp.h"

namespace compattatore::lsp {
namespace {

using nlohmann::json;

TEST(GuastiLsp, ARequestThatFaultsIsAnsweredWithAnInternalError) {
  const json id = 7;
  const struct {
    const char* cosa;
    std::function<std::vector<json>()> servi;
    const char* nel_messaggio;
  } casi[] = {
      {"a runtime error", []() -> std::vector<json> { throw std::runtime_error("broken"); },
       "textDocument/hover failed: broken"},
      {"no memory left", []() -> std::vector<json> { throw std::bad_alloc(); },
       "textDocument/hover failed: std::bad_alloc"},
      {"an exception of no known kind", []() -> std::vector<json> { throw 42; }, "no known kind"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.cosa);
    const std::vector<json> uscita = al_riparo(&id, "textDocument/hover", c.servi);
    ASSERT_EQ(uscita.size(), 1u);
    EXPECT_EQ(uscita[0]["id"], 7);
    EXPECT_EQ(uscita[0]["error"]["code"], errore_interno);
    EXPECT_NE(uscita[0]["error"]["message"].get<std::string>().find(c.nel_messaggio),
              std::string::npos)
        << uscita[0];
  }
  // What was served without a fault passes as it is.
  const std::vector<json> servito = al_riparo(&id, "shutdown", [] {
    return std::vector<json>{json{{"id", 7}}};
  });
  EXPECT_EQ(servito, std::vector<json>{json({{"id", 7}})});
}

TEST(GuastiLsp, ANotificationThatFaultsIsLoggedAndTheSessionGoesOn) {
  // The saved line script beside a train script cannot be read: a fault of
  // the reader the server was given.
  sessione_lsp s({}, [](const std::filesystem::path&, std::size_t) -> lettura_limitata {
    throw std::runtime_error("the disk went away");
  });
  const std::string treno = "file:///p/L_7-.txt", linea = "file:///p/L_linea.txt";
  const std::vector<json> uscita = s.server.ricevi(json{
      {"jsonrpc", "2.0"},
      {"method", "textDocument/didOpen"},
      {"params",
       {{"textDocument",
         {{"uri", treno},
          {"languageId", "plaintext"},
          {"version", 1},
          {"text", "[generale]\r\n[stazioni]\r\n"}}}}}}.dump());
  ASSERT_EQ(uscita.size(), 1u);
  EXPECT_EQ(uscita[0]["method"], "window/logMessage");
  EXPECT_EQ(uscita[0]["params"]["type"], 1);
  EXPECT_NE(uscita[0]["params"]["message"].get<std::string>().find(
                "textDocument/didOpen failed: the disk went away"),
            std::string::npos);
  EXPECT_FALSE(uscita[0].contains("id"));
  // The script stays open: once its line script is open too, both are checked.
  s.apri(linea, "[generale]\r\nlunghezza percorso, 92000\r\n[pendenze]\r\npendenza, 0, 0\r\n");
  EXPECT_EQ(s.pubblicazioni(treno), 1);
  const json sopra = s.al_punto("textDocument/hover", linea, {{"line", 3}, {"character", 2}});
  EXPECT_TRUE(sopra.contains("result")) << sopra;
  EXPECT_FALSE(sopra["result"].is_null());
}

}  // namespace
}  // namespace compattatore::lsp
