// The protocol itself: framed messages in, framed messages out. Whatever
// arrives (broken JSON, an unknown method, a request before initialize, a
// message of 100 MB, a pipe closed midway) ends in a protocol error or a
// clean exit.

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>

#include "app/lsp/cornice.h"
#include "app/lsp/server.h"
#include "tests/sessione_lsp.h"

namespace compattatore::lsp {
namespace {

using nlohmann::json;

// A request carries an id, so the server owes it an answer; parameters default to an empty object,
// which is what the shutdown in `fine` sends.
json richiesta(int id, const std::string& metodo, json parametri = json::object()) {
  return {{"jsonrpc", "2.0"}, {"id", id}, {"method", metodo}, {"params", std::move(parametri)}};
}
// A notification has no id and no parameters, and gets no answer: the `initialized` sent after
// `inizio` adds nothing to the output.
json notifica(const std::string& metodo) {
  return {{"jsonrpc", "2.0"}, {"method", metodo}};
}

// Every conversation that opens with this initialize (id 1) has its answer as the first message
// out.
const std::string inizio = in_cornice(richiesta(1, "initialize", {{"capabilities", {}}}));
// Shutdown (id 99) and then exit: a session that ends this way returns 0, and its last answer
// carries id 99.
const std::string fine = in_cornice(richiesta(99, "shutdown")) + in_cornice(notifica("exit"));

// What `servi` returned and the messages it wrote, unframed, in the order written.
struct conversazione {
  int stato;
  std::vector<json> uscita;
};

// Runs the whole loop over a fixed input until it ends, then splits the output back into messages.
conversazione servi_su(const std::string& ingresso, limiti_server limiti = {}) {
  std::istringstream in(ingresso);
  std::ostringstream out;
  const int stato = servi(in, out, limiti);
  return {stato, messaggi_in(out.str())};
}

TEST(ProtocolloLsp, ASessionInitializesAnswersAndExitsCleanly) {
  const conversazione c = servi_su(inizio + in_cornice(notifica("initialized")) + fine);
  EXPECT_EQ(c.stato, 0);
  ASSERT_EQ(c.uscita.size(), 2u);
  const json& capacita = c.uscita[0]["result"]["capabilities"];
  // 2 is the protocol's incremental sync: edits come as ranges, not whole texts.
  EXPECT_EQ(capacita["textDocumentSync"]["change"], 2) << "incremental sync";
  for (const char* c : {"hoverProvider", "completionProvider", "documentSymbolProvider",
                        "codeActionProvider", "documentFormattingProvider"})
    EXPECT_TRUE(capacita.contains(c)) << c;
  // Two messages only: `initialized` and `exit` are notifications and get no answer.
  EXPECT_EQ(c.uscita[1]["id"], 99);
  EXPECT_TRUE(c.uscita[1]["result"].is_null());
}

TEST(ProtocolloLsp, FaultyMessagesGetTheirErrorAndTheSessionGoesOn) {
  struct caso {
    const char* cosa;
    std::string messaggio;  // framed
    // Null where the message could not be read far enough to take its id from it.
    json id;
    // The JSON-RPC error code: -32700 for unreadable JSON, -32600 for an invalid request, -32601
    // for an unknown method, -32602 for invalid parameters.
    int codice;
  } casi[] = {
      {"not JSON", incornicia("{\"jsonrpc\": \"2.0\", \"id\": 5, \"method\""), nullptr, -32700},
      {"not UTF-8", incornicia("{\"id\": 5, \"method\": \"\xff\"}"), nullptr, -32700},
      {"not an object", incornicia("[1, 2, 3]"), nullptr, -32600},
      {"an id that is an object", incornicia(R"({"id": {}, "method": "shutdown"})"), nullptr,
       -32600},
      {"a method that is a number", incornicia(R"({"id": 5, "method": 7})"), nullptr, -32600},
      {"an unknown method", in_cornice(richiesta(5, "textDocument/teleport")), 5, -32601},
      {"a request without its document", in_cornice(richiesta(5, "textDocument/hover")), 5, -32602},
      {"a document never opened",
       in_cornice(richiesta(5, "textDocument/hover",
                            {{"textDocument", {{"uri", "file:///nowhere/A_linea.txt"}}},
                             {"position", {{"line", 0}, {"character", 0}}}})),
       5, -32602},
      {"initialize twice", in_cornice(richiesta(5, "initialize")), 5, -32602},
  };
  for (const caso& k : casi) {
    SCOPED_TRACE(k.cosa);
    const conversazione c = servi_su(inizio + k.messaggio + fine);
    EXPECT_EQ(c.stato, 0);
    // The initialize answer, the error, and the shutdown answer, in that order.
    ASSERT_EQ(c.uscita.size(), 3u);
    EXPECT_EQ(c.uscita[1]["id"], k.id);
    EXPECT_EQ(c.uscita[1]["error"]["code"], k.codice) << c.uscita[1];
    EXPECT_EQ(c.uscita[2]["id"], 99) << "the session went on";
  }
}

// Six messages and four answers: the `initialized` sent before initialize gets none, like any
// notification.
TEST(ProtocolloLsp, NothingButInitializeIsServedBeforeItNorAnythingAfterShutdown) {
  const conversazione c =
      servi_su(in_cornice(richiesta(1, "textDocument/documentSymbol")) +
               in_cornice(notifica("initialized")) +
               in_cornice(richiesta(2, "initialize", {{"capabilities", {}}})) +
               in_cornice(richiesta(3, "shutdown")) + in_cornice(richiesta(4, "shutdown")) +
               in_cornice(notifica("exit")));
  EXPECT_EQ(c.stato, 0);
  ASSERT_EQ(c.uscita.size(), 4u);
  // -32002 is the protocol's code for a request that arrives before initialize.
  EXPECT_EQ(c.uscita[0]["error"]["code"], -32002);
  EXPECT_TRUE(c.uscita[1]["result"].contains("capabilities"));
  EXPECT_TRUE(c.uscita[2]["result"].is_null());
  // The second shutdown is refused as an invalid request, yet the exit after it still returns 0.
  EXPECT_EQ(c.uscita[3]["error"]["code"], -32600);
}

TEST(ProtocolloLsp, AClosedPipeOrABrokenHeaderEndsTheLoop) {
  struct caso {
    const char* cosa;
    std::string ingresso;
    int stato;
    std::size_t messaggi;
  } casi[] = {
      {"exit without shutdown", inizio + in_cornice(notifica("exit")), 1, 1},
      {"the pipe closed between messages", inizio, 1, 1},
      {"the pipe closed inside a message", inizio + "Content-Length: 100\r\n\r\n{\"id\"", 1, 1},
      {"the pipe closed inside a header", inizio + "Content-Len", 1, 1},
      {"no Content-Length", inizio + "Content-Type: x\r\n\r\n{}", 1, 2},
      {"a length that is no number", inizio + "Content-Length: -3\r\n\r\n{}", 1, 2},
      {"a header line without end", inizio + std::string(5000, 'x'), 1, 2},
      {"nothing at all", "", 1, 0},
  };
  // Status 1 whenever the loop ends without a shutdown before it; one message is the initialize
  // answer, and a second is the parse error for the broken header.
  for (const caso& k : casi) {
    SCOPED_TRACE(k.cosa);
    const conversazione c = servi_su(k.ingresso);
    EXPECT_EQ(c.stato, k.stato);
    EXPECT_EQ(c.uscita.size(), k.messaggi);
    if (c.uscita.size() == 2) {
      EXPECT_EQ(c.uscita[1]["error"]["code"], -32700);
    }
  }
}

// Header names in any case, no space after the colon, an extra Content-Type, and bare LF line ends
// are all read; two answers means both the initialize and the shutdown were served.
TEST(ProtocolloLsp, HeadersAsEditorsWriteThem) {
  const std::string corpo = richiesta(1, "initialize").dump();
  for (const std::string& intestazione :
       {"content-length: " + std::to_string(corpo.size()) + "\r\n\r\n",
        "Content-Length:" + std::to_string(corpo.size()) +
            "\r\nContent-Type: application/vscode-jsonrpc; charset=utf-8\r\n\r\n",
        "Content-Length: " + std::to_string(corpo.size()) + "\n\n"}) {
    const conversazione c = servi_su(intestazione + corpo + fine);
    EXPECT_EQ(c.stato, 0) << intestazione;
    EXPECT_EQ(c.uscita.size(), 2u) << intestazione;
  }
}

// 100 MB of a document, made as it is read: the test holds none of it.
class messaggio_enorme : public std::streambuf {
 public:
  // The get area starts over `prima_`, so the header and the opening of the JSON are read first;
  // `resto_` counts the filler bytes still to hand out.
  messaggio_enorme(std::string prima, std::size_t riempi, std::string dopo)
      : prima_(std::move(prima)), dopo_(std::move(dopo)), resto_(riempi) {
    // One 64 KiB block of 'x', handed out again at each refill.
    pezzo_.assign(1 << 16, 'x');
    setg(prima_.data(), prima_.data(), prima_.data() + prima_.size());
  }

 protected:
  // Called when the get area is used up: filler in blocks until `resto_` is 0, then `dopo_` once,
  // then end of input; 100 MiB takes 1600 refills of 65536 bytes.
  int_type underflow() override {
    if (resto_ > 0) {
      const std::size_t n = std::min(resto_, pezzo_.size());
      resto_ -= n;
      setg(pezzo_.data(), pezzo_.data(), pezzo_.data() + n);
    } else if (!finito_) {
      finito_ = true;
      setg(dopo_.data(), dopo_.data(), dopo_.data() + dopo_.size());
    } else {
      return traits_type::eof();
    }
    // An empty `dopo_` ends the input at once instead of handing out nothing.
    return gptr() == egptr() ? traits_type::eof() : traits_type::to_int_type(*gptr());
  }

 private:
  std::string prima_, dopo_, pezzo_;
  std::size_t resto_;
  bool finito_ = false;
};

TEST(ProtocolloLsp, AMessageOf100MegabytesIsToldAndPassedOver) {
  // 104857600 bytes of filler.
  const std::size_t cento_mega = 100u << 20;
  const std::string apertura =
      R"({"jsonrpc":"2.0","method":"textDocument/didOpen","params":{"textDocument":{"uri":"file:///s/A_linea.txt","version":1,"text":")";
  const std::string chiusura = "\"}}}";
  // The length counts the whole body, so the reader must pass over exactly that many bytes to find
  // the shutdown's header after it.
  const std::string lunghezza = std::to_string(apertura.size() + cento_mega + chiusura.size());
  messaggio_enorme sorgente(inizio + "Content-Length: " + lunghezza + "\r\n\r\n" + apertura,
                            cento_mega, chiusura + fine);
  std::istream in(&sorgente);
  std::ostringstream out;
  // Three messages out: the initialize answer, a showMessage about the document that was too
  // large, and the shutdown answer, with no diagnostics for it.
  EXPECT_EQ(servi(in, out), 0);
  const std::vector<json> uscita = messaggi_in(out.str());
  ASSERT_EQ(uscita.size(), 3u);
  EXPECT_EQ(uscita[1]["method"], "window/showMessage");
  EXPECT_NE(uscita[1]["params"]["message"].get<std::string>().find("of " + lunghezza + " bytes"),
            std::string::npos)
      << uscita[1];
  EXPECT_EQ(uscita[2]["id"], 99);
}

// The text is 11 + 25 + 2000 = 2036 bytes, over the limit of 1000, so it is named but not read as
// a script.
TEST(ProtocolloLsp, AScriptOverTheLimitIsToldNotChecked) {
  limiti_server limiti;
  limiti.documento = 1000;
  const json apri = {
      {"jsonrpc", "2.0"},
      {"method", "textDocument/didOpen"},
      {"params",
       {{"textDocument",
         {{"uri", "file:///s/A_linea.txt"},
          {"version", 1},
          {"text", "[generale]\nlunghezza percorso, 5000\n" + std::string(2000, '\n')}}}}}};
  const conversazione c = servi_su(inizio + in_cornice(apri) + fine, limiti);
  ASSERT_EQ(c.uscita.size(), 3u);
  // The second message is the publishDiagnostics for the document: one diagnostic, about its size.
  const json& d = c.uscita[1]["params"]["diagnostics"];
  ASSERT_EQ(d.size(), 1u);
  EXPECT_NE(d[0]["message"].get<std::string>().find("2036 bytes, more than the 1000 bytes"),
            std::string::npos);
}

TEST(ProtocolloLsp, PlacesOutsideTheScriptOrNotWholeAreHandled) {
  sessione_lsp s;
  const std::string uri = "file:///p/L_7-.txt";
  s.apri(uri, "[generale]\r\nsabbia, 300\r\n");
  const auto sopra = [&](json posizione) {
    return s.al_punto("textDocument/hover", uri, std::move(posizione));
  };
  // A line that is no whole number, or a string, is a parameter error; a whole number out of range
  // or a negative character is a place with nothing there, and gets a null result.
  EXPECT_EQ(sopra({{"line", 1.5e300}, {"character", 0}})["error"]["code"], -32602);
  EXPECT_EQ(sopra({{"line", "1"}, {"character", 0}})["error"]["code"], -32602);
  EXPECT_TRUE(sopra({{"line", 4294967296u}, {"character", -7}})["result"].is_null());
  EXPECT_TRUE(sopra({{"line", -3}, {"character", 1u << 31}})["result"].is_null());
  // An edit far past the end lands at the end; one with a fraction is dropped.
  s.notifica("textDocument/didChange", {{"textDocument", {{"uri", uri}, {"version", 2}}},
                                        {"contentChanges",
                                         {{{"range",
                                            {{"start", {{"line", 99}, {"character", 0}}},
                                             {"end", {{"line", 99}, {"character", 5}}}}},
                                           {"text", "sabbia, 30x\r\n"}}}}});
  EXPECT_EQ(s.diagnostiche(uri).back()["code"], 25);
  s.notifica("textDocument/didChange", {{"textDocument", {{"uri", uri}, {"version", 2.5}}},
                                        {"contentChanges", {{{"text", "[generale]\r\n"}}}}});
  // The text that would have replaced the whole script came with version 2.5 and was not applied,
  // so the status 25 from before remains.
  EXPECT_EQ(s.diagnostiche(uri).back()["code"], 25)
      << "the edit with a fractional version is dropped";
}

// An output nobody reads any more: every write fails.
class uscita_chiusa : public std::streambuf {
 protected:
  // Each write fails, so the first answer the server sends leaves the stream bad.
  int_type overflow(int_type) override { return traits_type::eof(); }
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST(ProtocolloLsp, AnOutputNobodyReadsEndsTheLoop) {
  std::istringstream in(in_cornice({{"jsonrpc", "2.0"}, {"id", 1}, {"method", "initialize"}}) +
                        in_cornice({{"jsonrpc", "2.0"}, {"id", 2}, {"method", "shutdown"}}));
  uscita_chiusa chiusa;
  std::ostream out(&chiusa);
  // The initialize answer cannot be sent, so the loop returns 1 and never reads the shutdown after
  // it.
  EXPECT_EQ(servi(in, out), 1);
  EXPECT_GT(in.rdbuf()->in_avail(), 0) << "the loop stopped at the first answer it could not send";
}

}  // namespace
}  // namespace compattatore::lsp
