// The completion pass: guards, inner points and the point after a slowdown,
// points before signals ahead of a warning, and the statuses when no cell is
// free.

#include "compact/completamento.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "store/stato.h"
#include "tests/celle.h"

namespace compattatore {
namespace {

// The pass over `s`, with the statuses it recorded.
registro_stati completa(scenario& s) {
  // A fresh status log for each run, returned so tests can read its last status alongside
  // codice_errore.
  registro_stati stati;
  completa_abbattimenti(s, stati);
  return stati;
}

std::string dump(const scenario& s, std::int64_t da, std::int64_t a) {
  // The upper bound is clipped to the last cell, so a caller may pass percorso.size() as a.
  return descrivi_celle(s, da, std::min(a, static_cast<std::int64_t>(s.percorso.size()) - 1));
}
std::string dump(const scenario& s) {
  return dump(s, 0, static_cast<std::int64_t>(s.percorso.size()));
}

scenario percorso_vuoto(std::int32_t ultima_cella) {
  scenario s;
  s.fine_percorso = ultima_cella;
  // fine_percorso is the last cell's index, so the route holds ultima_cella + 1 empty cells,
  // numbered 0 to ultima_cella.
  s.percorso.assign(static_cast<std::size_t>(ultima_cella) + 1, cella{});
  return s;
}

void metti(scenario& s, std::int64_t i, tipo_oggetto tipo, std::int16_t valore1 = 0) {
  s.cella_in(i).tipo_cella = tipo;
  // Only the type and valore1 are set, and every other field of the cell keeps what it held.
  s.cella_in(i).valore1 = valore1;
}

void rallentamento(scenario& s, std::int64_t inizio, std::int64_t fine, std::int16_t velocita) {
  metti(s, inizio, tipo_oggetto::inizio_rallentamento, velocita);
  // A slowdown is a start cell and an end cell that carry the same speed in valore1.
  metti(s, fine, tipo_oggetto::fine_rallentamento, velocita);
}

// Negative values and equal values are included, so the smaller argument is returned in every
// case.
TEST(Completamento, MinimoKeepsTheSmaller) {
  EXPECT_EQ(minimo(180, 240), 180);
  EXPECT_EQ(minimo(180, 100), 100);
  EXPECT_EQ(minimo(180, -5), -5);
  EXPECT_EQ(minimo(180, 180), 180);
}

// This test uses a route of cells 0 to 100, a slowdown from 30 to 50 and a signal at 55. Guards go
// to 25, 19 and 12 before the start. Below 110, inner points follow every 8 cells (38, 46), and
// one more point goes to 54, just before the signal. At 110 and above only the guards appear.
TEST(Completamento, SlowdownWorkedExample) {
  struct caso {
    std::int16_t velocita;
    const char* atteso;
  } casi[] = {
      {60,
       "12:t12,180,0,0,0 19:t12,180,0,0,0 25:t12,180,0,0,0 30:t3,60,0,0,0 38:t12,180,0,0,0 "
       "46:t12,180,0,0,0 50:t2,60,0,0,0 54:t12,180,0,0,0 55:t1,0,0,0,0"},
      {109,
       "12:t12,180,0,0,0 19:t12,180,0,0,0 25:t12,180,0,0,0 30:t3,109,0,0,0 38:t12,180,0,0,0 "
       "46:t12,180,0,0,0 50:t2,109,0,0,0 54:t12,180,0,0,0 55:t1,0,0,0,0"},
      // A slowdown at 110 or above gets its guards only.
      {110,
       "12:t12,180,0,0,0 19:t12,180,0,0,0 25:t12,180,0,0,0 30:t3,110,0,0,0 50:t2,110,0,0,0 "
       "55:t1,0,0,0,0"},
      {300,
       "12:t12,180,0,0,0 19:t12,180,0,0,0 25:t12,180,0,0,0 30:t3,300,0,0,0 50:t2,300,0,0,0 "
       "55:t1,0,0,0,0"},
  };
  for (const caso& c : casi) {
    scenario s = percorso_vuoto(100);
    rallentamento(s, 30, 50, c.velocita);
    metti(s, 55, tipo_oggetto::segnale);
    completa(s);
    EXPECT_EQ(dump(s), c.atteso) << "speed " << c.velocita;
    EXPECT_EQ(s.codice_errore, 0) << "speed " << c.velocita;
  }
}

// The guards sit 5, 11 and 18 cells before the start, and each is placed only where its cell is 3
// or more. So start 8 gives 3 alone, start 7 gives none, and start 21 gives 16, 10 and 3.
TEST(Completamento, GuardsNeedRoomBeforeTheStart) {
  struct caso {
    std::int64_t inizio;
    const char* atteso;
  } casi[] = {
      {7, ""},
      {8, "3:t12,180,0,0,0"},
      {13, "8:t12,180,0,0,0"},
      {14, "3:t12,180,0,0,0 9:t12,180,0,0,0"},
      {20, "9:t12,180,0,0,0 15:t12,180,0,0,0"},
      {21, "3:t12,180,0,0,0 10:t12,180,0,0,0 16:t12,180,0,0,0"},
  };
  for (const caso& c : casi) {
    scenario s = percorso_vuoto(100);
    rallentamento(s, c.inizio, c.inizio + 2, 110);
    completa(s);
    EXPECT_EQ(dump(s, 0, c.inizio - 1), c.atteso) << "start " << c.inizio;
    EXPECT_EQ(s.codice_errore, 0);
  }
}

// The first guard's cell 25 is tried first, then 24, then 23, and a guard never shares a cell with
// another object. With all three taken, that guard is dropped and status 12 is recorded, while the
// other guards are still placed.
TEST(Completamento, GuardTakesTheNearestFreeCellAndNeverMerges) {
  struct caso {
    const char* nome;
    std::vector<std::int64_t> occupate;  // cells holding a stop point
    const char* atteso;                  // cells 9 to 29
    int stato;
  } casi[] = {
      {"first choice taken",
       {25},
       "12:t12,180,0,0,0 19:t12,180,0,0,0 24:t12,180,0,0,0 25:t10,0,0,0,0",
       0},
      {"two taken",
       {25, 24},
       "12:t12,180,0,0,0 19:t12,180,0,0,0 23:t12,180,0,0,0 24:t10,0,0,0,0 25:t10,0,0,0,0",
       0},
      // No guard for the first triple: status 12 at the start, the others go on.
      {"all three taken",
       {25, 24, 23},
       "12:t12,180,0,0,0 19:t12,180,0,0,0 23:t10,0,0,0,0 24:t10,0,0,0,0 25:t10,0,0,0,0",
       12},
  };
  for (const caso& c : casi) {
    scenario s = percorso_vuoto(100);
    rallentamento(s, 30, 32, 110);
    for (auto i : c.occupate) metti(s, i, tipo_oggetto::fermata);
    const registro_stati stati = completa(s);
    EXPECT_EQ(dump(s, 9, 29), c.atteso) << c.nome;
    EXPECT_EQ(s.codice_errore, c.stato) << c.nome;
    EXPECT_EQ(stati.ultimo() ? stati.ultimo()->codice : 0, c.stato) << c.nome;
    if (c.stato != 0) {
      // 1500 = 30 × 50, the position of the slowdown's start cell.
      EXPECT_EQ(s.posizione_errore, 1500) << c.nome;
    }
  }

  // An abatement already in the first candidate is passed over, not reused.
  scenario s = percorso_vuoto(100);
  rallentamento(s, 30, 32, 110);
  metti(s, 25, tipo_oggetto::abbattimento, 240);
  completa(s);
  // The abatement at 25 keeps its own 240, and the guard moves on to 24.
  EXPECT_EQ(dump(s, 20, 29), "24:t12,180,0,0,0 25:t12,240,0,0,0");
}

TEST(Completamento, PointOnAMountainCellKeepsTheStretch) {
  scenario s = percorso_vuoto(100);
  rallentamento(s, 30, 32, 110);
  cella& montagna = s.cella_in(25);
  montagna = {tipo_oggetto::segno_montagna, 0, 7, 8, 9, 1, 62, 2, 24, 105, 3};
  // Turning the mountain cell into an abatement changes only its type and valore1. Every other
  // field, the mountain's own included, is checked below to survive.
  completa(s);
  const cella& c = s.cella_in(25);
  EXPECT_EQ(c.tipo_cella, tipo_oggetto::abbattimento);
  EXPECT_EQ(c.valore1, 180);
  EXPECT_EQ(c.valore2, 7);
  EXPECT_EQ(c.valore3, 8);
  EXPECT_EQ(c.valore4, 9);
  EXPECT_EQ(c.tempo_segnale, 1);
  EXPECT_EQ(c.preavviso, 62);
  EXPECT_EQ(c.tipo_montagna, 2);
  EXPECT_EQ(c.velocita_limite, 24);
  EXPECT_EQ(c.pendenza, 105);
  EXPECT_EQ(c.aderenza, 3);
}

// A taken inner-point cell moves the point one cell back, then one ahead, and the later points
// keep 8 cells from the moved one. With all three cells taken, status 13 is recorded at 38 × 50 =
// 1900.
TEST(Completamento, InnerPointsMoveByOneCellAndKeepTheirSpacing) {
  struct caso {
    const char* nome;
    std::vector<std::int64_t> occupate;  // cells holding a stop point
    const char* atteso;                  // points in cells 31 to 59
    int stato;
    std::int32_t posizione;
  } casi[] = {
      {"on time", {}, "38:t12,180,0,0,0 46:t12,180,0,0,0 54:t12,180,0,0,0", 0, 0},
      // Moved back: the next comes 8 cells after the moved one.
      {"one back", {38}, "37:t12,180,0,0,0 45:t12,180,0,0,0 53:t12,180,0,0,0", 0, 0},
      {"one ahead", {38, 37}, "39:t12,180,0,0,0 47:t12,180,0,0,0 55:t12,180,0,0,0", 0, 0},
      // Three taken: status 13, and no further inner points for this slowdown.
      {"none free", {38, 37, 39}, "", 13, 1900},
  };
  for (const caso& c : casi) {
    scenario s = percorso_vuoto(100);
    rallentamento(s, 30, 60, 60);
    for (auto i : c.occupate) metti(s, i, tipo_oggetto::fermata);
    const registro_stati stati = completa(s);
    std::string punti;
    for (std::int64_t i = 31; i < 60; ++i)
      if (s.cella_in(i).tipo_cella == tipo_oggetto::abbattimento)
        punti += (punti.empty() ? "" : " ") + dump(s, i, i);
    EXPECT_EQ(punti, c.atteso) << c.nome;
    EXPECT_EQ(s.codice_errore, c.stato) << c.nome;
    EXPECT_EQ(stati.ultimo() ? stati.ultimo()->codice : 0, c.stato) << c.nome;
    EXPECT_EQ(s.posizione_errore, c.posizione) << c.nome;
  }
}

// The inner point at 38 fails with status 13, but the point at 54 before the signal after the end
// is still placed.
TEST(Completamento, FailedInnerPointStillGetsThePointAfterTheSlowdown) {
  scenario s = percorso_vuoto(100);
  rallentamento(s, 30, 50, 60);
  metti(s, 55, tipo_oggetto::segnale);
  for (std::int64_t i : {37, 38, 39}) metti(s, i, tipo_oggetto::fermata);
  completa(s);
  EXPECT_EQ(
      dump(s, 31, 60),
      "37:t10,0,0,0,0 38:t10,0,0,0,0 39:t10,0,0,0,0 50:t2,60,0,0,0 54:t12,180,0,0,0 55:t1,0,0,0,0");
  EXPECT_EQ(s.codice_errore, 13);
  EXPECT_EQ(s.posizione_errore, 1900);
}

// The search runs up to 12 cells past the end cell 50, so a signal at 62 gets a point at 61 and
// one at 63 gets none. The point goes to the cell before the signal, else the one before that.
// With both taken, status 13 is recorded at 50 × 50 = 2500.
TEST(Completamento, PointAfterTheSlowdownLooksTwelveCellsAhead) {
  struct caso {
    const char* nome;
    std::int64_t segnale_in;
    std::vector<std::int64_t> occupate;
    const char* atteso;  // cells 49 to 70
    int stato;
  } casi[] = {
      {"signal at the last cell searched",
       62,
       {},
       "50:t2,60,0,0,0 61:t12,180,0,0,0 62:t1,0,0,0,0",
       0},
      {"signal beyond the search", 63, {}, "50:t2,60,0,0,0 63:t1,0,0,0,0", 0},
      {"cell before the signal taken",
       55,
       {54},
       "50:t2,60,0,0,0 53:t12,180,0,0,0 54:t10,0,0,0,0 55:t1,0,0,0,0",
       0},
      {"both cells taken",
       55,
       {54, 53},
       "50:t2,60,0,0,0 53:t10,0,0,0,0 54:t10,0,0,0,0 55:t1,0,0,0,0",
       13},
      // The end cell itself is taken, so the point goes inside the slowdown.
      {"signal next to the end", 51, {}, "49:t12,180,0,0,0 50:t2,60,0,0,0 51:t1,0,0,0,0", 0},
  };
  for (const caso& c : casi) {
    scenario s = percorso_vuoto(100);
    rallentamento(s, 30, 50, 60);
    metti(s, c.segnale_in, tipo_oggetto::segnale);
    for (auto i : c.occupate) metti(s, i, tipo_oggetto::fermata);
    const registro_stati stati = completa(s);
    EXPECT_EQ(dump(s, 49, 70), c.atteso) << c.nome;
    EXPECT_EQ(s.codice_errore, c.stato) << c.nome;
    EXPECT_EQ(stati.ultimo() ? stati.ultimo()->codice : 0, c.stato) << c.nome;
    if (c.stato != 0) {
      EXPECT_EQ(s.posizione_errore, 2500) << c.nome;
    }
  }
}

TEST(Completamento, SlowdownWithoutEndStopsAtTheLastCell) {
  // Start at 80 of a route ending at cell 97: inner points at 88 and 96, the
  // walk ends at 97 without an end cell, so no point after it even though a
  // signal stands there.
  scenario s = percorso_vuoto(97);
  metti(s, 80, tipo_oggetto::inizio_rallentamento, 60);
  metti(s, 97, tipo_oggetto::segnale);
  completa(s);
  EXPECT_EQ(dump(s, 81, 97), "88:t12,180,0,0,0 96:t12,180,0,0,0 97:t1,0,0,0,0");
  EXPECT_EQ(s.codice_errore, 0);

  // The count reaches 8 on the last cell, which is taken along with the one
  // before it: the cell after it is not part of the route.
  scenario fine = percorso_vuoto(96);
  metti(fine, 80, tipo_oggetto::inizio_rallentamento, 60);
  for (std::int64_t i : {95, 96}) metti(fine, i, tipo_oggetto::fermata);
  completa(fine);
  // 96 × 50 is the position of the last cell, where the count reached 8.
  EXPECT_EQ(dump(fine, 81, 96), "88:t12,180,0,0,0 95:t10,0,0,0,0 96:t10,0,0,0,0");
  EXPECT_EQ(fine.codice_errore, 13);
  EXPECT_EQ(fine.posizione_errore, 96 * 50);
}

TEST(Completamento, LastTwoCellsAreNotVisited) {
  scenario s = percorso_vuoto(40);
  metti(s, 39, tipo_oggetto::inizio_rallentamento, 60);
  completa(s);
  // Start 38 still gets its guards at 33, 27 and 20, that is 5, 11 and 18 cells before it.
  EXPECT_EQ(dump(s), "39:t3,60,0,0,0") << "a start in cell M - 1 gets no guards";

  scenario t = percorso_vuoto(40);
  metti(t, 38, tipo_oggetto::inizio_rallentamento, 60);
  completa(t);
  EXPECT_EQ(dump(t), "20:t12,180,0,0,0 27:t12,180,0,0,0 33:t12,180,0,0,0 38:t3,60,0,0,0");
}

// A signal up to 20 cells before a warning board gets an abatement in the cell before it, and only
// where that cell is 2 or more. So signal 3 gets one at 2, and signal 2 gets none.
TEST(Completamento, SignalsBeforeAWarningDownToCellThree) {
  struct caso {
    std::int64_t cartello_avviso;
    std::int64_t segnale_in;
    const char* atteso;
  } casi[] = {
      {10, 3, "2:t12,180,0,0,0 3:t1,0,0,0,0 10:t4,0,0,0,0"},
      {10, 2, "2:t1,0,0,0,0 10:t4,0,0,0,0"},
      {30, 10, "9:t12,180,0,0,0 10:t1,0,0,0,0 30:t4,0,0,0,0"},  // 20 cells back: still looked at
      {31, 10, "10:t1,0,0,0,0 31:t4,0,0,0,0"},                  // 21 cells back: not
      {30, 29, "28:t12,180,0,0,0 29:t1,0,0,0,0 30:t4,0,0,0,0"},
  };
  for (const caso& c : casi) {
    scenario s = percorso_vuoto(100);
    metti(s, c.cartello_avviso, tipo_oggetto::avviso_rallentamento);
    metti(s, c.segnale_in, tipo_oggetto::segnale);
    completa(s);
    EXPECT_EQ(dump(s), c.atteso) << "warning " << c.cartello_avviso << ", signal " << c.segnale_in;
    EXPECT_EQ(s.codice_errore, 0);
  }
}

// The signal at 25 is 15 cells before the warning at 40. With both cells before it taken, an
// abatement there has its value lowered to at most 180. With no abatement, status 11 is recorded
// at 25 × 50.
TEST(Completamento, SignalWithBothCellsTakenLowersAnAbatementThere) {
  struct caso {
    const char* nome;
    tipo_oggetto tipo24;
    std::int16_t valore24;
    tipo_oggetto tipo23;
    std::int16_t valore23;
    const char* atteso;  // cells 23 and 24
    int stato;
  } casi[] = {
      {"point before lowered", tipo_oggetto::abbattimento, 240, tipo_oggetto::fermata, 0,
       "23:t10,0,0,0,0 24:t12,180,0,0,0", 0},
      {"small value kept", tipo_oggetto::abbattimento, 100, tipo_oggetto::fermata, 0,
       "23:t10,0,0,0,0 24:t12,100,0,0,0", 0},
      {"point two before lowered", tipo_oggetto::fermata, 0, tipo_oggetto::abbattimento, 240,
       "23:t12,180,0,0,0 24:t10,0,0,0,0", 0},
      {"no abatement", tipo_oggetto::fermata, 0, tipo_oggetto::cartello, 0,
       "23:t14,0,0,0,0 24:t10,0,0,0,0", 11},
  };
  for (const caso& c : casi) {
    scenario s = percorso_vuoto(100);
    metti(s, 40, tipo_oggetto::avviso_rallentamento);
    metti(s, 25, tipo_oggetto::segnale);
    metti(s, 24, c.tipo24, c.valore24);
    metti(s, 23, c.tipo23, c.valore23);
    const registro_stati stati = completa(s);
    EXPECT_EQ(dump(s, 23, 24), c.atteso) << c.nome;
    EXPECT_EQ(s.codice_errore, c.stato) << c.nome;
    EXPECT_EQ(stati.ultimo() ? stati.ultimo()->codice : 0, c.stato) << c.nome;
    if (c.stato != 0) {
      EXPECT_EQ(s.posizione_errore, 25 * 50) << c.nome;
    }
  }
}

TEST(Completamento, OverlappingWarningsTreatTheSameSignalTwice) {
  scenario s = percorso_vuoto(100);
  metti(s, 30, tipo_oggetto::avviso_rallentamento);
  metti(s, 35, tipo_oggetto::avviso_rallentamento);
  metti(s, 20, tipo_oggetto::segnale);
  // Both warnings reach the signal at 20. The first pass places a point at 19, and the second
  // finds 19 taken and places one at 18.
  completa(s);
  EXPECT_EQ(dump(s, 15, 20), "18:t12,180,0,0,0 19:t12,180,0,0,0 20:t1,0,0,0,0");

  // With the second cell taken the first point is lowered, and stays 180.
  scenario t = percorso_vuoto(100);
  metti(t, 30, tipo_oggetto::avviso_rallentamento);
  metti(t, 35, tipo_oggetto::avviso_rallentamento);
  metti(t, 20, tipo_oggetto::segnale);
  metti(t, 18, tipo_oggetto::fermata);
  completa(t);
  EXPECT_EQ(dump(t, 15, 20), "18:t10,0,0,0,0 19:t12,180,0,0,0 20:t1,0,0,0,0");
  EXPECT_EQ(t.codice_errore, 0);
}

TEST(Completamento, WarningAndSlowdownTogetherAndStatusOverwrite) {
  // A warning 24 cells before the start, a signal between them, and a status
  // left by the reader that the pass replaces with its own.
  scenario s = percorso_vuoto(100);
  registro_stati registro;
  registro.registra(s, stato_fuori_percorso, 99);
  metti(s, 16, tipo_oggetto::avviso_rallentamento, 30);
  metti(s, 10, tipo_oggetto::segnale);
  for (std::int64_t i : {8, 9}) metti(s, i, tipo_oggetto::fermata);
  rallentamento(s, 40, 44, 30);
  // The signal at 10 lies 6 cells before the warning at 16, with 8 and 9 taken and no abatement in
  // either. The status at 10 × 50 = 500 replaces the stato_fuori_percorso recorded before the
  // pass.
  completa(s);
  EXPECT_EQ(dump(s),
            "8:t10,0,0,0,0 9:t10,0,0,0,0 10:t1,0,0,0,0 16:t4,30,0,0,0 22:t12,180,0,0,0 "
            "29:t12,180,0,0,0 35:t12,180,0,0,0 40:t3,30,0,0,0 44:t2,30,0,0,0");
  EXPECT_EQ(s.codice_errore, stato_abbattimento_segnale);
  EXPECT_EQ(s.posizione_errore, 500);
}

TEST(Completamento, EmptyOrTinyRouteIsLeftAlone) {
  scenario vuoto;
  // An empty scenario must pass through without throwing.
  EXPECT_NO_THROW(completa(vuoto));
  scenario corto = percorso_vuoto(2);
  metti(corto, 1, tipo_oggetto::inizio_rallentamento, 10);
  // A start in cell 1 of a route ending at 2 gets nothing added around it.
  completa(corto);
  EXPECT_EQ(dump(corto), "1:t3,10,0,0,0");
}

}  // namespace
}  // namespace compattatore
