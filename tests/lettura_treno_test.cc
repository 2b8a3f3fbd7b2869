// Reading the train script: train values, speed limits and adhesion along
// the route, the normal end with its tails, and the error exit.

#include <gtest/gtest.h>

#include "tests/lettura_copioni.h"

namespace compattatore {
namespace {

// Fourteen speed rows in metres and km/h, used below both as input and as the source of the
// expected cells.
const std::string velocita_incorporate =
    righe({"velocita,       0,    80", "velocita,    1600,    85", "velocita,    5900,   105",
           "velocita,   10550,    90", "velocita,   24950,    95", "velocita,   34250,    75",
           "velocita,   34950,    95", "velocita,   39950,    90", "velocita,   42400,    75",
           "velocita,   44650,    95", "velocita,   50250,    90", "velocita,   62750,   105",
           "velocita,   65750,    95", "velocita,   67750,    85"});
// Adhesion rows in metres and percent, stored in the cells as written.
const std::string aderenze_incorporate =
    righe({"aderenza,   0,    100", "aderenza,   15300,    81", "aderenza,   18300,    75",
           "aderenza,   19300,   100"});

// Reads the general values and both sections together. It checks where each value lands: coaches
// and braked-mass percentage in item 84, sand and the three clock fields in item 86.
TEST(LetturaTreno, BuiltInTrainValuesSpeedsAndAdhesion) {
  std::string treno =
      righe({"numero vetture,    5", "percentuale massa frenata,    130", "sabbia,    300",
             "orologio,    6               37            45 ", "[aderenze]"}) +
      aderenze_incorporate + "[vel_limite]\r\n" + velocita_incorporate;
  lettura_prova esito = leggi_copioni(copione_linea(), copione_treno(treno));
  const scenario& s = esito.s;
  EXPECT_EQ(s.codice_errore, 0);
  EXPECT_EQ(esito.file_rimasti, "");
  EXPECT_EQ(s.voci[84].valore_a, 130);
  EXPECT_EQ(s.voci[84].valore_c, 5);
  EXPECT_EQ(s.voci[86].intero1, 300);
  // The clock row's extra spaces between fields do not change the three values it gives.
  EXPECT_EQ((std::array{s.voci[86].intero3, s.voci[86].intero4, s.voci[86].intero5}),
            (std::array<std::int16_t, 3>{6, 37, 45}));
  // A cell spans 50 m and keeps a fifth of the speed. 80 km/h gives 16 up to cell 31, and the row
  // at 1600 m (1600/50 = cell 32) gives 85/5 = 17.
  EXPECT_EQ(tratti(s, &cella::velocita_limite, 0, 117), "0-31:16 32-117:17");
  // 62750 m is cell 1255 (105/5 = 21), 65750 m is cell 1315 (95/5 = 19) and 67750 m is cell 1355
  // (17). The fill ends at cell 1977, and cells 1978 to 1980 stay 0.
  EXPECT_EQ(tratti(s, &cella::velocita_limite, 1300, 1980),
            "1300-1314:21 1315-1354:19 1355-1977:17 1978-1980:0");
  // 15300/50 = 306, 18300/50 = 366 and 19300/50 = 386.
  EXPECT_EQ(tratti(s, &cella::aderenza, 0, 1980),
            "0-305:100 306-365:81 366-385:75 386-1977:100 1978-1980:0");
}

// Each case reads its speed rows over the default line and checks cells 0 to 9.
TEST(LetturaTreno, SpeedFillEdges) {
  struct caso {
    const char* nome;
    std::string righe_treno;
    const char* atteso;  // cells 0 to 9
  } casi[] = {
      {"position 25 rounds to cell 0", "velocita, 25, 50\r\nvelocita, 250, 100\r\n",
       "0-4:10 5-9:20"},
      {"position 75 rounds to cell 2", "velocita, 0, 50\r\nvelocita, 75, 100\r\n", "0-1:10 2-9:20"},
      {"two rows in one cell", "velocita, 0, 50\r\nvelocita, 100, 60\r\nvelocita, 110, 70\r\n",
       "0-1:10 2-2:12 3-9:14"},
      {"start value 0 before the first row", "velocita, 200, 50\r\n", "0-3:0 4-9:10"},
      {"fifth of a speed rounds half to even", "velocita, 0, 1277\r\n", "0-9:255"},
  };
  for (const caso& c : casi) {
    scenario s = leggi_copioni(copione_linea(), copione_treno(c.righe_treno)).s;
    EXPECT_EQ(s.codice_errore, 0) << c.nome;
    EXPECT_EQ(tratti(s, &cella::velocita_limite, 0, 9), c.atteso) << c.nome;
  }
}

// Adhesion is kept as its low byte: 300 stores 300 − 256 = 44, and −1 stores 255. The second row,
// at 100 m, starts at cell 2.
TEST(LetturaTreno, AdhesionKeepsItsLowByte) {
  scenario s =
      leggi_copioni(copione_linea(), copione_treno("aderenza, 0, 300\r\naderenza, 100, -1\r\n")).s;
  EXPECT_EQ(tratti(s, &cella::aderenza, 0, 4), "0-1:44 2-4:255");
}

// The row at 98900 m lands in cell 1978, and 50 km/h gives 10. The five later rows at 100 m give
// 60/5 = 12, which shows only in cells 1979 and 1980. No fill writes past cell 1980, and cells
// 1976 and 1977 stay 0.
TEST(LetturaTreno, FillsNeverPassTheLastCell) {
  std::string treno = "velocita, 98900, 50\r\naderenza, 98900, 70\r\n";
  for (int n = 0; n < 5; ++n) treno += "velocita, 100, 60\r\naderenza, 100, 80\r\n";
  scenario s = leggi_copioni(copione_linea(), copione_treno(treno)).s;
  EXPECT_EQ(s.codice_errore, 0);
  EXPECT_EQ(tratti(s, &cella::velocita_limite, 1976, 1980),
            "1976-1977:0 1978-1978:10 1979-1980:12");
  EXPECT_EQ(tratti(s, &cella::aderenza, 1976, 1980), "1976-1977:0 1978-1978:70 1979-1980:80");
}

// On a 92000 m line with a kilometric row, a speed row at 98901 m ends the reading without an
// error exit. Nothing is left behind, the coaches row after it is not read, and the 500 m row
// (cell 10) fills up to 1977.
TEST(LetturaTreno, RowBeyondTheRouteEndsNormally) {
  std::string generale = "progressiva chilometrica uno, 0, 1025, 0\r\n";
  std::string treno =
      "velocita, 0, 50\r\nvelocita, 500, 60\r\nvelocita, 98901, 70\r\n"
      "numero vetture, 9\r\n";
  lettura_prova esito = leggi_copioni(copione_linea("", 92000, generale), copione_treno(treno));
  EXPECT_EQ(esito.file_rimasti, "");
  EXPECT_EQ(esito.s.voci[84].valore_c, 0) << "rows after it are not read";
  EXPECT_EQ(tratti(esito.s, &cella::velocita_limite, 0, 1980), "0-9:10 10-1977:12 1978-1980:0");
  EXPECT_EQ(esito.s.codice_errore, 2) << "the kilometric check still runs and replaces 15";
  // On the default line the same script stops with status 15 at position 98901.
  esito = leggi_copioni(copione_linea(), copione_treno(treno));
  EXPECT_EQ(esito.s.codice_errore, 15);
  EXPECT_EQ(esito.s.posizione_errore, 98901);
}

// Without a [generale] header the speed row is not read: every cell stays 0 and no error is
// raised.
TEST(LetturaTreno, ScriptWithoutGeneralSection) {
  lettura_prova esito = leggi_copioni(copione_linea(), righe({"velocita, 0, 50", "[fine]"}));
  EXPECT_EQ(esito.s.codice_errore, 0);
  EXPECT_EQ(esito.file_rimasti, "");
  EXPECT_EQ(tratti(esito.s, &cella::velocita_limite, 0, 1980), "0-1980:0");
  EXPECT_EQ(tratti(esito.s, &cella::aderenza, 0, 1980), "0-1980:0");
}

// Every case ends in status 25, with the last status placed in the train script at its row and
// column. With a train script from copione_treno, a row such as "sabbia, 40000" is row 2, and its
// value starts after "sabbia, " (8 characters), which is column 9.
TEST(LetturaTreno, ErrorExit) {
  struct caso {
    const char* nome;
    std::optional<std::string> treno;
    const char* dettaglio;
    int riga, colonna;  // where the status is placed; 0 for the script as a whole
  } casi[] = {
      {"missing train script", std::nullopt, "the train script is missing", 0, 0},
      {"row cut short by the end of the file", righe({"[generale]", "aderenza, 100"}),
       "column adhesion: the script ends where a further field was expected", 2, 1},
      {"speed whose fifth exceeds a byte",
       copione_treno("velocita, 0, 1278\r\nvelocita, 500, 5\r\n"),
       "the speed limit 1278 km/h does not fit the cell, which keeps a fifth of it in one byte: 0 "
       "to 1275 km/h (up to 1277 rounds to 1275)",
       2, 14},
      {"speed too large on the last speed row, found at the end of the script",
       copione_treno("velocita, 0, 80\r\nvelocita, 500, 1278\r\n"),
       "the speed limit 1278 km/h does not fit the cell, which keeps a fifth of it in one byte: 0 "
       "to 1275 km/h (up to 1277 rounds to 1275)",
       3, 16},
      {"16-bit field overflow", copione_treno("sabbia, 40000\r\n"),
       "column sand: 40000 does not fit a 16-bit field (the column holds -32768 to 32767)", 2, 9},
      {"8-bit station column overflow", copione_treno("stazione, 0, 256, 300\r\n"),
       "column type: 256 does not fit an 8-bit field (the column holds 0 to 255)", 2, 14},
      {"stop time beyond its byte",
       copione_treno("stazione, 3000, 12, 300, 0,0,0, 1,1,0,4,1,1, 300, 7,5,0, B\r\n"),
       "column stop "
       "time: 300 does not fit an 8-bit field (the column holds 0 to 255 s)",
       2, 46},
      {"a time written as one field",
       copione_treno("stazione, 3000, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, 8:25:30, B\r\n"),
       "column hours: \"8:25:30\" is not a whole number: a time is three columns, hours, "
       "minutes and seconds: write 8, 25, 30",
       2, 50},
      {"letters in a number field", copione_treno("numero vetture, cinque\r\n"),
       "column coaches: \"cinque\" is not a whole number", 2, 17},
  };
  for (const caso& c : casi) {
    lettura_prova esito = leggi_copioni(copione_linea(), c.treno);
    // Each of these failures takes the same error exit, status 25, whatever its cause.
    EXPECT_EQ(esito.s.codice_errore, 25) << c.nome;
    EXPECT_EQ(esito.file_rimasti, "") << c.nome;
    EXPECT_EQ(esito.stati.luogo_ultimo().file, "Linea_7-.txt") << c.nome;
    EXPECT_EQ(esito.stati.luogo_ultimo().dettaglio, c.dettaglio) << c.nome;
    EXPECT_EQ(esito.stati.luogo_ultimo().riga, c.riga) << c.nome;
    EXPECT_EQ(esito.stati.luogo_ultimo().colonna, c.colonna) << c.nome;
  }
}

// NUMERO VETTURE in capitals and Sabbia with a capital are both read, and the headers [aderenze]
// and [stazioni] do not stop these general keywords from being read.
TEST(LetturaTreno, KeywordsMatchAnyCaseAndSectionHeadersMatchNothing) {
  std::string treno = righe({"[aderenze]", "NUMERO VETTURE, 4", "[stazioni]", "Sabbia, 12"});
  scenario s = leggi_copioni(copione_linea(), copione_treno(treno)).s;
  EXPECT_EQ(s.codice_errore, 0);
  EXPECT_EQ(s.voci[84].valore_c, 4);
  EXPECT_EQ(s.voci[86].intero1, 12);
  // A keyword alone on the last line is not acted on.
  s = leggi_copioni(copione_linea(), righe({"[generale]", "numero vetture"})).s;
  EXPECT_EQ(s.codice_errore, 0);
  // The same keyword with a value is read, and it sets coaches to 3.
  s = leggi_copioni(copione_linea(), righe({"[generale]", "numero vetture, 3"})).s;
  EXPECT_EQ(s.voci[84].valore_c, 3);
}

}  // namespace
}  // namespace compattatore
