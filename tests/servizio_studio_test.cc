// The studio's server as the page talks to it: a real server on 127.0.0.1
// on a thread of the test, asked with cpp-httplib's client.

#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/comandi/regole_studio.h"
#include "app/comandi/servizio_studio.h"
#include "files/lettura_limitata.h"
#include "tests/cartella_temporanea.h"

namespace compattatore {
namespace {

void scrivi(const std::filesystem::path& file, const std::string& testo) {
  std::ofstream(file, std::ios::binary) << testo;
}

// Reads with limite_copione, the size above which a save gets 413 further down, so the test sees
// the file's bytes as stored.
std::string leggi(const std::filesystem::path& file) {
  return leggi_richiesto_entro(file, limite_copione);
}

// The line script uses CRLF and the train script LF, so the byte-for-byte checks also show that
// line ends pass through unchanged.
const std::string testo_linea = "[generale]\r\nlunghezza, 20000\r\n";
const std::string testo_treno = "[generale]\nstazione, 1800\n";

// A folder with one scenario's scripts, a page folder beside it with a file
// outside the page, and the server on them.
class ServizioStudio : public ::testing::Test {
 protected:
  // Writes the scripts and the page before the server is built, and puts segreto.txt in the parent
  // of both folders so that tests can look for its text in any answer.
  ServizioStudio() {
    std::filesystem::create_directories(cartella());
    std::filesystem::create_directories(pagina());
    scrivi(cartella() / "A_linea.txt", testo_linea);
    scrivi(cartella() / "A_7-.txt", testo_treno);
    scrivi(pagina() / "index.html", "<!doctype html><title>studio</title>");
    scrivi(t_.percorso() / "segreto.txt", "not for the page");
    server_.emplace(cartella(), pagina());
    // servi runs on its own thread so that the test body can send requests from this one.
    servizio_ = std::thread([this] { server_->servi(); });
  }
  // ferma comes first so that servi can return and join can end; members are then destroyed in
  // reverse order, thread and server before t_, so the folders outlive the server.
  ~ServizioStudio() override {
    server_->ferma();
    servizio_.join();
  }

  std::filesystem::path cartella() const { return t_.percorso() / "scenario"; }
  std::filesystem::path pagina() const { return t_.percorso() / "pagina"; }

  // A fresh client for each call, on the port the server reports.
  httplib::Client cliente() const { return httplib::Client("127.0.0.1", server_->porta()); }
  // Adds the header every API call needs; requests without it get 403, as a test below checks.
  static httplib::Headers api(httplib::Headers altre = {}) {
    altre.emplace("X-Compattatore-Studio", "1");
    return altre;
  }

  nlohmann::json descrizione() {
    const httplib::Result r = cliente().Get("/api/cartella", api());
    EXPECT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    return nlohmann::json::parse(r->body);
  }

  // A save is a PUT to /api/copione/<tipo> with the body as raw bytes; the caller's headers name
  // the file and carry its version or X-Nuovo.
  httplib::Result salva(const std::string& tipo, httplib::Headers intestazioni,
                        const std::string& corpo) {
    return cliente().Put(("/api/copione/" + tipo).c_str(), api(std::move(intestazioni)), corpo,
                         "application/octet-stream");
  }

  cartella_temporanea t_;
  // Optional, so that the server is built in the constructor only after its folders and files
  // exist.
  std::optional<server_studio> server_;
  std::thread servizio_;
};

TEST_F(ServizioStudio, TheFolderNamesItsScriptsWithTheirVersions) {
  // The test computes versione_di over the text it wrote and expects the server's version to
  // match; no nota appears while there is exactly one script of each kind.
  const nlohmann::json j = descrizione();
  EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::path(j["cartella"].get<std::string>()),
                                          cartella()));
  EXPECT_EQ(j["linea"]["nome"], "A_linea.txt");
  EXPECT_EQ(j["linea"]["versione"], versione_di(testo_linea));
  EXPECT_EQ(j["treno"]["nome"], "A_7-.txt");
  EXPECT_EQ(j["treno"]["versione"], versione_di(testo_treno));
  EXPECT_FALSE(j.contains("nota"));
}

TEST_F(ServizioStudio, SeveralLineScriptsOpenNoneAndSayWhy) {
  // With two line scripts the server opens neither kind, names the extra file in nota, and a read
  // of the line script then gets 404.
  scrivi(cartella() / "B_linea.txt", testo_linea);
  const nlohmann::json j = descrizione();
  EXPECT_TRUE(j["linea"].is_null());
  EXPECT_TRUE(j["treno"].is_null());
  EXPECT_NE(j["nota"].get<std::string>().find("B_linea.txt"), std::string::npos);
  const httplib::Result r = cliente().Get("/api/copione/linea", api());
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 404);
}

TEST_F(ServizioStudio, AScriptComesWithItsBytesUntouchedAndItsVersion) {
  // Each answer must carry no CORS permission header, so a page of another origin is not allowed
  // to read it.
  for (const auto& [tipo, testo] : {std::pair{"linea", testo_linea}, {"treno", testo_treno}}) {
    const httplib::Result r = cliente().Get((std::string("/api/copione/") + tipo).c_str(), api());
    ASSERT_TRUE(r) << tipo;
    EXPECT_EQ(r->status, 200) << tipo;
    EXPECT_EQ(r->body, testo) << tipo;
    EXPECT_EQ(r->get_header_value("Content-Type"), "application/octet-stream");
    EXPECT_EQ(r->get_header_value("X-Versione"), versione_di(testo)) << tipo;
    EXPECT_FALSE(r->has_header("Access-Control-Allow-Origin"));
  }
  // Once the train script is gone, the same read gets 404.
  std::filesystem::remove(cartella() / "A_7-.txt");
  const httplib::Result r = cliente().Get("/api/copione/treno", api());
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 404);
}

TEST_F(ServizioStudio, ASaveAtTheVersionOpenedWritesAndAStaleOneIsRefused) {
  // The first save names the version that was read and gets back the new text's version; the
  // second reuses the old one, which no longer matches the disk.
  const std::string aperta = versione_di(testo_linea);
  const std::string nuovo = testo_linea + "curvad3, 14000, 650\r\n";
  const httplib::Result r =
      salva("linea", {{"X-Nome", "A_linea.txt"}, {"X-Versione", aperta}}, nuovo);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 200) << r->body;
  EXPECT_EQ(r->get_header_value("X-Versione"), versione_di(nuovo));
  EXPECT_EQ(leggi(cartella() / "A_linea.txt"), nuovo);

  // The page saves again at the version it opened: the disk moved on since.
  const httplib::Result vecchia =
      salva("linea", {{"X-Nome", "A_linea.txt"}, {"X-Versione", aperta}}, "lost edit");
  ASSERT_TRUE(vecchia);
  // The refused save leaves the file at the first save's text.
  EXPECT_EQ(vecchia->status, 409);
  EXPECT_EQ(vecchia->get_header_value("Content-Type"), "text/plain; charset=utf-8");
  EXPECT_NE(vecchia->body.find("changed on disk"), std::string::npos) << vecchia->body;
  EXPECT_EQ(leggi(cartella() / "A_linea.txt"), nuovo);
}

TEST_F(ServizioStudio, ANewScriptIsWrittenOnlyWhereNothingIs) {
  // X-Nuovo refuses a name that is already taken, with 409, and leaves that file alone, but writes
  // a name that is free.
  const httplib::Result sopra = salva("treno", {{"X-Nome", "A_7-.txt"}, {"X-Nuovo", "1"}}, "x");
  ASSERT_TRUE(sopra);
  EXPECT_EQ(sopra->status, 409);
  EXPECT_NE(sopra->body.find("exists already"), std::string::npos) << sopra->body;
  EXPECT_EQ(leggi(cartella() / "A_7-.txt"), testo_treno);

  const httplib::Result nuovo =
      salva("treno", {{"X-Nome", "A_8-.txt"}, {"X-Nuovo", "1"}}, testo_treno);
  ASSERT_TRUE(nuovo);
  EXPECT_EQ(nuovo->status, 200) << nuovo->body;
  EXPECT_EQ(leggi(cartella() / "A_8-.txt"), testo_treno);
}

TEST_F(ServizioStudio, BadNamesAndMissingVersionsAreRefusedWithAReason) {
  struct caso {
    const char* tipo;
    httplib::Headers intestazioni;
    int stato;
  };
  // Each case must be refused before anything is written: a path leading out of the folder, a name
  // of the other script kind, no name, or neither X-Versione nor X-Nuovo.
  const caso casi[] = {
      {"linea", {{"X-Nome", "../A_linea.txt"}, {"X-Nuovo", "1"}}, 400},
      {"linea", {{"X-Nome", "A_7-.txt"}, {"X-Nuovo", "1"}}, 400},  // a train script's name
      {"treno", {{"X-Nome", "A_linea.txt"}, {"X-Nuovo", "1"}}, 400},
      {"linea", {{"X-Nuovo", "1"}}, 400},                          // no name
      {"linea", {{"X-Nome", "B_linea.txt"}}, 400},                 // neither version nor new
  };
  for (const caso& c : casi) {
    const httplib::Result r = salva(c.tipo, c.intestazioni, "x");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, c.stato) << r->body;
    // The first newline must be the body's last character, so the reason is exactly one line.
    EXPECT_EQ(r->body.find('\n'), r->body.size() - 1) << "one line: " << r->body;
  }
  // The ../ name would have landed in the parent folder, so its absence there shows that nothing
  // was written outside.
  EXPECT_FALSE(std::filesystem::exists(t_.percorso() / "A_linea.txt"));
  EXPECT_FALSE(std::filesystem::exists(cartella() / "B_linea.txt"));
}

TEST_F(ServizioStudio, ALinkOrAFolderUnderTheNameIsNeverReplaced) {
  // A folder under a script's name is refused with 409 and left in place.
  std::filesystem::create_directory(cartella() / "C_linea.txt");
  const httplib::Result cartella_r =
      salva("linea", {{"X-Nome", "C_linea.txt"}, {"X-Versione", versione_di("")}}, "x");
  ASSERT_TRUE(cartella_r);
  EXPECT_EQ(cartella_r->status, 409);
  EXPECT_TRUE(std::filesystem::is_directory(cartella() / "C_linea.txt"));

  std::error_code ec;
  // The link points at segreto.txt outside the scenario folder; where links cannot be made, the
  // rest of the test is skipped.
  std::filesystem::create_symlink(t_.percorso() / "segreto.txt", cartella() / "D_linea.txt", ec);
  if (ec) GTEST_SKIP() << "no symbolic links here: " << ec.message();
  // The version given is that of the text reached through the link, so the 409 comes from the link
  // itself and not from a stale version.
  const httplib::Result collegamento = salva(
      "linea", {{"X-Nome", "D_linea.txt"}, {"X-Versione", versione_di("not for the page")}}, "x");
  ASSERT_TRUE(collegamento);
  EXPECT_EQ(collegamento->status, 409);
  EXPECT_NE(collegamento->body.find("symbolic link"), std::string::npos) << collegamento->body;
  EXPECT_EQ(leggi(t_.percorso() / "segreto.txt"), "not for the page");
  EXPECT_TRUE(std::filesystem::is_symlink(cartella() / "D_linea.txt"));
}

TEST_F(ServizioStudio, ABodyOverTheLimitIsRefusedAndNothingWritten) {
  // One byte over limite_copione gets 413 even at the current version, and the script keeps its
  // text.
  const std::string grande(limite_copione + 1, 'x');
  const httplib::Result r =
      salva("linea", {{"X-Nome", "A_linea.txt"}, {"X-Versione", versione_di(testo_linea)}}, grande);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 413);
  EXPECT_EQ(leggi(cartella() / "A_linea.txt"), testo_linea);
}

TEST_F(ServizioStudio, RequestsWithoutThePagesHeaderOrForAnotherHostAreForbidden) {
  // A plain GET and a PUT that lack the studio header both get 403, whatever else they carry.
  const httplib::Result senza = cliente().Get("/api/cartella");
  ASSERT_TRUE(senza);
  EXPECT_EQ(senza->status, 403);
  const httplib::Result salva_senza = cliente().Put(
      "/api/copione/linea", {{"X-Nome", "A_linea.txt"}, {"X-Nuovo", "1"}}, "x", "text/plain");
  ASSERT_TRUE(salva_senza);
  EXPECT_EQ(salva_senza->status, 403);

  // The preflight a page of another site must pass to send the header is
  // never granted.
  const httplib::Result preflight =
      cliente().Options("/api/copione/linea", {{"Origin", "http://evil.example"},
                                               {"Access-Control-Request-Method", "PUT"},
                                               {"Access-Control-Request-Headers",
                                                "x-compattatore-studio,x-nome,x-nuovo"}});
  ASSERT_TRUE(preflight);
  // Any status of 400 or more counts as refused; none of the three permission headers may appear.
  EXPECT_GE(preflight->status, 400);
  for (const char* cors : {"Access-Control-Allow-Origin", "Access-Control-Allow-Headers",
                           "Access-Control-Allow-Methods"})
    EXPECT_FALSE(preflight->has_header(cors)) << cors;

  // A name of another site that leads to 127.0.0.1 (DNS rebinding) carries
  // that name as its Host.
  for (const std::string& host : {"evil.example:" + std::to_string(server_->porta()),
                                 "127.0.0.1:" + std::to_string(server_->porta() + 1)}) {
    for (const char* percorso : {"/api/cartella", "/index.html"}) {
      const httplib::Result r = cliente().Get(percorso, api({{"Host", host}}));
      ASSERT_TRUE(r);
      EXPECT_EQ(r->status, 403) << host << percorso;
      EXPECT_EQ(r->body.find("not for the page"), std::string::npos);
    }
  }
  // localhost on the server's own port is accepted, and the script is still unchanged after all
  // the refused requests.
  const httplib::Result localhost = cliente().Get(
      "/api/cartella", api({{"Host", "localhost:" + std::to_string(server_->porta())}}));
  ASSERT_TRUE(localhost);
  EXPECT_EQ(localhost->status, 200);
  EXPECT_EQ(leggi(cartella() / "A_linea.txt"), testo_linea);
}

TEST_F(ServizioStudio, ThePageIsServedAndNothingOutsideIt) {
  // The page needs no studio header: / and /index.html both return index.html as UTF-8 HTML.
  for (const char* percorso : {"/", "/index.html"}) {
    const httplib::Result r = cliente().Get(percorso);
    ASSERT_TRUE(r) << percorso;
    EXPECT_EQ(r->status, 200) << percorso;
    EXPECT_EQ(r->body, "<!doctype html><title>studio</title>");
    EXPECT_EQ(r->get_header_value("Content-Type"), "text/html; charset=utf-8");
    EXPECT_FALSE(r->has_header("Access-Control-Allow-Origin"));
  }
  // Each way out of the page folder, plain or percent-encoded, and a missing file all give 404
  // without segreto.txt's text.
  for (const char* fuori : {"/../segreto.txt", "/%2e%2e/segreto.txt", "/..%2fsegreto.txt",
                            "/pagina/../../segreto.txt", "/nulla.html"}) {
    const httplib::Result r = cliente().Get(fuori);
    ASSERT_TRUE(r) << fuori;
    EXPECT_EQ(r->status, 404) << fuori;
    EXPECT_EQ(r->body.find("not for the page"), std::string::npos) << fuori;
  }
}

}  // namespace
}  // namespace compattatore
