// Where objects stand on the route: the cell each kind of object takes for a
// position, the position each cell gives back, and the distances of the
// slowdowns' warning boards and of the stations' stop points.

#include "store/collocazione.h"

#include <gtest/gtest.h>

namespace compattatore {
namespace {

TEST(Collocazione, PositionsGiveCellsRoundingHalvesToEven) {
  struct {
    std::int64_t posizione;
    std::int64_t propria, oggetto, ultima_fino_a;
  } casi[] = {
      {0, 0, 1, -1},
      {24, 0, 1, -1},
      {25, 0, 2, 0},
      {49, 1, 2, 0},
      {50, 1, 2, 0},
      {75, 2, 2, 0},
      {99, 2, 3, 1},
      {100, 2, 3, 1},
      {125, 2, 4, 2},
      {-25, 0, 0, -2},
      {-26, -1, 0, -2},
      {92000, 1840, 1841, 1839},
      {99000, 1980, 1981, 1979},
  };
  for (const auto& c : casi) {
    EXPECT_EQ(cella_posizione(c.posizione), c.propria) << c.posizione;
    EXPECT_EQ(cella_oggetto(c.posizione), c.oggetto) << c.posizione;
    EXPECT_EQ(ultima_cella_fino_a(c.posizione), c.ultima_fino_a) << c.posizione;
  }
}

// What decompile writes for a cell the reader maps back to that very cell,
// from the first cell to the last of the longest route.
TEST(Collocazione, EachCellsPositionGivesTheCellBack) {
  const std::int64_t ultima = fine_percorso_di(lunghezza_massima);
  for (std::int64_t c : {std::int64_t{0}, std::int64_t{1}, std::int64_t{2}, std::int64_t{31},
                         std::int64_t{1841}, ultima - 1, ultima}) {
    EXPECT_EQ(cella_posizione(posizione_cella(c)), c) << c;
    EXPECT_EQ(cella_oggetto(posizione_oggetto(c)), c) << c;
  }
  EXPECT_EQ(posizione_cella(1), 50);
  EXPECT_EQ(posizione_oggetto(1), 0);
  EXPECT_EQ(ultima, 20140);
  EXPECT_EQ(posizione_cella(ultima), 1007000);
}

TEST(Collocazione, AWarningBoardStands1200MetresBeforeASlowdownBeyond1500) {
  EXPECT_FALSE(con_avviso(1500));
  EXPECT_TRUE(con_avviso(1501));
  EXPECT_EQ(celle_avviso, 24);
  struct {
    std::int64_t inizio;
    std::int64_t avviso, preavvisi;
  } casi[] = {
      {1550, 8, 7},  // the start in cell 32, its warning 24 cells before
      {1575, 8, 8},  // halves to even put the first marker on the warning
      {1510, 7, 6},  // cell 31, the first start cell with a warning
      {20000, 377, 376},
  };
  for (const auto& c : casi) {
    EXPECT_EQ(cella_avviso(c.inizio), c.avviso) << c.inizio;
    EXPECT_EQ(cella_preavvisi_rallentamento(c.inizio), c.preavvisi) << c.inizio;
    EXPECT_EQ(cella_oggetto(c.inizio) - cella_avviso(c.inizio), celle_avviso) << c.inizio;
  }
  EXPECT_EQ(valore_abbattimento_aggiunto, 180);
}

TEST(Collocazione, StationsStopInTheCellBeforeTheirAreasEnd) {
  // An area ending at 34400 m: cell 688 ends it, the stop point is 687 and
  // the markers 686 down to 683.
  EXPECT_EQ(cella_fermata(34400), 687);
  EXPECT_TRUE(fermata_oltre_cella_uno(34400));
  for (int h = 1; h <= 4; ++h) EXPECT_EQ(cella_preavviso_stazione(34400, h), 687 - h) << h;
  // Near the start of the line: the stop point must lie beyond cell 1, the
  // markers too, each on its own.
  EXPECT_FALSE(fermata_oltre_cella_uno(100));
  EXPECT_TRUE(fermata_oltre_cella_uno(101));
  EXPECT_EQ(cella_preavviso_stazione(200, 1), 2);
  EXPECT_EQ(cella_preavviso_stazione(200, 2), std::nullopt);
  EXPECT_EQ(cella_preavviso_stazione(201, 2), 1);
  EXPECT_EQ(cella_preavviso_stazione(250, 1), 3);
  EXPECT_EQ(cella_preavviso_stazione(250, 2), 2);
  EXPECT_EQ(cella_preavviso_stazione(250, 3), std::nullopt);
  EXPECT_EQ(cella_fermata(175), 2) << "2.5 rounds to the even 2";
}

TEST(Collocazione, StationTypesTellWhatTheyPlace) {
  struct {
    int tipo;
    bool fermata, preavvisi;
  } casi[] = {{0, true, true}, {4, true, true},  {5, true, false},   {6, true, false},
              {7, true, true}, {24, true, true}, {25, false, false}, {255, false, false}};
  for (const auto& c : casi) {
    EXPECT_EQ(stazione_con_fermata(c.tipo), c.fermata) << c.tipo;
    EXPECT_EQ(stazione_con_preavvisi(c.tipo), c.preavvisi) << c.tipo;
  }
}

}  // namespace
}  // namespace compattatore
