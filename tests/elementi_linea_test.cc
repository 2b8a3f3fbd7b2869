// Mountains, speed-indicator boards and signs on the route cells.

#include <gtest/gtest.h>

#include "tests/lettura_copioni.h"

namespace compattatore {
namespace {

// segni gives the indexes of the cells from da to a, both included, whose type is segno_montagna,
// separated by spaces, and an empty string if there are none.
std::string segni(const scenario& s, int da, int a) {
  std::string testo;
  for (int i = da; i <= a; ++i)
    if (s.cella_in(i).tipo_cella == tipo_oggetto::segno_montagna)
      testo += (testo.empty() ? "" : " ") + std::to_string(i);
  return testo;
}

// A mountain covers cells start/50 through end/50 - 1. For example, 34600 to 35300 gives 692 to
// 705, and 84400 to 86650 gives 1688 to 1732.
TEST(ElementiLinea, BuiltInMountains) {
  std::string elementi = righe({"montagna,   1000,  1500,  12", "montagna,   34600,  35300,  1",
                                "montagna,   42400,  43400,  12", "montagna,   77600,  81600,  2",
                                "montagna,   84400,  86650,  11"});
  scenario s = leggi_copioni(copione_linea(elementi), copione_treno()).s;
  EXPECT_EQ(s.codice_errore, 0);
  EXPECT_EQ(s.numero_montagne, 5);
  EXPECT_EQ(tratti(s, &cella::tipo_montagna, 0, 1980),
            "0-19:0 20-29:2 30-691:0 692-705:1 706-847:0 848-867:2 868-1551:0 "
            "1552-1631:2 1632-1687:0 1688-1732:1 1733-1980:0");
  EXPECT_EQ(segni(s, 0, 1980),
            "23 27 851 855 859 863 867 1691 1695 1699 1703 1707 1711 1715 1719 1723 1727 1731");
  // The mountain bounds are indexed from 1, so the fifth mountain sits at [5] and slot 0 stays 0.
  EXPECT_EQ(s.inizio_montagna[5], 84400);
  EXPECT_EQ(s.fine_montagna[5], 86650);
  EXPECT_EQ(s.inizio_montagna[0], 0);
}

// At 1650 and at 1651 the second mountain lies on the same cells, 33 to 39, yet it gets type 3 in
// one case and 4 in the other. So whether the two mountains join depends on the gap in metres (150
// against 151), not on the cells.
TEST(ElementiLinea, MountainsCloseTogetherJoin) {
  scenario s =
      leggi_copioni(copione_linea("montagna, 1000, 1500, 2\r\nmontagna, 1650, 2000, 14\r\n"),
                    copione_treno())
          .s;
  EXPECT_EQ(tratti(s, &cella::tipo_montagna, 0, 100), "0-19:0 20-29:2 30-32:0 33-39:3 40-100:0");
  EXPECT_EQ(segni(s, 0, 100), "36") << "a joined mountain keeps its markers";
  s = leggi_copioni(copione_linea("montagna, 1000, 1500, 2\r\nmontagna, 1651, 2000, 4\r\n"),
                    copione_treno())
          .s;
  EXPECT_EQ(tratti(s, &cella::tipo_montagna, 0, 100), "0-19:0 20-29:2 30-32:0 33-39:4 40-100:0");
  // A mountain covering no cell is still counted.
  s = leggi_copioni(copione_linea("montagna, 1000, 1000, 2\r\n"), copione_treno()).s;
  EXPECT_EQ(s.numero_montagne, 1);
  EXPECT_EQ(tratti(s, &cella::tipo_montagna, 0, 100), "0-100:0");
}

// A mountain reaching outside the route gives status 15 at the bound that lies outside, the end at
// 99500 or the start at -500, and it is not counted.
TEST(ElementiLinea, MountainsOutsideTheRouteOrTooMany) {
  scenario s = leggi_copioni(copione_linea("montagna, 98000, 99500, 2\r\n"), copione_treno()).s;
  EXPECT_EQ(s.codice_errore, 15);
  EXPECT_EQ(s.posizione_errore, 99500);
  EXPECT_EQ(s.numero_montagne, 0);
  s = leggi_copioni(copione_linea("montagna, -500, 500, 2\r\n"), copione_treno()).s;
  EXPECT_EQ(s.codice_errore, 15);
  EXPECT_EQ(s.posizione_errore, -500);
  // Of 81 mountains, 80 are kept and the 81st gives status 25. No files are left behind
  // afterwards.
  std::string ottantuno;
  for (int n = 0; n < 81; ++n)
    ottantuno +=
        "montagna, " + std::to_string(n * 1000) + ", " + std::to_string(n * 1000 + 100) + ", 1\r\n";
  lettura_prova esito = leggi_copioni(copione_linea(ottantuno), copione_treno());
  EXPECT_EQ(esito.s.codice_errore, 25);
  EXPECT_EQ(esito.s.numero_montagne, 80);
  EXPECT_EQ(esito.file_rimasti, "");
}

// A board lands on cell position/50 + 1, so 500 gives 11, 62750 gives 1256 and 1000 gives 21. Each
// value is the first figure times 20 plus the matching figure of the second group over 5, rounded:
// 95·20 + 95/5 = 1919 and 105·20 + 105/5 = 2121. An empty second group leaves 75·20 = 1500.
TEST(ElementiLinea, Boards) {
  std::string elementi = righe({"indicatori_vmax,  500,  75,  80,  80,  0,  ,  ,  ,  0",
                                "indicatori_vmax,  62750,  95,  105,  105,  0,  95,  105,  105,  0",
                                "indicatori_vmax,  1000,  1,  2,  3,  4,  -7,  12,  13,  -5"});
  scenario s = leggi_copioni(copione_linea(elementi), copione_treno()).s;
  EXPECT_EQ(s.codice_errore, 0);
  EXPECT_EQ(descrivi_celle(s, 11, 11), "11:t6,1500,1600,1600,0");
  EXPECT_EQ(descrivi_celle(s, 1256, 1256), "1256:t6,1919,2121,2121,0");
  // 20 - 7/5 = 18.6 gives 19; 40 + 2.4 = 42.4 gives 42; 60 + 2.6 gives 63.
  EXPECT_EQ(descrivi_celle(s, 21, 21), "21:t6,19,42,63,35");
}

// Each case is checked for its status, its position and the files left behind. The boards at 500
// and 520 both fall on cell 11, and 98900 is the last place a board is taken.
TEST(ElementiLinea, BoardStatuses) {
  auto caso = [](const char* nome, const char* elementi, int stato, int posizione,
                 const char* rimasti) {
    return caso_stato{nome, copione_linea(elementi), copione_treno(), stato, posizione, rimasti};
  };
  verifica_stati({
      caso("second board in the same cell",
           "indicatori_vmax, 500, 1\r\n,,,,,,,\r\nindicatori_vmax, 520, 2, , , , , , ,\r\n", 21,
           520, "Linea_7-.txt"),
      caso("sign on a board",
           "indicatori_vmax, 500, 1, , , , , , ,\r\ncartello indicatore, 520, X\r\n", 6, 520,
           "Linea_7-.txt"),
      caso("board at the last place", "indicatori_vmax, 98900, 1, , , , , , ,\r\n", 0, 0, ""),
      caso("board beyond the route", "indicatori_vmax, 98901, 1, , , , , , ,\r\n", 15, 98901, ""),
      caso("board before the route", "indicatori_vmax, -100, 1, , , , , , ,\r\n", 15, -100, ""),
      caso("board value beyond 16 bits", "indicatori_vmax, 500, 1700, , , , , , ,\r\n", 25, 0, ""),
      caso("stripes beyond 16 bits", "indicatori_vmax, 500, 1, , , 4000, , , , 0\r\n", 25, 0, ""),
      caso("stripe product beyond 16 bits", "indicatori_vmax, 500, 1, , , 4000, , , , -8000\r\n",
           25, 0, ""),
  });
}

// The two boards, 10 m apart, share cell 11, and only one status is kept: the one for the second
// board, at row 5 and position 510.
TEST(ElementiLinea, BoardStatusIsRecordedOnceWithItsRow) {
  const lettura_prova letta =
      leggi_copioni(copione_linea("indicatori_vmax, 500, 1, , , , , , ,\r\n"
                                  "indicatori_vmax, 510, 2, , , , , , ,\r\n"),
                    copione_treno());
  const std::vector<stato_registrato>& stati = letta.stati.stati();
  ASSERT_EQ(stati.size(), 1u);
  EXPECT_EQ(stati[0].luogo.riga, 5);
  EXPECT_EQ(stati[0].posizione, 510);
}

// 2000·20 does not fit, so the status is 25. The first value, 1500, is already stored, and the
// fields after it stay 0.
TEST(ElementiLinea, BoardValueThatDoesNotFitLeavesTheFieldsBeforeIt) {
  scenario s = leggi_copioni(copione_linea("indicatori_vmax, 500, 75, 2000, 80, 0, , , , 0\r\n"),
                             copione_treno())
                   .s;
  EXPECT_EQ(s.codice_errore, 25);
  EXPECT_EQ(descrivi_celle(s, 11, 11), "11:t6,1500,0,0,0");
}

// The board at 1100 and the sign at 1300 fall on cells 23 and 27, the mountain's marker cells.
// Their cell types replace the marker, while the cell keeps mountain type 2.
TEST(ElementiLinea, BoardOrSignTakesAMountainMarker) {
  std::string elementi =
      righe({"montagna, 1000, 1500, 12", "indicatori_vmax, 1100, 80, , , , , , ,",
             "cartello indicatore, 1300, PIANA"});
  scenario s = leggi_copioni(copione_linea(elementi), copione_treno()).s;
  EXPECT_EQ(s.codice_errore, 0);
  EXPECT_EQ(descrivi_celle(s, 20, 29), "23:t6,1600,0,0,0 27:t14,80,0,0,0");
  EXPECT_EQ(s.cella_in(23).tipo_montagna, 2);
}

// Signs take item rows from 80 downward, and the cell stores that row. The first sign, at cell 41,
// takes row 80, and the second, at cell 81, takes row 79.
TEST(ElementiLinea, SignsTakeItemRowsDownward) {
  std::string elementi = righe(
      {"cartello indicatore, 2000, PIAN DI SOTTO", "CARTELLO INDICATIVO, 4000, S. ROCCO - BIVIO"});
  scenario s = leggi_copioni(copione_linea(elementi), copione_treno()).s;
  EXPECT_EQ(s.codice_errore, 0);
  EXPECT_EQ(descrivi_celle(s, 0, 1980), "41:t14,80,0,0,0 81:t14,79,0,0,0");
  EXPECT_EQ(s.voci[80].testo, "PIAN DI SOTTO");
  EXPECT_EQ(s.voci[79].testo, "S. ROCCO - BIVIO");
}

// Eighty signs fill rows 80 down to 1, so the 81st has no row and gives status 25, leaving row 0
// unused.
TEST(ElementiLinea, SignsBeyondTheItemRowsTakeTheErrorExit) {
  std::string ottanta;
  for (int n = 0; n < 80; ++n)
    ottanta += "cartello indicatore, " + std::to_string(1000 + n * 100) + ", S\r\n";
  scenario s = leggi_copioni(copione_linea(ottanta), copione_treno()).s;
  EXPECT_EQ(s.codice_errore, 0);
  EXPECT_EQ(s.voci[1].testo, "S");
  lettura_prova esito =
      leggi_copioni(copione_linea(ottanta + "cartello indicatore, 20000, T\r\n"), copione_treno());
  EXPECT_EQ(esito.s.codice_errore, 25);
  EXPECT_TRUE(esito.s.voci[0].testo.empty()) << "row 0 stays empty";
  EXPECT_EQ(esito.file_rimasti, "");
}

}  // namespace
}  // namespace compattatore
