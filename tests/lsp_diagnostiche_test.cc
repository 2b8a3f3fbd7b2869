// Diagnostics as the author types: every error and warning `check` gives,
// over the field at fault in the editor's own columns, with the earlier row
// each one concerns beside it; a train script checked with the line script
// of its scenario (the editor's unsaved text first) and again when that
// changes, or without a route when it has none.

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>

#include "app/comandi/riga_comando.h"
#include "files/file_sicuro.h"
#include "scripts/copioni.h"
#include "tests/cartella_temporanea.h"
#include "tests/sessione_lsp.h"

namespace compattatore::lsp {
namespace {

using nlohmann::json;

std::string sostituito(std::string testo, const std::string& da, const std::string& a) {
  const std::size_t at = testo.find(da);
  EXPECT_NE(at, std::string::npos) << da;
  if (at != std::string::npos) testo.replace(at, da.size(), a);
  return testo;
}

// "FILE:LINE:COLUMN: error|warning: message" as check tells it, and as the
// editor's diagnostic gives it (1-based again).
std::set<std::string> da_check(const std::string& testo) {
  std::set<std::string> trovati;
  // A Windows path has a colon of its own.
  const std::regex forma(R"(^(.+?):(\d+):(\d+): (error|warning): (.*)$)");
  std::istringstream righe(testo);
  for (std::string r; std::getline(righe, r);) {
    std::smatch m;
    if (std::regex_match(r, m, forma))
      trovati.insert(m[1].str() + ":" + m[2].str() + ":" + m[3].str() + ": " + m[4].str() + ": " +
                     m[5].str());
  }
  return trovati;
}

std::set<std::string> da_editor(const std::string& nome, const json& diagnostiche) {
  std::set<std::string> trovati;
  for (const json& d : diagnostiche) {
    const int gravita = d["severity"];
    if (gravita > 2) continue;
    trovati.insert(nome + ":" + std::to_string(d["range"]["start"]["line"].get<int>() + 1) + ":" +
                   std::to_string(d["range"]["start"]["character"].get<int>() + 1) + ": " +
                   (gravita == 1 ? "error" : "warning") + ": " + d["message"].get<std::string>());
  }
  return trovati;
}

TEST(DiagnosticheLsp, TheBuiltInScriptsWithPlantedFaultsGiveWhatCheckGives) {
  const std::string linea =
      sostituito(righe_linea().testo(), "curvad3,  14000,  650", "curvad7,  14000,  650");
  std::string treno = sostituito(righe_treno().testo(), "stazione,    1800,", "stazione,    1825,");
  treno = sostituito(treno, "segnale,   24000", "segnal,   24000");
  treno = sostituito(treno, "velocita,    5900,   105", "velocita,    5900,   10x5");

  cartella_temporanea cartella;
  const std::string file_linea = (cartella.percorso() / "Castoria_Belvento_linea.txt").string();
  const std::string file_treno = (cartella.percorso() / "Castoria_Belvento_46183-.txt").string();
  sostituisci_file(file_linea, linea);
  sostituisci_file(file_treno, treno);
  std::ostringstream uscita, errori;
  esegui_riga_comando({"check", "--line", file_linea, "--train", file_treno}, uscita, errori);
  const std::set<std::string> attesi = da_check(errori.str());
  ASSERT_GE(attesi.size(), 4u) << errori.str();

  sessione_lsp s;
  s.apri(uri_di(file_linea), linea);
  s.apri(uri_di(file_treno), treno);
  std::set<std::string> trovati = da_editor(file_linea, s.diagnostiche(uri_di(file_linea)));
  const std::set<std::string> del_treno = da_editor(file_treno, s.diagnostiche(uri_di(file_treno)));
  trovati.insert(del_treno.begin(), del_treno.end());
  EXPECT_EQ(trovati, attesi);

  // Each refused row carries its status, and every range covers the field at fault.
  for (const json& d : s.diagnostiche(uri_di(file_treno))) {
    EXPECT_EQ(d["source"], "compattatore");
    const std::string messaggio = d["message"];
    if (d["severity"] == 1 && messaggio.find("(status ") != std::string::npos) {
      EXPECT_TRUE(d["code"].is_number()) << d;
    }
  }
  const json& stazione = s.diagnostiche(uri_di(file_treno))[1];
  EXPECT_EQ(stazione["code"], 8);
  EXPECT_EQ(
      stazione["range"],
      json::parse(R"({"start":{"line":27,"character":13},"end":{"line":27,"character":17}})"));
}

// The UTF-16 units of a UTF-8 text, as an editor counts them.
int unita(const std::string& utf8) {
  int n = 0;
  for (unsigned char c : utf8) n += (c & 0xC0) != 0x80 ? (c >= 0xF0 ? 2 : 1) : 0;
  return n;
}

TEST(DiagnosticheLsp, ColumnsStayRightAfterLettersOfTwoToFourBytes) {
  const std::string linea = "[generale]\r\nlunghezza percorso, 92000\r\n[fine]\r\n";
  const std::string prima =
      "stazione, 3000, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, 7,5,0, CITT\xc3\x80 \xe2\x82\xac";
  struct caso {
    const char* cosa;
    std::string riga;   // the station row, then what the diagnostic is at
    std::string punto;  // the text the diagnostic starts at
    int lunghezza;      // its length in UTF-16 units
  } casi[] = {
      {"a column too many after a converted name", prima + ", 99", "99", 2},
      {"a character of four bytes, refused where it stands",
       "stazione, 3000, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, 7,5,0, CITT\xc3\x80 \xf0\x9d\x84\x9e",
       "\xf0\x9d\x84\x9e", 2},
  };
  for (const caso& c : casi) {
    SCOPED_TRACE(c.cosa);
    sessione_lsp s;
    s.apri("file:///progetto/L_linea.txt", linea);
    s.apri("file:///progetto/L_7-.txt", "[generale]\r\n" + c.riga + "\r\nvelocita, 0, 8x0\r\naderenza, 0, 100\r\n");
    const json& d = s.diagnostiche("file:///progetto/L_7-.txt");
    ASSERT_EQ(d.size(), 2u) << d;
    const int inizio = unita(c.riga.substr(0, c.riga.find(c.punto)));
    EXPECT_EQ(d[0]["range"]["start"], json({{"line", 1}, {"character", inizio}})) << d[0];
    EXPECT_EQ(d[0]["range"]["end"], json({{"line", 1}, {"character", inizio + c.lunghezza}}));
    // A later line keeps its own columns.
    EXPECT_EQ(d[1]["range"]["start"], json({{"line", 2}, {"character", 13}})) << d[1];
  }
}

json accanto(const json& diagnostica) {
  EXPECT_TRUE(diagnostica.contains("relatedInformation")) << diagnostica;
  return diagnostica.value("relatedInformation", json::array());
}

TEST(DiagnosticheLsp, AnErrorPointsAtTheEarlierRowItConcerns) {
  const std::string linea = "[generale]\r\nlunghezza percorso, 5000\r\n[curve]\r\n[fine]\r\n";
  const std::string uri_linea = "file:///progetto/L_linea.txt",
                    uri_treno = "file:///progetto/L_7-.txt";
  sessione_lsp s;
  s.apri(uri_linea, linea);

  // A short row before a read error.
  s.apri(uri_treno,
         "[generale]\r\nvelocita, 0\r\nstazione, 3000, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, 7,5,0, "
         "BORGO\r\n");
  json errore;
  for (const json& d : s.diagnostiche(uri_treno))
    if (d["severity"] == 1) errore = d;
  EXPECT_EQ(errore["code"], 25);
  json nota = accanto(errore);
  ASSERT_EQ(nota.size(), 1u);
  EXPECT_EQ(nota[0]["location"]["uri"], uri_treno);
  EXPECT_EQ(nota[0]["location"]["range"]["start"]["line"], 1);

  // A station too close to the previous one, and rows beyond the route told
  // once, at the track length that made it short.
  s.sostituisci(uri_treno,
                "[generale]\r\n"
                "velocita, 0, 100\r\naderenza, 0, 100\r\n"
                "stazione, 3000, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, 7,5,0, BORGO\r\n"
                "stazione, 3100, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, 7,9,0, ALTO\r\n"
                "segnale, 18000, 1, 4, 1, 1, 0, 0, 0,0,0, 0\r\n"
                "segnale, 19000, 1, 4, 1, 1, 0, 0, 0,0,0, 0\r\n"
                "segnale, 19500, 1, 4, 1, 1, 0, 0, 0,0,0, 0\r\n");
  const json& d = s.diagnostiche(uri_treno);
  ASSERT_EQ(d.size(), 2u) << d;
  EXPECT_EQ(d[0]["code"], 22);
  nota = accanto(d[0]);
  ASSERT_EQ(nota.size(), 1u);
  EXPECT_EQ(nota[0]["location"]["range"]["start"], json({{"line", 3}, {"character", 0}}));
  EXPECT_EQ(d[1]["code"], 15);
  EXPECT_NE(d[1]["message"].get<std::string>().find("3 rows lie beyond the route (lines 6 to 8)"),
            std::string::npos)
      << d[1];
  nota = accanto(d[1]);
  ASSERT_EQ(nota.size(), 1u);
  EXPECT_EQ(nota[0]["location"]["uri"], uri_linea);
  EXPECT_EQ(nota[0]["location"]["range"]["start"], json({{"line", 1}, {"character", 20}}));
  EXPECT_EQ(nota[0]["message"], "the route of 5000 m is set here");
}

// A comment that names a station is no station row: the note of a station
// too close points past it, at the station the reader read.
TEST(DiagnosticheLsp, ATooCloseStationPointsPastCommentsAtThePreviousStation) {
  sessione_lsp s;
  s.apri("file:///progetto/L_linea.txt",
         "[generale]\r\nlunghezza percorso, 5000\r\n[curve]\r\n[fine]\r\n");
  s.apri("file:///progetto/L_7-.txt",
         "[generale]\r\n"
         "velocita, 0, 100\r\naderenza, 0, 100\r\n"
         "stazione, 3000, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, 7,5,0, BORGO\r\n"
         "- stazione tolta\r\n"
         "stazione, 3100, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, 7,9,0, ALTO\r\n");
  const json& d = s.diagnostiche("file:///progetto/L_7-.txt");
  ASSERT_EQ(d.size(), 1u) << d;
  EXPECT_EQ(d[0]["code"], 22);
  const json nota = accanto(d[0]);
  ASSERT_EQ(nota.size(), 1u);
  EXPECT_EQ(nota[0]["location"]["range"]["start"], json({{"line", 3}, {"character", 0}}));
}

const std::string stazione_1825 =
    "[generale]\r\nstazione, 1825, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, 7,5,0, BORGO\r\n"
    "segnale, 400000, 1, 4, 1, 1, 0, 0, 0,0,0, 0\r\n"
    "velocita, 0, 100\r\naderenza, 0, 100\r\n";

TEST(DiagnosticheLsp, ATrainScriptWithoutItsLineScriptIsCheckedWithoutARoute) {
  cartella_temporanea cartella;
  const std::string uri = uri_di((cartella.percorso() / "Solo_7-.txt").string());
  sessione_lsp s;
  s.apri(uri, stazione_1825);
  const json& d = s.diagnostiche(uri);
  ASSERT_EQ(d.size(), 2u) << d;
  EXPECT_EQ(d[0]["message"],
            "no line script Solo_linea.txt beside this file: positions are not checked against a "
            "route");
  EXPECT_EQ(d[0]["range"]["start"]["line"], 0);
  // What needs no route is still checked; the signal at 400 km is not beyond anything.
  EXPECT_EQ(d[1]["code"], 8);
}

TEST(DiagnosticheLsp, TheLineScriptBesideIsReadFromTheEditorFirstThenFromTheDisk) {
  cartella_temporanea cartella;
  const std::string file_linea = (cartella.percorso() / "L_linea.txt").string();
  sostituisci_file(file_linea, "[generale]\r\nlunghezza percorso, 500000\r\n[fine]\r\n");
  const std::string uri_treno = uri_di((cartella.percorso() / "L_7-.txt").string());
  sessione_lsp s;
  s.apri(uri_treno, stazione_1825);
  const auto codici = [&] {
    std::vector<int> c;
    for (const json& d : s.diagnostiche(uri_treno)) c.push_back(d.value("code", 0));
    return c;
  };
  EXPECT_EQ(codici(), std::vector<int>({8})) << "the file on the disk gives the route";

  // The editor's unsaved line script, shorter: the signal lies beyond it, and
  // the train script is checked again at once.
  s.apri(uri_di(file_linea), "[generale]\r\nlunghezza percorso, 500000\r\n[fine]\r\n");
  const int prima = s.pubblicazioni(uri_treno);
  s.cambia(uri_di(file_linea), 1, 20, 26, "2000");
  EXPECT_EQ(s.pubblicazioni(uri_treno), prima + 1);
  EXPECT_EQ(codici(), std::vector<int>({8, 15}));

  // A change of the train script alone reads no line script again.
  const std::size_t letture = s.server.letture_linea();
  s.cambia(uri_treno, 1, 10, 14, "1850");
  EXPECT_EQ(codici(), std::vector<int>({15}));
  EXPECT_EQ(s.server.letture_linea(), letture);

  // Closed unsaved, the line script on the disk counts again.
  s.notifica("textDocument/didClose", {{"textDocument", {{"uri", uri_di(file_linea)}}}});
  EXPECT_EQ(codici(), std::vector<int>({}));
  EXPECT_TRUE(s.diagnostiche(uri_di(file_linea)).empty());

  // The server wrote nothing: the folder holds the line script alone, as it was.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(cartella.percorso()),
                          std::filesystem::directory_iterator()),
            1);
  EXPECT_EQ(leggi_file(file_linea), "[generale]\r\nlunghezza percorso, 500000\r\n[fine]\r\n");
}

TEST(DiagnosticheLsp, ScriptsAreRecognisedByTheirNameOrTheirContent) {
  sessione_lsp s;
  s.apri("file:///progetto/linea.txt",
         "[generale]\r\nlunghezza percorso, 5000\r\n[curve]\r\ncurvad7, 100, 50\r\n");
  s.apri("file:///progetto/treno.txt", "[generale]\r\nvelocita, 0, 8x0\r\n");
  s.apri("file:///progetto/appunti.txt", "velocita, 0, 8x0\r\n");
  EXPECT_EQ(s.diagnostiche("file:///progetto/linea.txt")[0]["code"], 103);
  const json& treno = s.diagnostiche("file:///progetto/treno.txt");
  ASSERT_GE(treno.size(), 2u) << treno;
  EXPECT_NE(treno[0]["message"].get<std::string>().find("no line script beside this file"),
            std::string::npos);
  EXPECT_EQ(treno.back()["code"], 25);
  EXPECT_TRUE(s.diagnostiche("file:///progetto/appunti.txt").empty());
}

}  // namespace
}  // namespace compattatore::lsp
