// The built-in scenario compacted end to end: every value its store must
// hold once the scripts are read, completed and stamped.

#include <gtest/gtest.h>

#include <map>

#include "app/servizi/compattazione.h"
#include "scripts/copioni.h"
#include "tests/lettura_copioni.h"
#include "tests/tavole_indicatori.h"

namespace compattatore {
namespace {

// The scenario is built once in SetUpTestSuite and shared by every test, so the compile runs once
// for the whole suite instead of once per test.
class Incorporato : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    s_ = new scenario;
    s_->nome_linea = nome_linea_incorporato;
    s_->numero_treno = numero_treno_incorporato;
    esito_ = compatta(*s_, 1, {"Castoria_Belvento_linea.txt", righe_linea().testo(), ""},
                      {"Castoria_Belvento_46183-.txt", righe_treno().testo(), ""});
  }
  static void TearDownTestSuite() { delete s_; }

  // Cells are read through cella_in by their number, the same numbers that tratti and
  // descrivi_celle print.
  static const cella& c(int i) { return s_->cella_in(i); }

  static scenario* s_;
  static esito_compattazione esito_;
};

scenario* Incorporato::s_ = nullptr;
// Static members need a definition outside the class; esito_ is filled when the suite is set up.
esito_compattazione Incorporato::esito_;

TEST_F(Incorporato, ReadWithoutStatusAndBothScriptsUsed) {
  EXPECT_EQ(s_->codice_errore, 0);
  EXPECT_TRUE(esito_.stati.vuoto());
  EXPECT_TRUE(esito_.dati_pronti);
  EXPECT_TRUE(esito_.treno_aperto);
}

TEST_F(Incorporato, HeaderRows) {
  // Reads the first three values of item row r, so each header row is checked in one comparison.
  auto terna = [](int r) {
    const voce& v = s_->voci[static_cast<std::size_t>(r)];
    return std::array{v.valore_a, v.valore_b, v.valore_c};
  };
  EXPECT_EQ(terna(81), (std::array{0, 87850, 1}));
  EXPECT_EQ(terna(82), (std::array{0, 0, 0}));
  EXPECT_EQ(terna(83), (std::array{0, 0, 0}));
  EXPECT_EQ(terna(84), (std::array{130, 92000, 5}));
  EXPECT_EQ(terna(85), (std::array{0, 4000, 1}));
  EXPECT_EQ(terna(86), (std::array{60100, 90000, 4}));
  const voce& treno = s_->voci[86];
  EXPECT_EQ((std::array{treno.intero1, treno.intero3, treno.intero4, treno.intero5}),
            (std::array<std::int16_t, 4>{300, 6, 37, 45}));
  EXPECT_EQ(treno.testo, "46183");
  EXPECT_EQ(s_->voci[85].testo, "Castoria_Belvento");
  EXPECT_EQ(s_->voci[85].intero1, 610);
  EXPECT_EQ(s_->voci[85].valore_d, 33290);
  EXPECT_EQ(c(1).valore1, 5121);
  EXPECT_EQ(c(1).valore2, 2366);
  // The first 25 characters start with the train number followed by the line name in lower case.
  EXPECT_EQ(s_->riga.substr(0, 25), "46183castoria_belventoaab");
  const voce& zero = s_->voci[0];
  EXPECT_TRUE(zero.testo.empty() && zero.valore_a == 0 && zero.valore_d == 0 &&
              zero.categoria == 0 && zero.intero1 == 0);
}

TEST_F(Incorporato, SizesAndTrackPlan) {
  EXPECT_EQ(s_->fine_profilo, 99000);
  EXPECT_EQ(s_->fine_percorso, 1980);
  const profilo_tracciato& p = s_->profilo;
  // The values at 551 must match exactly, while those at 552 are compared within a tolerance.
  EXPECT_EQ(p.at(551, 0).valore, -0.001);
  EXPECT_EQ(p.at(551, 1).valore, 551.0);
  EXPECT_NEAR(p.x(552), -0.003, 1e-15);
  EXPECT_NEAR(p.y(552), 551.999999, 1e-9);
  EXPECT_EQ(p.at(98998, 1).tipo, tipo_valore::doppio);
  // From 98999 on no value is set, just below fine_profilo.
  EXPECT_EQ(p.at(98999, 0).tipo, tipo_valore::vuoto);
  EXPECT_EQ(p.at(99000, 1).tipo, tipo_valore::vuoto);
}

TEST_F(Incorporato, GradientsSpeedsAndAdhesion) {
  // tratti prints runs as "first-last:value": "1500-1564:87" means cells 1500 to 1564 all hold 87.
  // The last three cells are 0 in gradient, speed and adhesion alike.
  EXPECT_EQ(tratti(*s_, &cella::pendenza, 1500, 1980), "1500-1564:87 1565-1977:100 1978-1980:0");
  EXPECT_EQ(c(368).pendenza, 115) << "15 from 18400";
  EXPECT_EQ(c(396).pendenza, 87) << "-13 from 19800";
  EXPECT_EQ(tratti(*s_, &cella::velocita_limite, 0, 117), "0-31:16 32-117:17");
  EXPECT_EQ(tratti(*s_, &cella::velocita_limite, 1355, 1980), "1355-1977:17 1978-1980:0");
  EXPECT_EQ(tratti(*s_, &cella::aderenza, 0, 1980),
            "0-305:100 306-365:81 366-385:75 386-1977:100 1978-1980:0");
}

TEST_F(Incorporato, MountainsAndBoards) {
  EXPECT_EQ(tratti(*s_, &cella::tipo_montagna, 15, 35), "15-19:0 20-29:2 30-35:0");
  EXPECT_EQ(tratti(*s_, &cella::tipo_montagna, 1685, 1735), "1685-1687:0 1688-1732:1 1733-1735:0");
  for (const tavola_indicatori& t : tavole_indicatori_incorporate()) {
    // A board's position in metres selects cell position / metri_per_cella + 1. Each value packs
    // left * 20 + right / 5, so a left of 3 and a right of 50 would give 70.
    const cella& cl = c(t.posizione / metri_per_cella + 1);
    EXPECT_EQ(cl.tipo_cella, tipo_oggetto::indicatore_velocita) << t.posizione;
    EXPECT_EQ(cl.valore1, t.sinistra[0] * 20 + t.destra[0] / 5) << t.posizione;
    EXPECT_EQ(cl.valore2, t.sinistra[1] * 20 + t.destra[1] / 5) << t.posizione;
    EXPECT_EQ(cl.valore3, t.sinistra[2] * 20 + t.destra[2] / 5) << t.posizione;
    EXPECT_EQ(cl.valore4, 0) << t.posizione;
  }
  EXPECT_EQ(c(11).valore1, 1500);
  EXPECT_EQ(c(1256).valore1, 1919);
}

TEST_F(Incorporato, StationsAndSignals) {
  auto celle = [](int da, int a) { return descrivi_celle(*s_, da, a); };
  // Cells that are not listed, such as 13, 15 and 17 further down, are empty.
  EXPECT_EQ(celle(2, 5), "2:p83 3:p82 4:p81 5:t10,1,0,0,0");
  EXPECT_EQ(celle(34, 38), "34:p84 35:p83 36:p82 37:p81 38:t10,2,0,0,0");
  EXPECT_EQ(celle(10, 18), "10:p64 11:t6,1500,1600,1600,0 12:p63 14:p62 16:p61 18:t1,40,10,0,6");
  EXPECT_EQ(celle(59, 67), "59:p34 61:p33 63:p32 65:p31 67:t1,40,10,0,3");
  EXPECT_EQ(celle(1330, 1338), "1330:p84 1332:p83 1334:p82 1336:p81 1338:t1,42,11,0,8");
  EXPECT_EQ(c(18).valore4, 6);
  EXPECT_EQ(c(67).valore4, 3);
  EXPECT_EQ((std::array{c(763).valore1, c(763).valore2, c(763).valore4}),
            (std::array<std::int16_t, 3>{30, 10, 6}));
  EXPECT_EQ(c(763).tempo_segnale, 240);
  EXPECT_EQ((std::array{c(1338).valore2, c(1338).valore3, c(1338).valore4}),
            (std::array<std::int16_t, 3>{11, 0, 8}));
  EXPECT_EQ(c(1674).tipo_cella, tipo_oggetto::fermata);
  EXPECT_EQ(c(1783).tipo_cella, tipo_oggetto::fermata);
  EXPECT_EQ((std::array{s_->voci[1].valore_a, s_->voci[1].valore_b}), (std::array{-300, 300}));
}

TEST_F(Incorporato, NoObjectReplacedAnother) {
  std::map<tipo_oggetto, int> conta;
  for (const cella& cl : s_->percorso) ++conta[cl.tipo_cella];
  // 48 signals, 17 stop points (stations below type 25), 18 boards and the
  // 18 markers of the two mountains with markers; nothing else.
  EXPECT_EQ(esito_.stazioni, 30);
  EXPECT_EQ(conta[tipo_oggetto::segnale], 48);
  EXPECT_EQ(conta[tipo_oggetto::fermata], 17);
  EXPECT_EQ(conta[tipo_oggetto::indicatore_velocita], 18);
  EXPECT_EQ(conta[tipo_oggetto::segno_montagna], 18);
  // The 1981 cells are numbers 0 to 1980, so an object of any other type, or one written over
  // another, would leave this count short.
  EXPECT_EQ(conta[tipo_oggetto::vuota], 1981 - 48 - 17 - 18 - 18);
}

}  // namespace
}  // namespace compattatore
