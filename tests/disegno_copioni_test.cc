// The drawing of two scripts for a page that shows it beside them: each
// element drawn from a script row leads back to that row, and the body is
// the one report's page holds.

#include "app/servizi/disegno_copioni.h"

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "app/servizi/copioni_autore.h"
#include "app/servizi/testo_verifica.h"
#include "app/servizi/verifica.h"
#include "report/pagina.h"
#include "scripts/copioni.h"
#include "scripts/esempi.h"
#include "tests/lettura_copioni.h"

namespace compattatore {
namespace {

struct riga_cliccata {
  std::string copione;
  int riga = -1;
};

// The row the element whose hover begins with `titolo` leads to: the
// attributes of the tag that opens it.
std::optional<riga_cliccata> riga_di(const std::string& disegno, const std::string& titolo) {
  const std::size_t dove = disegno.find("<title>" + titolo);
  if (dove == std::string::npos) return std::nullopt;
  const std::size_t apre = disegno.rfind('<', dove - 1);
  const std::string tag = disegno.substr(apre, dove - apre);
  std::smatch m;
  if (!std::regex_search(tag, m, std::regex("data-copione=\"(\\w+)\" data-riga=\"(\\d+)\"")))
    return riga_cliccata{};
  return riga_cliccata{m[1], std::stoi(m[2])};
}

// The 0-based line of a script that begins with `inizio`; -1 when none.
int riga_che_inizia(const std::string& testo, const std::string& inizio) {
  int n = 0;
  std::size_t da = 0;
  while (da <= testo.size()) {
    if (testo.compare(da, inizio.size(), inizio) == 0) return n;
    const std::size_t fine = testo.find('\n', da);
    if (fine == std::string::npos) break;
    da = fine + 1;
    ++n;
  }
  return -1;
}

TEST(DisegnoCopioni, EachMarkLeadsToTheRowItWasDrawnFrom) {
  const esempio_copioni& e = *esempio("small");
  const std::string linea = e.linea().testo(), treno = e.treno().testo();
  const std::string d =
      disegno_copioni({"Lago_Verde_linea.txt", linea}, {"Lago_Verde_101-.txt", treno});
  const struct {
    const char* elemento;  // the start of its hover
    const char* copione;
    const char* riga;  // the start of the row it comes from
  } casi[] = {
      {"PRATO (station 2", "treno", "stazione,  2700,"},
      {"BORGO (station 3", "treno", "stazione,  5500,"},
      {"signal in cell", "treno", "segnale,  2300,"},
      {"speed limit 80 km/h from 1500", "treno", "velocita,  1500,"},
      {"speed limit 60 km/h from 5000", "treno", "velocita,  5000,"},
      {"slowdown at 30 km/h", "treno", "rallentamento,  4500,"},
      {"slowdown warning board", "treno", "rallentamento,  4500,"},
      {"abatement at 1.500 km", "treno", "abbattimento,  1500,"},
      {"curve left, class 4, from 800", "linea", "curvas4,  800,"},
      {"curve right, class 3, from 2500", "linea", "curvad3,  2500,"},
      {"gradient 8 \u2030 from 1000", "linea", "pendenza,  1000,"},
      {"gradient -6 \u2030 from 3000", "linea", "pendenza,  3000,"},
      {"mountain stretch", "linea", "montagna,"},
      {"speed-indicator board", "linea", "indicatori_vmax,"},
      {"sign \"", "linea", "cartello indicatore,"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.elemento);
    const std::optional<riga_cliccata> r = riga_di(d, c.elemento);
    ASSERT_TRUE(r) << "not drawn";
    EXPECT_EQ(r->copione, c.copione);
    const int attesa = riga_che_inizia(std::string(c.copione) == "treno" ? treno : linea, c.riga);
    ASSERT_GE(attesa, 0) << "no such row in the example";
    EXPECT_EQ(r->riga, attesa);
  }
}

// Rows the reader refused, and the completion's own marks, lead nowhere;
// stretches out of order and objects given twice lead to the row the reader
// took each from.
TEST(DisegnoCopioni, OnlyWhatARowPutThereLeadsToIt) {
  const std::string treno = copione_treno(
      "velocita, 0, 100\r\n"
      "velocita, 1000, 60\r\n"
      "velocita, 1000, 80\r\n"
      "stazione, 3000, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, 7,5,0, NORD\r\n"
      "stazione, 3025, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, 7,5,0, FUORI\r\n"
      "rallentamento, 20000, 30, 500, 1, 1, 0\r\n"
      "segnale, 5000, 2, 4, 1, 0, 0, 0, 0, 0, 0, 0\r\n"
      "segnale, 5000, 2, 7, 7, 0, 0, 0, 0, 0, 0, 0\r\n");
  const std::string d =
      disegno_copioni({"Linea_linea.txt", copione_linea()}, {"Linea_7-.txt", treno});
  // A limit at the position of the previous one: that one keeps a cell, and
  // this one starts in the next.
  const std::optional<riga_cliccata> limite = riga_di(d, "speed limit 80 km/h from 1050");
  ASSERT_TRUE(limite);
  EXPECT_EQ(limite->riga, riga_che_inizia(treno, "velocita, 1000, 80"));
  ASSERT_TRUE(riga_di(d, "speed limit 60 km/h from 1000 to 1050"));
  EXPECT_EQ(riga_di(d, "speed limit 60 km/h from 1000 to 1050")->riga,
            riga_che_inizia(treno, "velocita, 1000, 60"));
  EXPECT_EQ(riga_di(d, "NORD (station 1")->riga, riga_che_inizia(treno, "stazione, 3000"));
  EXPECT_FALSE(riga_di(d, "FUORI")) << "a refused station is not drawn";
  // A second signal for a cell that holds one is refused: the first is drawn.
  ASSERT_TRUE(riga_di(d, "signal in cell"));
  EXPECT_EQ(riga_di(d, "signal in cell")->riga, riga_che_inizia(treno, "segnale, 5000, 2, 4"));
  // The completion adds abatements around a slowdown: no row of the script.
  const std::optional<riga_cliccata> abbattimento = riga_di(d, "abatement at");
  ASSERT_TRUE(abbattimento);
  EXPECT_EQ(abbattimento->riga, -1);
}

// The page of `report` and the drawing differ in the rows alone.
TEST(DisegnoCopioni, TheBodyIsReportsWithTheRowsAdded) {
  const copione linea{"w/Castoria_Belvento_linea.txt", righe_linea().testo()};
  const copione treno{"w/Castoria_Belvento_46183-.txt", righe_treno().testo()};
  const std::string d = disegno_copioni(linea, treno);
  const esito_verifica v = verifica(nome_linea_incorporato, numero_treno_incorporato,
                                    prepara_copioni(linea, treno, codifica_copione::indovina));
  const std::string pagina = pagina_rapporto(v.finale, v.esito_finale.stazioni,
                                             testo_verifica(v, treno.nome), !v.pulito(false));
  EXPECT_EQ(pagina.find("data-riga"), std::string::npos);
  const std::string senza_righe =
      std::regex_replace(d, std::regex(" data-copione=\"\\w+\" data-riga=\"\\d+\""), "");
  const std::size_t inizio = pagina.find("<body>\n") + 7;
  EXPECT_EQ(senza_righe, pagina.substr(inizio, pagina.rfind("</body>") - inizio));
  EXPECT_NE(pagina.find(stile_rapporto()), std::string::npos);
  // Every station and signal of the built-in scenario is found in its script.
  const auto conta = [&](const std::string& testo) {
    std::size_t n = 0;
    for (std::size_t p = d.find(testo); p != std::string::npos; p = d.find(testo, p + 1)) ++n;
    return n;
  };
  EXPECT_EQ(conta("<g class=\"station stop\" data-copione=\"treno\"") +
                conta("<g class=\"station pass\" data-copione=\"treno\""),
            30u);
  EXPECT_EQ(conta("<g class=\"signal\" data-copione=\"treno\""), 48u);
}

// A page redrawing at every keystroke keeps the line script's reading, its
// plan and the plan's curves: whatever changed in between, in either script,
// the drawing is the one made afresh.
TEST(DisegnoCopioni, WhatTheLastDrawingKeptNeverShowsInTheNext) {
  const esempio_copioni& e = *esempio("small");
  const std::string linea = e.linea().testo(), treno = e.treno().testo();
  const auto cambia = [](std::string testo, const std::string& da, const std::string& a) {
    const std::size_t dove = testo.find(da);
    EXPECT_NE(dove, std::string::npos) << da;
    return dove == std::string::npos ? testo : testo.replace(dove, da.size(), a);
  };
  const struct {
    const char* passo;
    std::string linea, treno;
  } passi[] = {
      {"as written", linea, treno},
      {"a station off the grid, refused", linea, cambia(treno, "stazione,  2700", "stazione,  2725")},
      {"a curve moved", cambia(linea, "curvas4,  800", "curvas4,  900"), treno},
      {"a train edit over the moved curve", cambia(linea, "curvas4,  800", "curvas4,  900"),
       cambia(treno, "stazione,  2700", "stazione,  2750")},
      {"a curve row refused", cambia(linea, "curvad3,  2500", "curvad3,  25x0"), treno},
      {"the curves as written again", linea, treno},
      {"a shorter line", cambia(linea, "lunghezza percorso,  6000", "lunghezza percorso,  5000"),
       treno},
      {"as written once more", linea, treno},
  };
  memoria_disegno memoria;
  for (const auto& p : passi) {
    SCOPED_TRACE(p.passo);
    const copione l{"Lago_Verde_linea.txt", p.linea}, t{"Lago_Verde_101-.txt", p.treno};
    EXPECT_EQ(disegno_copioni(l, t, memoria), disegno_copioni(l, t));
  }
  // The steps differ where they should: the memory is not a copy of one drawing.
  const copione l{"Lago_Verde_linea.txt", linea};
  EXPECT_NE(disegno_copioni(l, {"Lago_Verde_101-.txt", treno}, memoria),
            disegno_copioni(l, {"Lago_Verde_101-.txt", passi[1].treno}, memoria));
}

}  // namespace
}  // namespace compattatore
