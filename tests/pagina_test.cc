// The scenario page: what it draws from the store, and that a long line
// keeps every marker while its lines are thinned.

#include "report/pagina.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>

#include "app/servizi/compattazione.h"
#include "app/servizi/testo_verifica.h"
#include "app/servizi/verifica.h"
#include "scripts/copioni.h"
#include "tests/lettura_copioni.h"

namespace compattatore {
namespace {

// Counts occurrences that do not overlap: after each hit the search resumes past it, so "aa" is
// found twice in "aaaaa".
std::size_t conta(const std::string& testo, const std::string& parte) {
  std::size_t n = 0;
  for (std::size_t at = 0; (at = testo.find(parte, at)) != std::string::npos; at += parte.size())
    ++n;
  return n;
}

// The points of the first path of a class: "M" and "L" commands.
std::size_t punti(const std::string& pagina, const std::string& classe) {
  // The class must be the whole attribute value and d must follow it at once, so only the first
  // path of exactly this class is read.
  const std::string inizio = "class=\"" + classe + "\" d=\"";
  const std::size_t at = pagina.find(inizio);
  // A class never drawn gives 0 points, which fails the tests' lower bounds.
  if (at == std::string::npos) return 0;
  const std::size_t fine = pagina.find('"', at + inizio.size());
  const std::string d = pagina.substr(at + inizio.size(), fine - at - inizio.size());
  // Each command letter is one point, so a d of "M0 0L5 1L9 3" gives 1 + 2 = 3.
  return conta(d, "M") + conta(d, "L");
}

// A compacted store with the number of station rows its reading accepted.
struct compattato_prova : scenario {
  // Handed to pagina_rapporto as the count of stations, as the real report receives the count that
  // the compaction accepted.
  std::int32_t stazioni = 0;
};

// The scripts are compacted under the names line.txt and train.txt, so any diagnostics would cite
// those names.
compattato_prova compattato(const std::string& linea, const std::string& treno,
                            const std::string& nome = "Linea", const std::string& numero = "7") {
  compattato_prova s;
  s.nome_linea = nome;
  s.numero_treno = numero;
  // compatta fills s in place; only the station count of its result is kept.
  s.stazioni = compatta(s, 1, {"line.txt", linea}, {"train.txt", treno}).stazioni;
  return s;
}

std::string pagina(const compattato_prova& s, const std::string& diagnostiche = "") {
  return pagina_rapporto(s, s.stazioni, diagnostiche);
}

// The y of a panel's title: the panel begins 12 pixels above it.
double cima_pannello(const std::string& pagina, const std::string& titolo) {
  std::smatch m;
  // The title is pasted into the pattern as it stands, which works for plain words such as
  // "Speed"; only a title at x 8 matches.
  const std::regex r("<text class=\"panel-title\" x=\"8\" y=\"([0-9.]+)\">" + titolo + "</text>");
  // -1 tells the caller that the panel was not found; the callers assert a positive top.
  if (!std::regex_search(pagina, m, r)) return -1;
  return std::stod(m[1]) - 12;
}

// The y of a speed on the speed panel's scale, from the labels of 0 and of
// the top of the scale, which stand 4 pixels below their grid lines.
struct scala_letta {
  double y0, ymax, massimo;
  // A linear map between the two labelled lines: with y0 300, ymax 100 and massimo 200, a speed of
  // 90 gives 300 - 90 / 200 * 200 = 210.
  double y(double v) const { return y0 - v / massimo * (y0 - ymax); }
};

scala_letta scala_velocita(const std::string& pagina, double cima, double fondo) {
  const std::regex r(
      "<text class=\"scale\" x=\"[0-9.]+\" y=\"([0-9.]+)\" "
      "text-anchor=\"end\">([0-9]+)</text>");
  // -1 and a top of 0 mark "not seen yet", so the first label above 0 sets the top.
  scala_letta s{-1, -1, 0};
  for (auto it = std::sregex_iterator(pagina.begin(), pagina.end(), r);
       it != std::sregex_iterator(); ++it) {
    const double y = std::stod((*it)[1]) - 4;
    const double v = std::stod((*it)[2]);
    // Labels whose grid line falls outside the span from cima to fondo belong to other panels and
    // are skipped.
    if (y < cima || y > fondo) continue;
    if (v == 0) s.y0 = y;
    // The largest label read is taken as the top of the scale, and its line as ymax.
    if (v > s.massimo) {
      s.massimo = v;
      s.ymax = y;
    }
  }
  return s;
}

// The chart's marks: every class in the drawing, less those of its frame and
// of the parts of a mark.
std::set<std::string> classi_disegno(const std::string& pagina) {
  // These classes belong to the frame or to the pieces inside a mark, and so need no legend entry
  // of their own.
  static const std::set<std::string> cornice = {
      "panel-title", "unit", "scale",  "note", "grid", "hgrid", "axis", "lane",
      "plan-ticks",  "head", "leader", "area", "name", "time",  "stop", "pass"};
  // Only the drawing is read, so the legend below it, which names the same classes, cannot count
  // as a mark.
  const std::size_t inizio = pagina.find("<svg"), fine = pagina.find("</svg>");
  const std::string svg = pagina.substr(inizio, fine - inizio);
  const std::regex r("class=\"([^\"]+)\"");
  std::set<std::string> classi;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), r); it != std::sregex_iterator();
       ++it) {
    // A class attribute such as "station stop" is split into words and each word is checked by
    // itself.
    std::istringstream parole((*it)[1].str());
    for (std::string c; parole >> c;)
      if (!cornice.count(c)) classi.insert(c);
  }
  return classi;
}

// Legend entries are read from data-mark anywhere in the page, and several words in one entry
// count each.
std::set<std::string> segni_legenda(const std::string& pagina) {
  const std::regex r("<span data-mark=\"([^\"]+)\">");
  std::set<std::string> segni;
  for (auto it = std::sregex_iterator(pagina.begin(), pagina.end(), r);
       it != std::sregex_iterator(); ++it) {
    std::istringstream parole((*it)[1].str());
    for (std::string c; parole >> c;) segni.insert(c);
  }
  return segni;
}

// The extra rows go just before the last "[fine]" of each built-in script, so they join its final
// section; empty strings leave the built-in scenario as it is.
compattato_prova incorporato_con(const std::string& linea_in_piu, const std::string& treno_in_piu) {
  std::string linea = righe_linea().testo(), treno = righe_treno().testo();
  linea.insert(linea.rfind("[fine]"), linea_in_piu);
  treno.insert(treno.rfind("[fine]"), treno_in_piu);
  return compattato(linea, treno, nome_linea_incorporato, numero_treno_incorporato);
}

TEST(Pagina, BuiltInScenarioDrawsEveryStationAndSignal) {
  const std::string p = pagina(incorporato_con("", ""));

  // The trailing space counts every station group, whatever its second class, of which 18 are
  // "stop".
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
  // With no diagnostics passed, no diagnostics section is written.
  EXPECT_EQ(p.find("class=\"diagnostics\""), std::string::npos);
  // Self-contained: nothing to run, nothing to fetch.
  EXPECT_EQ(p.find("<script"), std::string::npos);
  // The only "http" allowed is the SVG namespace, so the page links to nothing outside itself.
  EXPECT_EQ(conta(p, "http"), conta(p, "xmlns=\"http://www.w3.org/2000/svg\""));
}

TEST(Pagina, SlowdownsAbatementsBoardsAndDiagnostics) {
  const std::string linea = copione_linea("indicatori_vmax, 500, 75,,,,,,,\r\n");
  // The second station stands at 3025, which is not a multiple of 50; that row is refused and only
  // the first station is drawn.
  const std::string treno = copione_treno(
      "velocita, 0, 100\r\n"
      "stazione, 3000, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, 7,5,0, A&B <Nord>\r\n"
      "rallentamento, 20000, 30, 500, 1, 1, 0\r\n"
      "abbattimento, 40000, 60\r\n"
      "abbattimento, 41000, 0\r\n"
      "stazione, 3025, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, 7,5,0, X\r\n");
  // The check gives the scenario to draw and the number of stations it accepted; its text is
  // passed as the page's diagnostics.
  const esito_verifica v = verifica("Linea", "7", {"line.txt", linea}, {"train.txt", treno});
  const std::string p =
      pagina_rapporto(v.finale, v.esito_finale.stazioni, testo_verifica(v, "train.txt"));
  // The fault is told before the drawing, which still shows what was read.
  const std::size_t diagnosi = p.find("class=\"diagnostics\"");
  ASSERT_NE(diagnosi, std::string::npos);
  EXPECT_LT(diagnosi, p.find("<svg"));
  EXPECT_NE(p.find("train.txt:7:11: error: the station position is not a multiple of 50"),
            std::string::npos);
  EXPECT_EQ(conta(p, "<g class=\"station "), 1u);
  // The station name "A&B <Nord>" must come out escaped, and nowhere raw, or it would break the
  // markup.
  EXPECT_NE(p.find("A&amp;B &lt;Nord&gt;"), std::string::npos);
  EXPECT_EQ(p.find("<Nord>"), std::string::npos);
  EXPECT_EQ(conta(p, "<g class=\"slowdown\""), 1u);
  EXPECT_NE(p.find("slowdown at 30 km/h from about 20.000 to 20.500 km"), std::string::npos);
  EXPECT_EQ(conta(p, "<g class=\"warning\""), 1u);
  EXPECT_NE(p.find("abatement at 40.000 km, 60 km/h"), std::string::npos);
  // The abatement of 0 at 41000 is told as having no value, not as 0 km/h.
  EXPECT_NE(p.find("abatement at 41.000 km, no value"), std::string::npos);
  // The single indicatori_vmax row of the line script gives the single board.
  EXPECT_EQ(conta(p, "<g class=\"board\""), 1u);
}

// The completion puts abatements of 180 km/h ahead of a slowdown, above any
// limit of the line: the speed scale reaches them, and every abatement with
// a value stands in the speed panel at its speed.
TEST(Pagina, AbatementsStandInTheSpeedPanelAtTheirSpeed) {
  const compattato_prova s =
      incorporato_con("", "rallentamento, 20000, 30, 500, 1, 1, 0\r\nabbattimento, 45000, 90\r\n");
  ASSERT_EQ(s.codice_errore, 0);
  const std::string p = pagina(s, "");
  // The speed panel runs from its own top down to the top of the adhesion panel below it.
  const double cima = cima_pannello(p, "Speed"), fondo = cima_pannello(p, "Adhesion");
  ASSERT_GT(cima, 0);
  ASSERT_GT(fondo, cima);
  const scala_letta scala = scala_velocita(p, cima, fondo);
  ASSERT_GT(scala.massimo, 0);
  // Each abatement's hover gives its speed, and the circle after its path gives the height at
  // which it is drawn.
  const std::regex r(
      "<g class=\"abatement\"><title>abatement at [0-9.]+ km, ([0-9]+) km/h</title>"
      "<path [^>]*/><circle cx=\"[0-9.]+\" cy=\"([0-9.]+)\"");
  std::set<int> velocita;
  for (auto it = std::sregex_iterator(p.begin(), p.end(), r); it != std::sregex_iterator(); ++it) {
    const int v = std::stoi((*it)[1]);
    const double cy = std::stod((*it)[2]);
    velocita.insert(v);
    EXPECT_GT(cy, cima) << v << " km/h";
    EXPECT_LT(cy, fondo) << v << " km/h";
    // The 0.11 pixel tolerance allows for the rounding of the coordinates printed in the page.
    EXPECT_NEAR(cy, scala.y(v), 0.11) << v << " km/h";
  }
  // A set, so several abatements at one speed count once: the 90 added here and the 180s put by
  // the completion.
  EXPECT_EQ(velocita, (std::set<int>{90, 180}));
}

TEST(Pagina, EveryMarkDrawnHasALegendEntry) {
  // A sign row on the line, and a slowdown and an abatement on the train, so those marks appear in
  // the drawing too.
  const compattato_prova s = incorporato_con("cartello indicatore, 30000, BIVIO\r\n",
                                             "rallentamento, 20000, 30, 500, 1, 1, 0\r\n"
                                             "abbattimento, 45000, 90\r\n");
  ASSERT_EQ(s.codice_errore, 0);
  const std::string p = pagina(s, "");
  const std::set<std::string> segni = segni_legenda(p);
  // Signs are drawn as small grey squares among the signals.
  EXPECT_EQ(conta(p, "<g class=\"sign\">"), 1u);
  EXPECT_EQ(segni.count("sign"), 1u);
  const std::set<std::string> disegnati = classi_disegno(p);
  // At least 15 kinds of mark, so the loop below checks a real variety and not an empty drawing.
  EXPECT_GE(disegnati.size(), 15u);
  // Any class drawn and not in the frame list needs its own legend entry, or its name is printed
  // on failure.
  for (const std::string& c : disegnati) EXPECT_EQ(segni.count(c), 1u) << c;
}

// Each board's three speeds a side, in km/h as its row gave them.
TEST(Pagina, BoardHoverTellsItsRowInKmH) {
  const struct {
    const char* riga;
    const char* suggerimento;
  } casi[] = {
      {"indicatori_vmax, 500, 90, 95, 95, 0, , , , 0",
       "at about 0.500 km: left 90, 95, 95 km/h; right 0, 0, 0 km/h; stripes 0 and 0"},
      {"indicatori_vmax, 1500, 95, 105, 105, 2, 95, 105, 105, 3",
       "at about 1.500 km: left 95, 105, 105 km/h; right 95, 105, 105 km/h; stripes 2 and 3"},
      {"indicatori_vmax, 2500, 60, 80, 93, 1, 55, 90, 95, 0",
       "at about 2.500 km: left 60, 80, 93 km/h; right 55, 90, 95 km/h; stripes 1 and 0"},
      {"indicatori_vmax, 3500, 0, 0, 100, 0, 5, 0, 100, 9",
       "at about 3.500 km: left 0, 0, 100 km/h; right 5, 0, 100 km/h; stripes 0 and 9"},
  };
  std::string elementi;
  for (const auto& c : casi) elementi += std::string(c.riga) + "\r\n";
  const compattato_prova s =
      compattato(copione_linea(elementi), copione_treno("velocita, 0, 100\r\n"));
  ASSERT_EQ(s.codice_errore, 0);
  const std::string p = pagina(s, "");
  // One board group for each row, four.
  EXPECT_EQ(conta(p, "<g class=\"board\">"), std::size(casi));
  for (const auto& c : casi)
    EXPECT_NE(p.find(std::string("<title>speed-indicator board ") + c.suggerimento + "</title>"),
              std::string::npos)
        << c.riga;
}

// Gradients, curves and speed limits are told in their rows' terms.
TEST(Pagina, StretchesHaveHoversInTheirRowsTerms) {
  const compattato_prova s =
      compattato(copione_linea("pendenza, 1000, -13\r\npendenza, 3000, 4\r\n"
                               "curvas3, 1000, 500\r\ncurvad5, 2000, 200\r\n"
                               "curva6, 2200, 50\r\n"),
                 copione_treno("velocita, 0, 100\r\nvelocita, 1600, 85\r\n"));
  ASSERT_EQ(s.codice_errore, 0);
  const std::string p = pagina(s, "");
  // Row positions and lengths are in metres: "curvas3, 1000, 500" runs 1000 to 1500 on the left
  // and "curvad5, 2000, 200" runs 2000 to 2200 on the right; before the first gradient row the
  // hover tells gradient 0 from metre 0.
  for (const char* suggerimento : {
           "gradient 0 \u2030 from 0 to 1000 m",
           "gradient -13 \u2030 from 1000 to 3000 m",
           "gradient 4 \u2030 from 3000 to 98900 m",
           "curve left, class 3, from 1000 to 1500 m",
           "curve right, class 5, from 2000 to 2200 m",
           "curve right, class 6, from 2200 to 2250 m",
           "speed limit 100 km/h from 0 to 1600 m",
           "speed limit 85 km/h from 1600 to 98900 m",
       })
    EXPECT_NE(p.find(std::string("<title>") + suggerimento + "</title>"), std::string::npos)
        << suggerimento;
  // Exact counts, so no stretch gets a second hover or one made of nothing.
  EXPECT_EQ(conta(p, "<title>curve "), 3u);
  EXPECT_EQ(conta(p, "<title>gradient "), 3u);
  EXPECT_EQ(conta(p, "<title>speed limit "), 2u);
}

TEST(Pagina, LongLineKeepsEveryMarkerAndThinsItsLines) {
  std::string treno = "velocita, 0, 100\r\n";
  int stazioni = 0, segnali = 0;
  // p runs 0 to 987500 in steps of 2500, 396 steps, each adding one signal at p + 2000.
  for (int p = 0; p < 990000; p += 2500) {
    // A station every 20000 m from p 0 to 980000 gives 50 stations, the cap, at p + 1000.
    if (p % 20000 == 0 && stazioni < 50) {
      treno += "stazione, " + std::to_string(p + 1000) +
               ", 12, 300, 0,0,0, 1,1,0,4,1,1, 30, 7,5,0, S" + std::to_string(stazioni) + "\r\n";
      ++stazioni;
    }
    treno += "segnale, " + std::to_string(p + 2000) + ", 2, 4,1,0,0,0,0,0,0,0\r\n";
    ++segnali;
  }
  std::string elementi;
  // 99 groups, one every 10000 m, each a gradient of (p / 10000 % 7) - 3, from -3 to 3 (p 1000
  // gives -3, p 41000 gives 1), a left curve at p and a right curve at p + 3000.
  for (int p = 1000; p < 990000; p += 10000)
    elementi += "pendenza, " + std::to_string(p) + ", " + std::to_string(p / 10000 % 7 - 3) +
                "\r\ncurvas3, " + std::to_string(p) + ", 500\r\ncurvad3, " +
                std::to_string(p + 3000) + ", 500\r\n";
  const compattato_prova s = compattato(copione_linea(elementi, 1000000), copione_treno(treno));
  ASSERT_EQ(s.codice_errore, 0);
  const std::string p = pagina(s, "");
  // Thinning must not drop a station or a signal: the page counts the rows added, one by one.
  EXPECT_EQ(conta(p, "<g class=\"station "), static_cast<std::size_t>(stazioni));
  EXPECT_EQ(conta(p, "<g class=\"signal\""), static_cast<std::size_t>(segnali));
  // About two points per pixel of a plot 14 px per km wide.
  const std::size_t limite = 2 * 1007 * 14 + 2;
  EXPECT_GT(punti(p, "plan"), 1000u);
  EXPECT_LE(punti(p, "plan"), limite);
  EXPECT_GT(punti(p, "profile"), 1000u);
  EXPECT_LE(punti(p, "profile"), limite);
  // The whole page stays under 4 MiB, 4194304 bytes.
  EXPECT_LT(p.size(), 4u << 20);
}

TEST(Pagina, WarningsAloneAreToldAsWarnings) {
  const std::string linea = copione_linea();
  // The station time 24:05:00 gives a warning, not an error.
  const std::string treno =
      copione_treno("stazione, 3000, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, 24,5,0, BORGO\r\n");
  const esito_verifica v = verifica(
      "Linea", "7",
      prepara_copioni({"line.txt", linea}, {"train.txt", treno}, codifica_copione::indovina));
  // Clean of errors, but not once warnings count.
  ASSERT_TRUE(v.pulito());
  ASSERT_FALSE(v.pulito(true));
  // The last argument is !v.pulito(), false here as there are no errors, and the diagnostics
  // section is headed "Warnings".
  const std::string p = pagina_rapporto(v.finale, v.esito_finale.stazioni,
                                        testo_verifica(v, "train.txt"), !v.pulito());
  EXPECT_NE(p.find("<section class=\"diagnostics warnings\">\n<h2>Warnings</h2>"),
            std::string::npos);
  EXPECT_NE(p.find("train.txt:2:50: warning: the time 24:05:00 lies outside"), std::string::npos)
      << p;
  EXPECT_EQ(conta(p, "<g class=\"station "), 1u);
}

TEST(Pagina, RouteNeverSizedSaysSo) {
  // The line script has only a general section with one background row, nothing that gives the
  // route a size.
  const compattato_prova s =
      compattato(righe({"[generale]", "sfondo uno, 1", "[fine]"}), copione_treno());
  const std::string p = pagina(s, "line.txt: error: ...");
  EXPECT_NE(p.find("The route was never sized"), std::string::npos);
  EXPECT_NE(p.find("class=\"diagnostics\""), std::string::npos);
  // With no size, nothing is drawn: the page holds the notice and the diagnostics alone.
  EXPECT_EQ(p.find("<svg"), std::string::npos);
}

}  // namespace
}  // namespace compattatore
