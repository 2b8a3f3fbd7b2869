// The scenario store's shared rules: reset, sizing, rounding, free cells and
// the bounds of its tables.

#include "store/scenario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string_view>
#include <vector>

#include "store/arrotonda.h"
#include "store/guasto_programma.h"
#include "store/registro_stati.h"

namespace compattatore {
namespace {

// Checks the scenario store on its own, with no scripts read. azzera_voci must return every item
// row to zero and empty text, and dimensiona sizes the route cells, plus the track plan when
// con_profilo is set, from a length. arrotonda must round halves to even, and cella_libera,
// cella_esiste and cella_in guard the cells. profilo_tracciato keeps x and y values per metre,
// with runs of their types beside them. The last case feeds registro_stati and reads codice_errore
// and posizione_errore back. Each test builds its own scenario or plan, so none depends on
// another's state.
TEST(Scenario, ResetClearsEveryItemRow) {
  scenario s;
  for (voce& v : s.voci) {
    // Every field starts non-zero, so a field that azzera_voci skipped would still show the value
    // set here.
    v.categoria = 9;
    v.valore_a = v.valore_b = v.valore_c = v.valore_d = -1;
    v.opzione = v.byte1 = v.byte2 = v.byte3 = v.byte4 = 1;
    v.intero1 = v.intero2 = v.intero3 = v.intero4 = v.intero5 = 7;
    v.testo = "leftover";
  }
  s.azzera_voci();
  for (const voce& v : s.voci) {
    EXPECT_EQ(v.testo, "");
    // Gathering the fifteen numeric fields into one array lets a single comparison with a
    // value-initialised, all-zero array cover them all, and a failure prints the whole array.
    const std::array<std::int64_t, 15> numeri = {
        v.categoria, v.valore_a, v.valore_b, v.valore_c, v.opzione, v.intero1, v.intero2, v.intero3,
        v.intero4,   v.intero5,  v.byte1,    v.byte2,    v.byte3,   v.byte4,   v.valore_d};
    EXPECT_EQ(numeri, (std::array<std::int64_t, 15>{}));
  }
}

TEST(Scenario, SizingFromTheTrackLength) {
  struct caso {
    std::int32_t l, fine_percorso;
  } casi[] = {{92000, 1980}, {1000000, 20140}, {1, 140}, {1625, 172}, {25, 140}};
  for (const caso& c : casi) {
    scenario s;
    s.con_profilo = 1;
    s.dimensiona(c.l);
    EXPECT_EQ(s.fine_profilo, c.l + 7000);
    EXPECT_EQ(s.fine_percorso, c.fine_percorso) << c.l;
    // The route holds fine_percorso + 1 cells, indices 0 to fine_percorso inclusive, and the plan
    // likewise has one metre more than fine_profilo.
    EXPECT_EQ(s.percorso.size(), static_cast<std::size_t>(c.fine_percorso) + 1);
    EXPECT_EQ(s.profilo.metri(), c.l + 7001);
  }
  scenario s;
  s.dimensiona(92000);
  EXPECT_FALSE(s.profilo.allocato()) << "no track plan without con_profilo";
  // A cell is marked before sizing again to the same length, so the check shows that dimensiona
  // rebuilds the cells even when nothing about the size changed.
  s.percorso[5].tipo_cella = tipo_oggetto::segnale;
  s.dimensiona(92000);
  EXPECT_EQ(s.percorso[5].tipo_cella, tipo_oggetto::vuota) << "a new length discards the cells";
}

TEST(Scenario, RoundingHalvesToEven) {
  struct caso {
    double valore;
    std::int64_t atteso;
  } casi[] = {{32.5, 32},     {33.5, 34}, {1125 / 50.0, 22}, {1175 / 50.0, 24}, {25 / 50.0, 0},
              {75 / 50.0, 2}, {-0.5, 0},  {-1.5, -2},        {255.4, 255}};
  // Ties go to the even neighbour on both sides of zero: 32.5 gives 32 and 33.5 gives 34, -0.5
  // gives 0 and -1.5 gives -2, and 1125 / 50.0 = 22.5 gives 22.
  for (const caso& c : casi) EXPECT_EQ(arrotonda(c.valore), c.atteso) << c.valore;
}

TEST(Scenario, FreeCellsAndBounds) {
  // Of the fifteen cell types 0 to 14, only 0 and 11 count as free.
  for (int tipo = 0; tipo <= 14; ++tipo) {
    cella c;
    c.tipo_cella = static_cast<tipo_oggetto>(tipo);
    EXPECT_EQ(cella_libera(c), tipo == 0 || tipo == 11) << tipo;
  }
  scenario s;
  s.dimensiona(1000);
  // A length of 1000 makes 160 the last cell, so 160 exists and 161 does not; cella_esiste answers
  // false out of range, while cella_in throws guasto_programma.
  EXPECT_TRUE(s.cella_esiste(160));
  EXPECT_FALSE(s.cella_esiste(161));
  EXPECT_FALSE(s.cella_esiste(-1));
  EXPECT_THROW(s.cella_in(161), guasto_programma);
  EXPECT_THROW(s.cella_in(-1), guasto_programma);
}

// Metres run from 0 to the number given to crea inclusive, so crea(3) accepts metre 3 and throws
// at 4; a coordinate index of 2 throws as well. imposta_intero stores as intero16, yet y reads it
// back as a double.
TEST(Scenario, TrackPlanKeepsXThenYAndChecksItsBounds) {
  profilo_tracciato p;
  p.crea(3);
  p.imposta_intero(1, coordinata_y, 1);
  p.imposta_doppio(2, coordinata_x, -0.5);
  EXPECT_EQ(p.at(1, coordinata_y).tipo, tipo_valore::intero16);
  EXPECT_EQ(p.y(1), 1.0);
  EXPECT_EQ(p.at(2, coordinata_x).tipo, tipo_valore::doppio);
  EXPECT_EQ(p.at(3, coordinata_x).tipo, tipo_valore::vuoto);
  EXPECT_THROW(p.at(4, coordinata_x), guasto_programma);
  EXPECT_THROW(p.at(0, 2), guasto_programma);
}

// crea drops every value and run of the earlier plan even when the new size is the same, so no
// stale value shows through.
TEST(Scenario, ANewTrackPlanIsEmptyEvenWhereTheEarlierOneHeldValues) {
  profilo_tracciato p;
  p.crea(5);
  p.disegna(0, 5, [] { return std::pair{7.5, 7.5}; });
  p.crea(5);
  for (std::int32_t m = 0; m <= 5; ++m) {
    for (int c : {coordinata_x, coordinata_y}) {
      EXPECT_EQ(p.at(m, c).tipo, tipo_valore::vuoto) << m;
      EXPECT_EQ(p.at(m, c).valore, 0.0) << "an empty element has no value to read";
    }
  }
  int punti = 0;
  // disegna checks the whole range first: 4 to 6 does not fit metres 0 to 5, so it throws before
  // calling the generator even once, and metre 4 stays empty.
  EXPECT_THROW(p.disegna(4, 6, [&] { return std::pair{double(++punti), 0.0}; }), guasto_programma);
  EXPECT_EQ(punti, 0) << "a drawing that does not fit draws nothing";
  EXPECT_EQ(p.at(4, coordinata_x).tipo, tipo_valore::vuoto);

  // Shorter, then longer than the memory the first plan took.
  p.disegna(0, 5, [] { return std::pair{1.0, 2.0}; });
  // Sizes 2 and 9 lie below and above the earlier 5, so a shrink and a grow alike must leave no
  // runs and an empty last metre.
  for (std::int32_t ultimo : {2, 9}) {
    p.crea(ultimo);
    EXPECT_EQ(p.metri(), ultimo + 1);
    EXPECT_TRUE(p.tratti(coordinata_x).empty() && p.tratti(coordinata_y).empty()) << ultimo;
    EXPECT_EQ(p.at(ultimo, coordinata_y).tipo, tipo_valore::vuoto) << ultimo;
  }
  // After the move the new owner has the 10 metres of crea(9), while the moved-from plan counts as
  // unallocated, so at on it throws.
  profilo_tracciato altro = std::move(p);
  EXPECT_EQ(altro.metri(), 10);
  EXPECT_FALSE(p.allocato()) << "a plan moved away leaves no metres behind";
  EXPECT_THROW(p.at(0, coordinata_x), guasto_programma);
}

// The plan keeps which elements hold what as runs beside the elements. Any
// sequence of changes must read back as the same changes made to a plain
// array of tagged values, and the runs must cover exactly the elements that
// are not empty.
TEST(Scenario, TrackPlanRunsFollowEveryChange) {
  // The generator is seeded with 7, so every run draws the same 200 tries of 30 changes and a
  // failure can be reproduced.
  constexpr std::int32_t ultimo = 40;
  std::mt19937 caso(7);
  for (int prova = 0; prova < 200; ++prova) {
    profilo_tracciato p;
    p.crea(ultimo);
    std::vector<valore_profilo> atteso[2] = {std::vector<valore_profilo>(ultimo + 1),
                                             std::vector<valore_profilo>(ultimo + 1)};
    for (int passo = 0; passo < 30; ++passo) {
      // About a third of the steps draw a stretch of up to 12 metres, clipped at the last metre;
      // the rest set one element of one coordinate to an empty, integer or double value.
      const auto da = static_cast<std::int32_t>(caso() % (ultimo + 1));
      if (caso() % 3 == 0) {
        const auto a = std::min<std::int32_t>(ultimo, da + static_cast<std::int32_t>(caso() % 12));
        double v = da;
        p.disegna(da, a, [&] {
          v += 0.5;
          return std::pair{v, -v};
        });
        for (std::int32_t m = da; m <= a; ++m) {
          // The generator is called once per metre in order, so metre m gets da + 0.5 * (m - da +
          // 1): from da = 3, x reads 3.5, 4.0, 4.5 and y their negatives.
          atteso[coordinata_x][m] = {tipo_valore::doppio, da + 0.5 * (m - da + 1)};
          atteso[coordinata_y][m] = {tipo_valore::doppio, -(da + 0.5 * (m - da + 1))};
        }
      } else {
        const int c = static_cast<int>(caso() % 2);
        const tipo_valore tipi[] = {tipo_valore::vuoto, tipo_valore::intero16, tipo_valore::doppio};
        const valore_profilo v{tipi[caso() % 3], static_cast<double>(caso() % 100)};
        p.imposta(da, c, v);
        // Setting an element to vuoto must also forget its value, so the model stores a default
        // valore_profilo rather than v.
        atteso[c][da] = v.tipo == tipo_valore::vuoto ? valore_profilo{} : v;
      }
    }
    for (int c : {coordinata_x, coordinata_y}) {
      std::vector<tipo_valore> coperti(ultimo + 1, tipo_valore::vuoto);
      // The sentinel ends at -2, so a first run that starts at 0 passes the order check and is
      // never taken for a neighbour, since 0 is not -2 + 1.
      tratto_profilo prima{-2, -2, tipo_valore::vuoto};
      for (const tratto_profilo& t : p.tratti(c)) {
        ASSERT_LE(t.da, t.a);
        ASSERT_GT(t.da, prima.a) << "runs in metre order, apart";
        EXPECT_FALSE(t.da == prima.a + 1 && t.tipo == prima.tipo) << "neighbours of one type join";
        EXPECT_NE(t.tipo, tipo_valore::vuoto);
        for (std::int32_t m = t.da; m <= t.a; ++m) coperti[m] = t.tipo;
        prima = t;
      }
      for (std::int32_t m = 0; m <= ultimo; ++m) {
        const valore_profilo letto = p.at(m, c);
        EXPECT_EQ(letto.tipo, atteso[c][m].tipo) << "try " << prova << ", metre " << m;
        EXPECT_EQ(letto.valore, atteso[c][m].valore) << "try " << prova << ", metre " << m;
        // Three views must agree on each metre: the type and value at returns, the model's entry,
        // and the type the runs painted there.
        EXPECT_EQ(coperti[m], atteso[c][m].tipo) << "try " << prova << ", metre " << m;
      }
    }
  }
}

TEST(Scenario, TrackPlanGivesTheFileBytesOfDoublesOnly) {
  profilo_tracciato p;
  p.crea(3);
  p.imposta_intero(0, coordinata_x, 4);
  p.disegna(1, 2, [] { return std::pair{0.25, -1500.0}; });
  // Metres 1 and 2 hold the same value, so the expected bytes are one group repeated, 20 bytes for
  // the two metres; a range that reaches an integer, an empty element or a metre past the end
  // throws instead.
  EXPECT_EQ(p.byte_doppi(coordinata_y, 1, 2),
            std::string_view("\x05\x00\x00\x00\x00\x00\x00\x70\x97\xC0"
                             "\x05\x00\x00\x00\x00\x00\x00\x70\x97\xC0",
                             20));
  EXPECT_THROW(p.byte_doppi(coordinata_x, 0, 1), guasto_programma) << "an integer";
  EXPECT_THROW(p.byte_doppi(coordinata_x, 2, 3), guasto_programma) << "an empty element";
  EXPECT_THROW(p.byte_doppi(coordinata_x, 2, 4), guasto_programma);
}

// registra with a position sets both codice_errore and posizione_errore; without one it changes
// only the code, and the record it stores has no position. ultimo must point at the latest record
// in stati.
TEST(Scenario, StatusesKeepTheirPositionOnlyWhereGiven) {
  scenario s;
  registro_stati registro;
  registro.registra(s, 15, 98901);
  registro.registra(s, 2);
  EXPECT_EQ(s.codice_errore, 2);
  EXPECT_EQ(s.posizione_errore, 98901) << "a status without position leaves the earlier one";
  ASSERT_EQ(registro.stati().size(), 2u);
  EXPECT_EQ(registro.stati()[0].posizione, 98901);
  EXPECT_FALSE(registro.stati()[1].posizione.has_value());
  EXPECT_EQ(registro.ultimo(), &registro.stati()[1]);
}

}  // namespace
}  // namespace compattatore
