// Station rows: item rows from 1 upward, station areas, stop points and
// approach markers, and the station statuses.

#include <gtest/gtest.h>

#include "tests/lettura_copioni.h"

namespace compattatore {
namespace {

// A station row with the given position, type, length and area-extension
// flag; the other columns as the built-in rows of a type 12 station.
std::string stazione(int posizione, int tipo, int lunghezza, int estensione = 0,
                     const char* nome = "BORGO") {
  return "stazione, " + std::to_string(posizione) + ", " + std::to_string(tipo) + ", " +
         std::to_string(lunghezza) + ", 0, 0, " + std::to_string(estensione) +
         ", 1, 1, 0, 4, 1, 1, 60, 7, 5, 30, " + nome + "\r\n";
}

TEST(Stazioni, BuiltInFirstStationsAndTheirCells) {
  std::string treno =
      "stazione,      0,  8, 300, 0, 0, 0, 1, 1, 0, 4, 1, 1,  1, 6, 39, 0, FONTEBRUNA\r\n" +
      stazione(1800, 12, 300) + stazione(83500, 12, 400, 1, "PORTA FERRATA") +
      "stazione,  89000,  4, 400, 1, 0, 0, 1, 1, 0, 2, 1, 1,  0, 8, 15, 0, ROCCAFELCE\r\n";
  scenario s = leggi_copioni(copione_linea(), copione_treno(treno)).s;
  EXPECT_EQ(s.codice_errore, 0);
  EXPECT_EQ(descrivi_celle(s, 0, 40),
            "2:p83 3:p82 4:p81 5:t10,1,0,0,0 34:p84 35:p83 36:p82 37:p81 38:t10,2,0,0,0");
  EXPECT_EQ(descrivi_celle(s, 1674, 1674), "1674:t10,3,0,0,0");
  EXPECT_EQ(descrivi_celle(s, 1783, 1783), "1783:t10,4,0,0,0");
  const voce& prima = s.voci[1];
  EXPECT_EQ((std::array{prima.valore_a, prima.valore_b, prima.valore_c, prima.valore_d}),
            (std::array{-300, 300, 0, (6 * 60 + 39) * 60}));
  EXPECT_EQ(prima.categoria, 8);
  EXPECT_EQ(prima.byte2, 1);
  EXPECT_EQ(prima.testo, "FONTEBRUNA");
  const voce& porta = s.voci[3];
  EXPECT_EQ((std::array{porta.valore_a, porta.valore_b}), (std::array{83300, 83750}));
  EXPECT_EQ(porta.byte3, 1);
  EXPECT_EQ((std::array{porta.intero1, porta.intero2, porta.intero3, porta.intero4, porta.intero5}),
            (std::array<std::int16_t, 5>{1, 1, 4, 1, 1}));
  EXPECT_EQ(porta.valore_d, (7 * 60 + 5) * 60 + 30);
  const voce& ultima = s.voci[4];
  EXPECT_EQ((std::array{ultima.valore_a, ultima.valore_b}), (std::array{88800, 89200}));
  EXPECT_EQ(ultima.opzione, 1);
  EXPECT_EQ(s.voci[5].testo, "") << "rows above the last station stay as reset";
}

TEST(Stazioni, AreasByType) {
  struct caso {
    int tipo;
    int estensione;
    int lunghezza;
    std::array<std::int32_t, 2> area;
    const char* celle;  // 20000 m is cell 400
  } casi[] = {
      {5, 1, 300, {19700, 20150}, "402:t10,2,0,0,0"},
      {7, 0, 400, {19600, 20400}, "403:p84 404:p83 405:p82 406:p81 407:t10,2,0,0,0"},
      {22, 1, 300, {19850, 20200}, "399:p84 400:p83 401:p82 402:p81 403:t10,2,0,0,0"},
      {26, 0, 300, {19850, 20150}, ""},
  };
  for (const caso& c : casi) {
    std::string treno = stazione(0, 8, 300) + stazione(20000, c.tipo, c.lunghezza, c.estensione);
    scenario s = leggi_copioni(copione_linea(), copione_treno(treno)).s;
    EXPECT_EQ(s.codice_errore, 0) << c.tipo;
    EXPECT_EQ((std::array{s.voci[2].valore_a, s.voci[2].valore_b}), c.area) << c.tipo;
    EXPECT_EQ(descrivi_celle(s, 390, 410), c.celle) << c.tipo;
    EXPECT_EQ(s.voci[2].byte3, c.tipo == 5 || c.tipo == 7 ? 0 : c.estensione) << c.tipo;
  }
}

TEST(Stazioni, FlagsClearedForShortAndFirstStations) {
  std::string treno =
      "stazione, 0, 12, 300, 0, 1, 1, 0,0,0,0,0,0, 0, 0,0,0, A\r\n"
      "stazione, 5000, 12, 600, 0, 1, 1, 0,0,0,0,0,0, 0, 0,0,0, B\r\n"
      "stazione, 9000, 12, 500, 0, 1, 1, 0,0,0,0,0,0, 0, 0,0,0, C\r\n";
  scenario s = leggi_copioni(copione_linea(), copione_treno(treno)).s;
  EXPECT_EQ(s.codice_errore, 0);
  EXPECT_EQ((std::array{s.voci[1].byte3, s.voci[1].byte4}), (std::array<std::uint8_t, 2>{0, 0}));
  EXPECT_EQ(s.voci[1].valore_b, 200) << "the first station still gets the 50 extra metres";
  EXPECT_EQ((std::array{s.voci[2].byte3, s.voci[2].byte4}), (std::array<std::uint8_t, 2>{1, 1}));
  EXPECT_EQ((std::array{s.voci[3].byte3, s.voci[3].byte4}), (std::array<std::uint8_t, 2>{1, 0}));
}

TEST(Stazioni, Statuses) {
  auto caso = [](const char* nome, const std::string& righe_treno, int stato, int posizione) {
    return caso_stato{nome, copione_linea(), copione_treno(righe_treno), stato, posizione, ""};
  };
  verifica_stati({
      caso("position off the grid", stazione(1825, 12, 300), 8, 1825),
      caso("length not a multiple of 100", stazione(2000, 12, 350), 9, 2000),
      caso("gap of exactly 350 m", stazione(0, 12, 300) + stazione(650, 12, 300), 0, 0),
      caso("gap of 300 m", stazione(0, 12, 300) + stazione(600, 12, 300), 22, 600),
      caso("stop point on cell 1 or lower", stazione(0, 12, 200), 24, 0),
      caso("beyond the route", stazione(98250, 12, 300), 15, 98250),
      caso("long station whose stop point leaves the route", stazione(98200, 8, 1000), 15, 98200),
  });
}

TEST(Stazioni, StopPointNearTheStartOfTheRoute) {
  // An area ending at 150 m: stop point in cell 2 and no marker; at 200 m:
  // cell 3 and one marker in cell 2.
  scenario s = leggi_copioni(copione_linea(), copione_treno(stazione(0, 12, 300))).s;
  EXPECT_EQ(descrivi_celle(s, 0, 10), "2:t10,1,0,0,0");
  s = leggi_copioni(copione_linea(), copione_treno(stazione(50, 12, 300))).s;
  EXPECT_EQ(descrivi_celle(s, 0, 10), "2:p81 3:t10,1,0,0,0");
  // The status 24 row is stored with its markers.
  s = leggi_copioni(copione_linea(), copione_treno(stazione(0, 12, 200))).s;
  EXPECT_EQ(s.voci[1].testo, "BORGO");
}

TEST(Stazioni, StationRowsMayNotReachTheSignRows) {
  auto molte = [](int quante) {
    std::string righe_treno;
    for (int n = 0; n < quante; ++n) righe_treno += stazione(n * 1000, 26, 300);
    return righe_treno;
  };
  lettura_prova esito = leggi_copioni(copione_linea(), copione_treno(molte(79)));
  EXPECT_EQ(esito.s.codice_errore, 10);
  EXPECT_EQ(esito.s.voci[79].valore_c, 78000) << "the 79th station is stored";
  EXPECT_EQ(leggi_copioni(copione_linea(), copione_treno(molte(78))).s.codice_errore, 0);
  std::string cartelli = righe({"cartello indicatore, 500, A", "cartello indicatore, 600, B",
                                "cartello indicatore, 700, C"});
  esito = leggi_copioni(copione_linea(cartelli), copione_treno(molte(76)));
  EXPECT_EQ(esito.s.codice_errore, 10);
  EXPECT_EQ(esito.s.voci[78].testo, "C") << "the sign rows are untouched";
  EXPECT_EQ(leggi_copioni(copione_linea(cartelli), copione_treno(molte(75))).s.codice_errore, 0);
}

// Sign rows from 500 m on, one every 100 m, with the texts S0, S1, ...
std::string cartelli(int quanti) {
  std::string righe_linea;
  for (int n = 0; n < quanti; ++n)
    righe_linea += "cartello indicatore, " + std::to_string(500 + 100 * n) + ", S" +
                   std::to_string(n) + "\r\n";
  return righe_linea;
}

TEST(Stazioni, TheFirstStationAtTheBoundaryOfTheSignRows) {
  // The signs take the item rows from 80 down; the next free sign row S is
  // 80 minus their number. Row S is still free: the first station is stored
  // there with its cells, and only then does status 10 end the reading. With
  // 80 signs row 1 holds the last sign's text and the station is refused
  // whole. The error exit keeps what was read of the row only where the row
  // is free.
  const std::string accettata = stazione(30000, 12, 300);
  const std::string celle_stazione = "598:p84 599:p83 600:p82 601:p81 602:t10,1,0,0,0";
  const std::string uscita_errore = "stazione, 30000, 256, 300\r\n";
  struct caso {
    int segni;
    const std::string& treno;
    int stato;
    std::int32_t valore_c;
    const char* testo_riga_1;
    std::string celle;
  } casi[] = {
      {78, accettata, 10, 30000, "BORGO", celle_stazione},
      {79, accettata, 10, 30000, "BORGO", celle_stazione},
      {80, accettata, 10, 0, "S79", ""},
      {78, uscita_errore, 25, 30000, "", ""},
      {79, uscita_errore, 25, 30000, "", ""},
      {80, uscita_errore, 25, 0, "S79", ""},
  };
  for (const caso& k : casi) {
    SCOPED_TRACE(std::to_string(k.segni) + " sign rows, station status " + std::to_string(k.stato));
    const lettura_prova esito =
        leggi_copioni(copione_linea(cartelli(k.segni)), copione_treno(k.treno));
    EXPECT_EQ(esito.s.codice_errore, k.stato);
    EXPECT_EQ(esito.s.voci[1].valore_c, k.valore_c);
    EXPECT_EQ(esito.s.voci[1].testo, k.testo_riga_1);
    EXPECT_EQ(esito.s.voci[static_cast<std::size_t>(81 - k.segni)].testo,
              "S" + std::to_string(k.segni - 1))
        << "the last sign row is untouched";
    EXPECT_EQ(descrivi_celle(esito.s, 590, 610), k.celle);
  }
}

TEST(Stazioni, ARefusedStationChangesNothingReadBeforeIt) {
  // A station refused as too close to the one before places no stop point
  // over an earlier signal and no marker over the signal's markers.
  // The signal's cell 13 is where the refused station's stop point would go.
  const std::string segnale = "segnale, 600, 2, 4, 1, 0, 0, 0, 0, 0, 0, 0\r\n";
  const std::string prima = descrivi_celle(
      leggi_copioni(copione_linea(), copione_treno(stazione(0, 12, 300) + segnale)).s, 2, 25);
  lettura_prova esito = leggi_copioni(
      copione_linea(), copione_treno(stazione(0, 12, 300) + segnale + stazione(550, 12, 300)));
  EXPECT_EQ(esito.s.codice_errore, 22);
  EXPECT_EQ(descrivi_celle(esito.s, 2, 25), prima);
  EXPECT_EQ(esito.s.voci[2].valore_c, 550) << "the refused row keeps what was read of it";

  // The error exit too keeps the fields read before the failing one.
  esito = leggi_copioni(copione_linea(), copione_treno("stazione, 1800, 256, 300\r\n"));
  EXPECT_EQ(esito.s.codice_errore, 25);
  EXPECT_EQ(esito.s.voci[1].valore_c, 1800);
}

TEST(Stazioni, StopPointReplacesASignalButNotTheOtherWay) {
  std::string segnale = "segnale, 1000, 2, 4, 1, 0, 0, 0, 0, 0, 0, 0\r\n";
  scenario s = leggi_copioni(copione_linea(), copione_treno(segnale + stazione(950, 12, 300))).s;
  EXPECT_EQ(s.codice_errore, 0);
  EXPECT_EQ(s.cella_in(21).tipo_cella, tipo_oggetto::fermata);
  s = leggi_copioni(copione_linea(), copione_treno(stazione(950, 12, 300) + segnale)).s;
  EXPECT_EQ(s.codice_errore, 16);
  EXPECT_EQ(s.posizione_errore, 1000);
}

}  // namespace
}  // namespace compattatore

namespace compattatore {
namespace {

// A station beyond the route is told with the last position the line allows.
TEST(Stazioni, BeyondTheRouteTellsTheLastPositionAllowed) {
  const lettura_prova letta = leggi_copioni(
      copione_linea("", 30000),
      copione_treno("stazione, 40000, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, 7,5,0, B\r\n"));
  EXPECT_EQ(letta.s.codice_errore, 15);
  EXPECT_EQ(letta.stati.luogo_ultimo().dettaglio,
            "on this line of 30000 m, whose route cells end at 37000 m, this row may stand at "
            "most at 36200 m");
}

// A station too close to the previous one is told with both ends and the gap
// the line needs, whether its area starts after the previous one ends or
// inside it.
TEST(Stazioni, TooCloseTellsHowFarApartTheAreasAre) {
  struct caso {
    std::int32_t posizione;
    const char* dettaglio;
  } casi[] = {
      {1500, "its area starts at 1350 m, 200 m after the previous station's area ends at 1150 m; "
             "350 m are needed"},
      {1200, "its area starts at 1050 m, 100 m before the previous station's area ends at 1150 m; "
             "350 m are needed"},
  };
  for (const caso& c : casi) {
    const lettura_prova letta = leggi_copioni(
        copione_linea(), copione_treno(stazione(1000, 12, 300) + stazione(c.posizione, 12, 300)));
    EXPECT_EQ(letta.s.codice_errore, 22);
    EXPECT_EQ(letta.stati.luogo_ultimo().dettaglio, c.dettaglio);
  }
}

}  // namespace
}  // namespace compattatore
