// The scenario page: what it draws from the store, and that a long line
// keeps every marker while its lines are thinned.

#include "report/pagina.h"

#include <gtest/gtest.h>

#include <regex>

#include "app/compattazione.h"
#include "app/testo_verifica.h"
#include "app/verifica.h"
#include "scripts/copioni.h"
#include "tests/lettura_copioni.h"

namespace compattatore {
namespace {

std::size_t conta(const std::string& testo, const std::string& parte) {
  std::size_t n = 0;
  for (std::size_t at = 0; (at = testo.find(parte, at)) != std::string::npos; at += parte.size())
    ++n;
  return n;
}

// The points of the first path of a class: "M" and "L" commands.
std::size_t punti(const std::string& pagina, const std::string& classe) {
  const std::string inizio = "class=\"" + classe + "\" d=\"";
  const std::size_t at = pagina.find(inizio);
  if (at == std::string::npos) return 0;
  const std::size_t fine = pagina.find('"', at + inizio.size());
  const std::string d = pagina.substr(at + inizio.size(), fine - at - inizio.size());
  return conta(d, "M") + conta(d, "L");
}

scenario compattato(const std::string& linea, const std::string& treno) {
  scenario s;
  s.nome_linea = "Linea";
  s.numero_treno = "7";
  compatta(s, 1, {"line.txt", linea}, {"train.txt", treno});
  return s;
}

TEST(Pagina, BuiltInScenarioDrawsEveryStationAndSignal) {
  scenario s;
  s.nome_linea = nome_linea_incorporato;
  s.numero_treno = numero_treno_incorporato;
  compatta(s, 1, {"l.txt", righe_linea().testo()}, {"t.txt", righe_treno().testo()});
  const std::string p = pagina_rapporto(s, "");

  EXPECT_EQ(conta(p, "<g class=\"station "), 30u);
  EXPECT_EQ(conta(p, "<g class=\"station stop\""), 18u);
  EXPECT_EQ(conta(p, "<g class=\"signal\""), 48u);
  EXPECT_EQ(conta(p, "<g class=\"board\""), 18u);
  // The plan and the profile are drawn as lines of many points.
  EXPECT_GT(punti(p, "plan"), 500u);
  EXPECT_GT(punti(p, "profile"), 500u);
  EXPECT_GT(conta(p, "<rect class=\"mountain\""), 0u);
  EXPECT_NE(p.find("<path class=\"speed\" d=\"M"), std::string::npos);
  EXPECT_NE(p.find("<path class=\"adhesion\" d=\"M"), std::string::npos);
  // The timetable: one row per station, with its times.
  EXPECT_EQ(conta(p, "<tr><td>") + conta(p, "<tr class=\"pass\"><td>"), 30u);
  EXPECT_NE(p.find("<td>BORGOCHIARO</td><td>1.800</td><td>12</td><td>06:41:30</td><td>06:42:00</td>"
                   "<td>30 s</td>"),
            std::string::npos);
  EXPECT_EQ(p.find("class=\"diagnostics\""), std::string::npos);
  // Self-contained: nothing to run, nothing to fetch.
  EXPECT_EQ(p.find("<script"), std::string::npos);
  EXPECT_EQ(conta(p, "http"), conta(p, "xmlns=\"http://www.w3.org/2000/svg\""));
}

TEST(Pagina, SlowdownsAbatementsBoardsAndDiagnostics) {
  const std::string linea = copione_linea("indicatori_vmax, 500, 75,,,,,,,\r\n");
  const std::string treno = copione_treno(
      "velocita, 0, 100\r\n"
      "stazione, 3000, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, 7,5,0, A&B <Nord>\r\n"
      "rallentamento, 20000, 30, 500, 1, 1, 0\r\n"
      "abbattimento, 40000, 60\r\n"
      "abbattimento, 41000, 0\r\n"
      "stazione, 3025, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, 7,5,0, X\r\n");
  const esito_verifica v = verifica("Linea", "7", {"line.txt", linea}, {"train.txt", treno});
  const std::string p = pagina_rapporto(v.finale, testo_verifica(v, "train.txt"));
  // The fault is told before the drawing, which still shows what was read.
  const std::size_t diagnosi = p.find("class=\"diagnostics\"");
  ASSERT_NE(diagnosi, std::string::npos);
  EXPECT_LT(diagnosi, p.find("<svg"));
  EXPECT_NE(p.find("train.txt:7:11: error: the station position is not a multiple of 50"),
            std::string::npos);
  EXPECT_EQ(conta(p, "<g class=\"station "), 1u);
  EXPECT_NE(p.find("A&amp;B &lt;Nord&gt;"), std::string::npos);
  EXPECT_EQ(p.find("<Nord>"), std::string::npos);
  EXPECT_EQ(conta(p, "<g class=\"slowdown\""), 1u);
  EXPECT_NE(p.find("slowdown at 30 km/h from about 20.000 to 20.500 km"), std::string::npos);
  EXPECT_EQ(conta(p, "<g class=\"warning\""), 1u);
  EXPECT_NE(p.find("abatement at 40.000 km, 60 km/h"), std::string::npos);
  EXPECT_NE(p.find("abatement at 41.000 km, no value"), std::string::npos);
  EXPECT_EQ(conta(p, "<g class=\"board\""), 1u);
}

TEST(Pagina, LongLineKeepsEveryMarkerAndThinsItsLines) {
  std::string treno = "velocita, 0, 100\r\n";
  int stazioni = 0, segnali = 0;
  for (int p = 0; p < 990000; p += 2500) {
    if (p % 20000 == 0 && stazioni < 50) {
      treno += "stazione, " + std::to_string(p + 1000) +
               ", 12, 300, 0,0,0, 1,1,0,4,1,1, 30, 7,5,0, S" + std::to_string(stazioni) + "\r\n";
      ++stazioni;
    }
    treno += "segnale, " + std::to_string(p + 2000) + ", 2, 4,1,0,0,0,0,0,0,0\r\n";
    ++segnali;
  }
  std::string elementi;
  for (int p = 1000; p < 990000; p += 10000)
    elementi += "pendenza, " + std::to_string(p) + ", " + std::to_string(p / 10000 % 7 - 3) +
                "\r\ncurvas3, " + std::to_string(p) + ", 500\r\ncurvad3, " +
                std::to_string(p + 3000) + ", 500\r\n";
  const scenario s = compattato(copione_linea(elementi, 1000000), copione_treno(treno));
  ASSERT_EQ(s.codice_errore, 0);
  const std::string p = pagina_rapporto(s, "");
  EXPECT_EQ(conta(p, "<g class=\"station "), static_cast<std::size_t>(stazioni));
  EXPECT_EQ(conta(p, "<g class=\"signal\""), static_cast<std::size_t>(segnali));
  // About two points per pixel of a plot 14 px per km wide.
  const std::size_t limite = 2 * 1007 * 14 + 2;
  EXPECT_GT(punti(p, "plan"), 1000u);
  EXPECT_LE(punti(p, "plan"), limite);
  EXPECT_GT(punti(p, "profile"), 1000u);
  EXPECT_LE(punti(p, "profile"), limite);
  EXPECT_LT(p.size(), 4u << 20);
}

TEST(Pagina, WarningsAloneAreToldAsWarnings) {
  const std::string linea = copione_linea();
  const std::string treno =
      copione_treno("stazione, 3000, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, 7,5,0, BORGO, NUOVO\r\n");
  const esito_verifica v = verifica(
      "Linea", "7",
      prepara_copioni({"line.txt", linea}, {"train.txt", treno}, codifica_copione::indovina));
  ASSERT_TRUE(v.pulito());
  ASSERT_FALSE(v.pulito(true));
  const std::string p = pagina_rapporto(v.finale, testo_verifica(v, "train.txt"), !v.pulito());
  EXPECT_NE(p.find("<section class=\"diagnostics warnings\">\n<h2>Warnings</h2>"),
            std::string::npos);
  EXPECT_NE(p.find("train.txt:2:64: warning: text left over"), std::string::npos);
  EXPECT_EQ(conta(p, "<g class=\"station "), 1u);
}

TEST(Pagina, RouteNeverSizedSaysSo) {
  const scenario s = compattato(righe({"[generale]", "sfondo uno, 1", "[fine]"}), copione_treno());
  const std::string p = pagina_rapporto(s, "line.txt: error: ...");
  EXPECT_NE(p.find("The route was never sized"), std::string::npos);
  EXPECT_NE(p.find("class=\"diagnostics\""), std::string::npos);
  EXPECT_EQ(p.find("<svg"), std::string::npos);
}

}  // namespace
}  // namespace compattatore
