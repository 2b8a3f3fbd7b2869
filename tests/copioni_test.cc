// The built-in scenario scripts: the fixed rows in their slots, and the rules
// that the free rows (curves, gradients, stations, signals) keep.

#include "scripts/copioni.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/righe_scritte.h"
#include "tests/tavole_indicatori.h"

namespace compattatore {
namespace {

// The pieces of a row between commas and blanks, empty pieces dropped.
std::vector<std::string> pezzi(const std::string& riga) {
  // Each comma or blank closes the current piece, and a run of separators adds nothing. So
  // "pendenza,  0,   0" gives {"pendenza", "0", "0"}.
  std::vector<std::string> risultato;
  std::string corrente;
  for (char c : riga) {
    if (c == ',' || c == ' ') {
      if (!corrente.empty()) risultato.push_back(corrente);
      corrente.clear();
    } else {
      corrente += c;
    }
  }
  // The last piece has no separator after it, so it is pushed here.
  if (!corrente.empty()) risultato.push_back(corrente);
  return risultato;
}

// The numbers after a row's keyword; a piece that is not a whole number
// fails the test and reads as a value no row uses.
std::vector<int> numeri(const std::string& riga) {
  std::vector<int> valori;
  std::vector<std::string> p = pezzi(riga);
  // Starting at 1 skips the keyword piece.
  for (std::size_t i = 1; i < p.size(); ++i) {
    int v = 0;
    // The end check demands that the whole piece be read, not just a leading number.
    auto [fine, errore] = std::from_chars(p[i].data(), p[i].data() + p[i].size(), v);
    EXPECT_TRUE(errore == std::errc() && fine == p[i].data() + p[i].size())
        << "'" << p[i] << "' in: " << riga;
    valori.push_back(errore == std::errc() ? v : -999999);
  }
  return valori;
}

// Pads v on the left with blanks to larghezza characters; a wider number is kept whole. For
// example, a_destra(850, 8) is "     850".
std::string a_destra(int v, std::size_t larghezza) {
  std::string s = std::to_string(v);
  return std::string(larghezza > s.size() ? larghezza - s.size() : 0, ' ') + s;
}

// A slot of the written script and the exact text it must hold.
struct riga_fissa {
  int slot;
  const char* testo;
};

// ---------------------------------------------------------------- line script

constexpr int primo_slot_curve = 10, ultimo_slot_curve = 61;
// Gradient rows fill slots 63 to 84, between the [pendenze] heading in 62 and [montagne] in 85.
// The curve slots lie likewise between the headings in 9 and 62.
constexpr int primo_slot_pendenze = 63, ultimo_slot_pendenze = 84;

// righe_scritte gives one text per slot, so 112 texts are slots 0 to 111.
TEST(CopioneLinea, FixedRowsStandInTheirSlots) {
  const std::vector<std::string> t = righe_scritte(righe_linea());
  ASSERT_EQ(t.size(), 112u) << "the end marker in slot 112 is not written";
  const riga_fissa fisse[] = {
      {0, "[generale]"},
      {1, "lunghezza percorso,    92000"},
      {2, "progressiva chilometrica uno,    0,    87750,    1"},
      {3, "progressiva chilometrica due,    0,    0,    0"},
      {4, "progressiva chilometrica tre,    0,    0,    0"},
      {5, "sfondo uno,    0"},
      {6, "sfondo due,    1"},
      {7, "sfondo tre,    4000"},
      {8, "ripetizione segnali 4 codici,    60100,    90000"},
      {9, "[curve]"},
      {10, "curvas4,  550,  100"},
      {60, "curvad6,  86900,  100"},
      {61, "curvas6,  87000,  100"},
      {62, "[pendenze]"},
      {63, "pendenza,  0,   0"},
      {84, "pendenza,  78250,   0"},
      {85, "[montagne]"},
      {86, "montagna,   1000,  1500,  12"},
      {87, "montagna,   34600,  35300,  1"},
      {88, "montagna,   42400,  43400,  12"},
      {89, "montagna,   77600,  81600,  2"},
      {90, "montagna,   84400,  86650,  11"},
      {91, "[cartelli]"},
      {110, "[indicazioni]"},
      {111, "[fine]"},
  };
  for (const riga_fissa& f : fisse) EXPECT_EQ(t[f.slot], f.testo) << "slot " << f.slot;

  // These rows have no fixed slot. Each must appear exactly once anywhere from the first curve
  // slot to the last gradient slot; the heading in 62 matches none of them.
  const std::string sparse[] = {"curvad3,  60700,  1250", "pendenza,  18400,   15",
                                "pendenza,  19800,   -13"};
  for (const std::string& riga : sparse) {
    int trovate = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (int s = primo_slot_curve; s <= ultimo_slot_pendenze; ++s) trovate += t[s] == riga;
    EXPECT_EQ(trovate, 1) << riga;
  }
}

TEST(CopioneLinea, BoardRowsFollowTheirTable) {
  const std::vector<tavola_indicatori> tavole = tavole_indicatori_incorporate();
  // The 18 tables take slots 92 to 109, between [cartelli] in 91 and [indicazioni] in 110.
  ASSERT_EQ(tavole.size(), 18u);
  const std::vector<std::string> t = righe_scritte(righe_linea());
  // The first and last board rows are checked verbatim. A field left empty shows as ",  ," with
  // nothing between the commas.
  EXPECT_EQ(t[92], "indicatori_vmax,  500,  75,  80,  80,  0,  ,  ,  ,  0");
  EXPECT_EQ(t[109], "indicatori_vmax,  83750,  80,  85,  90,  0,  80,  85,  90,  0");
  for (std::size_t i = 0; i < tavole.size(); ++i) {
    const tavola_indicatori& b = tavole[i];
    EXPECT_EQ(b.slot, 92 + static_cast<int>(i));
    if (i > 0) {
      EXPECT_GT(b.posizione, tavole[i - 1].posizione) << "boards in running order";
    }
    // Before the signal-repetition stretch only the left-hand set is given;
    // within it the right-hand set repeats the left-hand one.
    if (b.posizione < 60100) {
      // 60100 is where the stretch in slot 8 ("ripetizione segnali 4 codici, 60100, 90000")
      // begins.
      EXPECT_TRUE(t[b.slot].ends_with(",  ,  ,  ,  0")) << t[b.slot];
    } else {
      EXPECT_EQ(b.destra, b.sinistra) << t[b.slot];
    }
  }
}

TEST(CopioneLinea, CurveRowsRiseWithoutOverlapAndUseEveryClassOnBothSides) {
  const std::vector<std::string> t = righe_scritte(righe_linea());
  // Maps the side letter ('s' or 'd') to the class digits seen on that side.
  std::map<char, std::set<char>> classi;
  // lunghe counts curves 1250 long; fine_precedente is where the previous curve ends.
  int lunghe = 0, fine_precedente = 0;
  for (int s = primo_slot_curve; s <= ultimo_slot_curve; ++s) {
    const std::string& riga = t[s];
    SCOPED_TRACE("slot " + std::to_string(s) + ": " + riga);
    const std::string chiave = pezzi(riga).at(0);
    const std::vector<int> v = numeri(riga);
    ASSERT_EQ(v.size(), 2u);
    // A key is "curva", a side letter and a class digit, such as "curvad3".
    ASSERT_EQ(chiave.size(), 7u);
    EXPECT_EQ(chiave.substr(0, 5), "curva");
    EXPECT_TRUE(chiave[5] == 's' || chiave[5] == 'd');
    EXPECT_TRUE(chiave[6] >= '2' && chiave[6] <= '6');
    // Rebuilding the row from its parts also checks the spacing of two blanks after each comma.
    EXPECT_EQ(riga, chiave + ",  " + std::to_string(v[0]) + ",  " + std::to_string(v[1]));
    // A curve may begin exactly where the one before ends. For example, slot 60 (86900 + 100) ends
    // at 87000, where slot 61 starts.
    EXPECT_GE(v[0], s == primo_slot_curve ? 550 : fine_precedente) << "overlaps the curve before";
    EXPECT_LE(v[0], 87000);
    EXPECT_GE(v[1], 100);
    EXPECT_LE(v[1], 1250);
    lunghe += v[1] == 1250;
    classi[chiave[5]].insert(chiave[6]);
    fine_precedente = v[0] + v[1];
  }
  // The single 1250-long curve is the sparse "curvad3, 60700, 1250".
  EXPECT_EQ(lunghe, 1);
  const std::set<char> tutte = {'2', '3', '4', '5', '6'};
  EXPECT_EQ(classi['s'], tutte);
  EXPECT_EQ(classi['d'], tutte);
}

TEST(CopioneLinea, GradientRowsRiseOnTheCellGridWithinTheirRange) {
  const std::vector<std::string> t = righe_scritte(righe_linea());
  // precedente starts at -1 so a first row at 0 passes the rising check.
  int precedente = -1, minima = 0, massima = 0;
  for (int s = primo_slot_pendenze; s <= ultimo_slot_pendenze; ++s) {
    const std::string& riga = t[s];
    SCOPED_TRACE("slot " + std::to_string(s) + ": " + riga);
    const std::vector<int> v = numeri(riga);
    ASSERT_EQ(v.size(), 2u);
    // Gradient rows put three blanks before the value.
    EXPECT_EQ(riga, "pendenza,  " + std::to_string(v[0]) + ",   " + std::to_string(v[1]));
    EXPECT_GT(v[0], precedente);
    // Positions fall on the 50 m cell grid.
    EXPECT_EQ(v[0] % 50, 0);
    minima = std::min(minima, v[1]);
    massima = std::max(massima, v[1]);
    precedente = v[0];
  }
  // The extremes come from the rows, so a gradient of 15 or -15 must occur; the sparse row at
  // 18400 gives 15.
  EXPECT_EQ(minima, -15);
  EXPECT_EQ(massima, 15);
  // The descent that the last row ends.
  EXPECT_EQ(numeri(t[ultimo_slot_pendenze - 1]).at(1), -13);
}

// --------------------------------------------------------------- train script

constexpr int primo_slot_stazioni = 26, ultimo_slot_stazioni = 55;
// Signal rows fill slots 58 to 105, between [segnali] in 57 and [codici] in 106. Station rows fill
// 26 to 55, between [stazioni] in 25 and [rallentamenti] in 56.
constexpr int primo_slot_segnali = 58, ultimo_slot_segnali = 105;

// 108 texts are slots 0 to 107.
TEST(CopioneTreno, FixedRowsStandInTheirSlots) {
  const std::vector<std::string> t = righe_scritte(righe_treno());
  ASSERT_EQ(t.size(), 108u);
  const riga_fissa fisse[] = {
      {0, "[generale]"},
      {1, "numero vetture,    5"},
      {2, "percentuale massa frenata,    130"},
      {3, "sabbia,    300"},
      {4, "orologio,    6               37            45 "},
      {5, "[aderenze]"},
      {6, "aderenza,   0,    100"},
      {7, "aderenza,   15300,    81"},
      {8, "aderenza,   18300,    75"},
      {9, "aderenza,   19300,   100"},
      {10, "[vel_limite]"},
      {11, "velocita,       0,    80"},
      {12, "velocita,    1600,    85"},
      {13, "velocita,    5900,   105"},
      {14, "velocita,   10550,    90"},
      {15, "velocita,   24950,    95"},
      {16, "velocita,   34250,    75"},
      {17, "velocita,   34950,    95"},
      {18, "velocita,   39950,    90"},
      {19, "velocita,   42400,    75"},
      {20, "velocita,   44650,    95"},
      {21, "velocita,   50250,    90"},
      {22, "velocita,   62750,   105"},
      {23, "velocita,   65750,    95"},
      {24, "velocita,   67750,    85"},
      {25, "[stazioni]"},
      {56, "[rallentamenti]"},
      {57, "[segnali]"},
      {106, "[codici]"},
      {107, "[fine]"},
  };
  for (const riga_fissa& f : fisse) EXPECT_EQ(t[f.slot], f.testo) << "slot " << f.slot;
}

// colonne[0] holds column 1, so column n is at index n - 1.
struct stazione {
  std::vector<int> colonne;  // columns 1 to 16
  std::string nome;
};

// The name is taken after the last ", ", so a name with blanks such as "PORTA FERRATA" stays
// whole. The numbers are read from the text before it.
std::vector<stazione> stazioni() {
  const std::vector<std::string> t = righe_scritte(righe_treno());
  std::vector<stazione> elenco;
  for (int s = primo_slot_stazioni; s <= ultimo_slot_stazioni; ++s) {
    const std::string& riga = t[s];
    const std::size_t virgola = riga.rfind(", ");
    EXPECT_NE(virgola, std::string::npos) << riga;
    if (virgola == std::string::npos) continue;
    EXPECT_EQ(pezzi(riga).at(0), "stazione") << riga;
    stazione st{numeri(riga.substr(0, virgola)), riga.substr(virgola + 2)};
    EXPECT_EQ(st.colonne.size(), 16u) << riga;
    // Padding with -1 keeps later indexing up to colonne[15] in range even when a row held fewer
    // numbers and already failed.
    st.colonne.resize(16, -1);
    elenco.push_back(st);
  }
  return elenco;
}

// Columns 14, 15 and 16 are hours, minutes and seconds. FONTEBRUNA's 6, 39, 0 gives (6 * 60 + 39)
// * 60 = 23940.
int secondi(const stazione& st) {
  return (st.colonne[13] * 60 + st.colonne[14]) * 60 + st.colonne[15];
}

TEST(CopioneTreno, StationRowsKeepTheirCountsAndColumnsByType) {
  const std::vector<stazione> elenco = stazioni();
  ASSERT_EQ(elenco.size(), 30u);
  // Columns 7 to 12 for each type code, and how many stations have it.
  const std::map<int, std::pair<std::vector<int>, int>> per_tipo = {
      {8, {{1, 1, 0, 4, 1, 1}, 1}},  {12, {{1, 1, 0, 4, 1, 1}, 4}},  {22, {{0, 0, 0, 4, 1, 1}, 11}},
      {26, {{0, 0, 0, 0, 0, 0}, 3}}, {27, {{0, 0, 0, 0, 0, 0}, 10}}, {4, {{1, 1, 0, 2, 1, 1}, 1}},
  };
  std::map<int, int> conteggio;
  std::vector<int> lunghe;
  std::set<std::string> nomi;
  // Starting at -50 lets the first station at 0 pass the rising check.
  int precedente = -50;
  for (std::size_t i = 0; i < elenco.size(); ++i) {
    const std::vector<int>& c = elenco[i].colonne;
    SCOPED_TRACE(elenco[i].nome);
    EXPECT_GT(c[0], precedente);
    EXPECT_EQ(c[0] % 50, 0);
    precedente = c[0];
    auto tipo = per_tipo.find(c[1]);
    ASSERT_NE(tipo, per_tipo.end()) << "type " << c[1];
    ++conteggio[c[1]];
    // Indices 6 to 11 are columns 7 to 12, compared with the vector for the station's type.
    EXPECT_EQ(std::vector<int>(c.begin() + 6, c.begin() + 12), tipo->second.first);
    // Column 3 is 300 or 400. The stations with 400 are gathered to check that there are three of
    // them, including 83500 and 89000.
    EXPECT_TRUE(c[2] == 300 || c[2] == 400);
    if (c[2] == 400) lunghe.push_back(c[0]);
    // Column 4 is 1 only on the last station, and column 6 only at 83500.
    EXPECT_EQ(c[3], i + 1 == elenco.size() ? 1 : 0);
    EXPECT_EQ(c[4], 0);
    EXPECT_EQ(c[5], c[0] == 83500 ? 1 : 0);
    EXPECT_FALSE(elenco[i].nome.empty());
    // Names are upper-case letters and blanks, with no blank at the end.
    EXPECT_TRUE(std::all_of(elenco[i].nome.begin(), elenco[i].nome.end(),
                            [](char ch) { return (ch >= 'A' && ch <= 'Z') || ch == ' '; }));
    EXPECT_NE(elenco[i].nome.back(), ' ');
    nomi.insert(elenco[i].nome);
  }
  // The expected counts, 1 + 4 + 11 + 3 + 10 + 1, add up to the 30 stations.
  for (const auto& [tipo, atteso] : per_tipo) EXPECT_EQ(conteggio[tipo], atteso.second) << tipo;
  EXPECT_EQ(elenco.front().colonne[1], 8);
  EXPECT_EQ(elenco.back().colonne[1], 4);
  EXPECT_EQ(elenco.front().colonne[0], 0);
  EXPECT_EQ(elenco.back().colonne[0], 89000);
  EXPECT_EQ(std::vector<int>(elenco[1].colonne.begin(), elenco[1].colonne.begin() + 3),
            (std::vector<int>{1800, 12, 300}));
  EXPECT_EQ(lunghe.size(), 3u);
  EXPECT_NE(std::find(lunghe.begin(), lunghe.end(), 83500), lunghe.end());
  EXPECT_NE(std::find(lunghe.begin(), lunghe.end(), 89000), lunghe.end());
  // The set shrinks if any name repeats.
  EXPECT_EQ(nomi.size(), elenco.size()) << "station names repeat";
}

TEST(CopioneTreno, TimetableRunsForwardWithItsStops) {
  const std::vector<stazione> elenco = stazioni();
  ASSERT_EQ(elenco.size(), 30u);
  std::vector<const stazione*> con_orario;
  std::map<int, int> soste;
  for (const stazione& st : elenco) {
    SCOPED_TRACE(st.nome);
    // An hour of zero marks a station with no time, and then columns 13 to 16 must all be zero.
    if (st.colonne[13] == 0) {
      EXPECT_EQ(std::vector<int>(st.colonne.begin() + 12, st.colonne.end()),
                (std::vector<int>{0, 0, 0, 0}))
          << "a station without a time has no stop";
      continue;
    }
    con_orario.push_back(&st);
    // Counts the values of column 13 over the stations with a time. The expected 1 + 1 + 9 + 8
    // gives the 19 such stations.
    ++soste[st.colonne[12]];
    // Seconds are 0 or 30, and minutes stay below 60.
    EXPECT_TRUE(st.colonne[15] == 0 || st.colonne[15] == 30);
    EXPECT_LT(st.colonne[14], 60);
  }
  ASSERT_EQ(con_orario.size(), 19u);
  // Times strictly rise along the stations that have one.
  for (std::size_t i = 1; i < con_orario.size(); ++i)
    EXPECT_LT(secondi(*con_orario[i - 1]), secondi(*con_orario[i])) << con_orario[i]->nome;
  // The pointers lead into elenco, so comparing addresses shows that the first and last stations
  // both have times.
  EXPECT_EQ(con_orario.front(), &elenco.front());
  EXPECT_EQ(con_orario.back(), &elenco.back());
  // 6:39:00 and 8:15:00 in seconds.
  EXPECT_EQ(secondi(elenco.front()), (6 * 60 + 39) * 60);
  EXPECT_EQ(secondi(elenco.back()), (8 * 60 + 15) * 60);
  EXPECT_EQ(soste, (std::map<int, int>{{0, 1}, {1, 1}, {30, 9}, {60, 8}}));
  EXPECT_EQ(elenco.front().colonne[12], 1);
  EXPECT_EQ(elenco.back().colonne[12], 0);
}

// Each of these stations must carry all 16 columns exactly as listed.
TEST(CopioneTreno, NamedStationsCarryTheirFixedRows) {
  const stazione attese[] = {
      {{0, 8, 300, 0, 0, 0, 1, 1, 0, 4, 1, 1, 1, 6, 39, 0}, "FONTEBRUNA"},
      {{5500, 22, 300, 0, 0, 0, 0, 0, 0, 4, 1, 1, 0, 0, 0, 0}, "VALLEMORA"},
      {{34250, 22, 300, 0, 0, 0, 0, 0, 0, 4, 1, 1, 60, 7, 5, 0}, "PRATOSERENO"},
      {{66600, 27, 300, 0, 0, 0, 0, 0, 0, 0, 0, 0, 30, 7, 38, 30}, "SORBETO"},
      {{83500, 12, 400, 0, 0, 1, 1, 1, 0, 4, 1, 1, 60, 8, 7, 0}, "PORTA FERRATA"},
      {{89000, 4, 400, 1, 0, 0, 1, 1, 0, 2, 1, 1, 0, 8, 15, 0}, "ROCCAFELCE"},
  };
  const std::vector<stazione> elenco = stazioni();
  for (const stazione& attesa : attese) {
    auto st = std::find_if(elenco.begin(), elenco.end(),
                           [&](const stazione& s) { return s.nome == attesa.nome; });
    ASSERT_NE(st, elenco.end()) << attesa.nome;
    EXPECT_EQ(st->colonne, attesa.colonne) << attesa.nome;
  }
}

TEST(CopioneTreno, SignalRowsKeepTheirLayoutOrderAndValueSets) {
  const std::vector<std::string> t = righe_scritte(righe_treno());
  // Each of these nine rows must appear somewhere among the signal slots.
  const std::set<std::string> fisse_segnali = {
      "segnale,     850,   2, 4, 1,  0, 0,    0,  0,0,0, 0",
      "segnale,    3300,   1, 4, 1,  0, 0,    0,  0,0,0, 0",
      "segnale,   24000,   1, 4, 1,  1, 0,    0,  0,0,0, 0",
      "segnale,   38100,   2, 3, 1,  0, 0,    0,  0,0,0, 240",
      "segnale,   61250,   2, 4, 0,  0, 0,    0,  0,0,0, 0",
      "segnale,   66850,   2, 4, 1,  0, 0,    2,  2,1,0, 0",
      "segnale,   74000,   2, 4, 0,  0, 0,    2,  2,0,0, 0",
      "segnale,   81550,   1, 4, 1,  0, 0,    1,  2,1,0, 0",
      "segnale,   85400,   2, 4, 3,  0, 0,    0,  0,0,0, 0",
  };
  // The values each of the columns 2 to 11 takes over the whole table.
  const std::vector<std::set<int>> insiemi = {
      {1, 2}, {2, 3, 4, 5}, {0, 1, 3, 4}, {0, 1}, {0}, {0, 1, 2}, {0, 2}, {0, 1}, {0}, {0, 240}};
  // visti[c] gathers the values seen in column c + 2.
  std::vector<std::set<int>> visti(insiemi.size());
  // per_sx counts the values of column 2; con_dx counts the rows whose column 7 is not zero.
  std::map<int, int> per_sx;
  int con_dx = 0, trovati = 0, precedente = 0;
  for (int s = primo_slot_segnali; s <= ultimo_slot_segnali; ++s) {
    const std::string& riga = t[s];
    SCOPED_TRACE("slot " + std::to_string(s) + ": " + riga);
    EXPECT_EQ(pezzi(riga).at(0), "segnale");
    const std::vector<int> v = numeri(riga);
    ASSERT_EQ(v.size(), 11u);
    // Position is right-aligned in 8 characters, so 850 gives "segnale,     850". The rest keeps
    // the fixed blanks between the values.
    const std::string attesa =
        "segnale," + a_destra(v[0], 8) + ",   " + std::to_string(v[1]) + ", " +
        std::to_string(v[2]) + ", " + std::to_string(v[3]) + ",  " + std::to_string(v[4]) + ", " +
        std::to_string(v[5]) + ",    " + std::to_string(v[6]) + ",  " + std::to_string(v[7]) + "," +
        std::to_string(v[8]) + "," + std::to_string(v[9]) + ", " + std::to_string(v[10]);
    EXPECT_EQ(riga, attesa);
    // 500 m keep a signal's approach markers off the signal before it.
    if (s > primo_slot_segnali) {
      // Compared with the previous row's position, so positions must rise by at least 500.
      EXPECT_GE(v[0] - precedente, 500);
    }
    precedente = v[0];
    // v[0] is the position, so column c + 2 is v[c + 1].
    for (std::size_t c = 0; c < insiemi.size(); ++c) visti[c].insert(v[c + 1]);
    ++per_sx[v[1]];
    // v[6] is column 7.
    con_dx += v[6] != 0;
    // v[10] is column 11; the 240 in the row at 38100 sits on a row whose column 2 is 2.
    if (v[10] != 0) {
      EXPECT_EQ(v[1], 2) << "a time value is kept only on a main signal";
    }
    // Only a row that is one of the nine adds 1 here.
    trovati += fisse_segnali.count(riga);
  }
  // The first signal is at 850 and the last at 88400.
  EXPECT_EQ(numeri(t[primo_slot_segnali]).at(0), 850);
  EXPECT_EQ(numeri(t[ultimo_slot_segnali]).at(0), 88400);
  for (std::size_t c = 0; c < insiemi.size(); ++c)
    EXPECT_EQ(visti[c], insiemi[c]) << "column " << c + 2;
  // 10 rows of value 1 and 38 of value 2 make the 48 rows of slots 58 to 105.
  EXPECT_EQ(per_sx, (std::map<int, int>{{1, 10}, {2, 38}}));
  EXPECT_EQ(con_dx, 8);
  EXPECT_EQ(trovati, static_cast<int>(fisse_segnali.size()));
}

}  // namespace
}  // namespace compattatore
