/*
 * Generates a random line script and train script from one seed, each meant to be accepted by the
 * reader. genera_scenario seeds a generatore, draws the line length l and the last cell m, then
 * calls the section writers in a fixed order, each appending CR LF rows to linea or treno. Cells
 * are 50 m wide: an object at position p counts in cell arrotonda(p / 50 + offset). The writers
 * share prese and fermate, so signs, signals, slowdowns and abatements avoid cells already held
 * and station stop cells. Train object rows collect in oggetti and are written last, under
 * [stazioni].
 */
#include "tests/scenari_casuali.h"

#include <algorithm>
#include <random>
#include <set>
#include <vector>

#include "store/arrotonda.h"
#include "store/scenario.h"

namespace compattatore {
namespace {

// Holds the random engine and the state shared by the section writers; it is filled in and driven
// by genera_scenario.
struct generatore {
  std::mt19937_64 caso;
  // The line length in metres, drawn by genera_scenario before any section is written.
  std::int32_t l = 0;
  std::int64_t m = 0;            // last cell
  std::set<std::int64_t> prese;  // cells an object of the line or the train holds
  // Stop cells of stations with a type below 25; no later object may land on one.
  std::set<std::int64_t> fermate;
  std::string linea, treno;
  std::vector<std::string> oggetti;  // train rows that claim cells, in running order

  // Both ends are inclusive. A range with a >= b returns a without drawing: tra(5, 3) gives 5.
  std::int64_t tra(std::int64_t a, std::int64_t b) {
    return a >= b ? a : std::uniform_int_distribution<std::int64_t>(a, b)(caso);
  }
  // True with probability 1/n; uno_su(1) is always true.
  bool uno_su(int n) { return tra(1, n) == 1; }

  // A position whose object (cell p / 50 + scarto) stands in a free cell.
  std::optional<std::int64_t> posizione_libera(double scarto, std::int64_t margine) {
    // Up to 20 random tries. Callers skip the object when none lands free, so the counts they draw
    // are upper bounds.
    for (int prova = 0; prova < 20; ++prova) {
      // The margin keeps p at least margine metres below 50 * m, the start of the last cell.
      const std::int64_t p = tra(0, 50 * m - margine);
      // With p = 1250 and scarto 1.0 the object counts in cell 25 + 1 = 26, which must lie within
      // 0..m and be neither held nor a stop cell.
      const std::int64_t c = arrotonda(p / 50.0 + scarto);
      if (c >= 0 && c <= m && !prese.count(c) && !fermate.count(c)) return p;
    }
    return std::nullopt;
  }

  std::string testo() {
    // The parts mix plain names, accented letters, a hyphen, an apostrophe and a digit, so that
    // text columns are exercised beyond plain letters.
    static const char* const parti[] = {"MONTE", "VALLE", "PONTE",    "SAN",      "ROCCA", "BORGO",
                                        "Città", "Perù",  "RIO-ALTO", "L'AQUILA", "8"};
    std::string t;
    // One to three parts, joined by single spaces.
    for (int n = static_cast<int>(tra(1, 3)); n > 0; --n)
      t += (t.empty() ? "" : " ") + std::string(parti[tra(0, 10)]);
    // Texts are held in Windows-1252: "à" and "ù" as their bytes.
    for (std::size_t i; (i = t.find("\xC3\xA0")) != std::string::npos;) t.replace(i, 2, "\xE0");
    for (std::size_t i; (i = t.find("\xC3\xB9")) != std::string::npos;) t.replace(i, 2, "\xF9");
    return t;
  }

  // Every row ends in CR LF, the line end of these scripts.
  void riga(std::string& copione, const std::string& r) { copione += r + "\r\n"; }

  void generale() {
    riga(linea, "[generale]");
    riga(linea, "lunghezza percorso,  " + std::to_string(l));
    const char* nomi[] = {"uno", "due", "tre"};
    // Each of the three chainage rows appears with probability 2/3, with its position on a cell
    // boundary.
    for (const char* n : nomi)
      if (!uno_su(3))
        riga(linea, std::string("progressiva chilometrica ") + n + ",  " +
                        std::to_string(50 * tra(0, m)) + ",  " + std::to_string(50 * tra(0, 4000)) +
                        ",  " + std::to_string(tra(0, 1)));
    riga(linea, "sfondo uno,  " + std::to_string(tra(-5, 40000)));
    riga(linea, "sfondo due,  " + std::to_string(tra(0, 9)));
    riga(linea, "sfondo tre,  " + std::to_string(tra(0, 9000)));
    // The repetition starts on a cell boundary; one time in four its end is written as 0,
    // otherwise it lies at or after the start.
    const std::int64_t inizio = 50 * tra(0, m);
    riga(linea, std::string(uno_su(2) ? "ripetizione segnali 4 codici" : "ripetizione segnali 9") +
                    ",  " + std::to_string(inizio) + ",  " +
                    std::to_string(uno_su(4) ? 0 : inizio + 50 * tra(0, 400)));
  }

  // Curves in order, now and then back to back; some reach the plan's end.
  void curve() {
    riga(linea, "[curve]");
    std::int64_t p = tra(0, 2000);
    // A curve may not draw metre 1000000 itself.
    const std::int64_t ultimo = std::min<std::int64_t>(std::int64_t{l} + 7000, 999999);
    // Curves are placed only while the next one can start at least 200 m below 50 * m and below
    // ultimo.
    while (p + 100 <= 50 * m - 100 && p < ultimo) {
      // The length is capped so that a curve never runs past ultimo.
      const std::int64_t lunghezza = std::min(tra(1, 1500), ultimo - p);
      riga(linea, std::string("curva") + (uno_su(2) ? "s" : "d") + std::to_string(tra(1, 6)) +
                      ",  " + std::to_string(p) + ",  " + std::to_string(lunghezza));
      // One time in three the next curve starts where this one ends, back to back; otherwise after
      // a gap of 1 to 3000 m.
      p += lunghezza + (uno_su(3) ? 0 : tra(1, 3000));
    }
  }

  // Rows of a stretch value in increasing position, now and then two in a cell.
  template <typename Valore>
  void stretti(std::string& copione, const char* parola, std::int64_t passo, Valore valore) {
    std::int64_t p = 0;
    while (p + 100 <= 50 * m) {
      riga(copione,
           std::string(parola) + ",  " + std::to_string(p) + ",  " + std::to_string(valore()));
      // One time in eight the step is 0 to 30 m, so two rows can fall in one cell or at the same
      // position.
      p += uno_su(8) ? tra(0, 30) : tra(1, passo);
    }
  }

  // Mountains of every type the reader takes, wrapped values and markers
  // included; now and then touching, overlapping the one before, covering
  // no cell, or running up to the route's last cell.
  std::int64_t tipo_montagna() {
    // Two of the five draws take the default case; each of the others takes its own range of
    // values.
    switch (tra(0, 4)) {
      case 0:
        return tra(0, 255);
      case 1:
        return tra(256, 600);
      case 2:
        return tra(-600, -1);
      default:
        return tra(1, 10) + (uno_su(2) ? 10 : 0);
    }
  }

  void montagne() {
    riga(linea, "[montagne]");
    // The end of the last cell, in metres: with m = 2000 it is 100050.
    const std::int64_t fine_celle = 50 * (m + 1);
    std::int64_t p = tra(0, 3000);
    for (int n = 0; n < 80 && p + 100 <= 50 * m; ++n) {
      // One time in ten the end lies at or before the start, so the mountain covers no cell;
      // otherwise it is capped at fine_celle.
      std::int64_t fine = uno_su(10) ? p - tra(0, 300) : std::min(p + tra(50, 4000), fine_celle);
      // An extra one time in ten the mountain runs to the end of the last cell, whatever end was
      // drawn.
      if (uno_su(10)) fine = fine_celle;
      riga(linea, "montagna,  " + std::to_string(p) + ",  " + std::to_string(fine) + ",  " +
                      std::to_string(tipo_montagna()));
      const std::int64_t dopo = std::max(p, fine);
      // The next start touches this one's end (probability 1/3), overlaps back up to 3000 m but
      // never below 0 (1/6), or leaves a gap of 151 to 8000 m (1/2).
      p = uno_su(3)   ? dopo + tra(0, 150)
          : uno_su(4) ? std::max<std::int64_t>(0, dopo - tra(0, 3000))
                      : dopo + tra(151, 8000);
    }
  }

  void cartelli() {
    riga(linea, "[cartelli]");
    for (int n = static_cast<int>(tra(0, 12)); n > 0; --n) {
      const auto p = posizione_libera(1.0, 100);
      if (!p) continue;
      // The marker's cell is held, so later objects avoid it.
      prese.insert(arrotonda(*p / 50.0 + 1));
      const bool destra = uno_su(2);
      auto v = [&] { return std::to_string(tra(0, 300)); };
      // Right-side columns are filled only when destra is drawn; otherwise they are written empty.
      auto d = [&] { return destra ? std::to_string(tra(0, 200)) : std::string(""); };
      riga(linea, "indicatori_vmax,  " + std::to_string(*p) + ",  " + v() + ",  " + v() + ",  " +
                      v() + ",  " + std::to_string(tra(0, 9)) + ",  " + d() + ",  " + d() + ",  " +
                      d() + ",  " + std::to_string(tra(0, 9)));
    }
  }

  // Signs take item rows from 80 down, so their count bounds the stations.
  void cartelli_indicatori(int quanti) {
    riga(linea, "[indicazioni]");
    while (quanti > 0) {
      const auto p = posizione_libera(1.0, 100);
      // A failed draw does not lower quanti, so only a sign actually placed counts towards the
      // number asked for.
      if (!p) continue;
      prese.insert(arrotonda(*p / 50.0 + 1));
      riga(linea, "cartello indicatore,  " + std::to_string(*p) + ",  " + testo());
      --quanti;
    }
  }

  // Stations in running order; up to the row just below the sign rows.
  void stazioni(int cartelli) {
    // One time in ten as many as 78 - cartelli stations are asked for, reaching the row just below
    // the signs; otherwise 0 to 20.
    const int massimo = uno_su(10) ? 78 - cartelli : static_cast<int>(tra(0, 20));
    // Far below zero, so that the first station's lower bound comes from the std::max that
    // follows.
    std::int64_t fine_precedente = -100000;
    for (int k = 1; k <= massimo; ++k) {
      // Nine fixed types, plus one drawn from 0 to 255 in the last slot.
      const std::int64_t tipi[] = {4, 5, 6, 7, 8, 12, 22, 26, 27, tra(0, 255)};
      const std::int64_t tipo = tipi[tra(0, 9)];
      const std::int64_t lunghezza = 100 * tra(1, 8);
      // Types 5 to 8 need their whole length before p; the others need half of it.
      const std::int64_t meta = tipo >= 5 && tipo <= 8 ? lunghezza : lunghezza / 2;
      // For the first station with meta 200, (-100000 + 550) / 50 truncates to -1989, so p is
      // negative. With lunghezza 400 the std::max below raises p to 50 * (650 / 50) = 650.
      std::int64_t p = 50 * ((fine_precedente + 350 + meta) / 50 + tra(1, 60));
      p = std::max<std::int64_t>(p, 50 * ((lunghezza + 250) / 50));
      const std::int64_t estensione = uno_su(4) ? tra(1, 3) : 0;
      std::int64_t fine = tipo == 5 || tipo == 6   ? p + 150
                          : tipo == 7 || tipo == 8 ? p + lunghezza
                                                   : p + lunghezza / 2 + (estensione ? 50 : 0);
      // The first station that would run past the route stops the loop, so every station written
      // keeps its running order.
      if ((p + 800) / 50.0 > m || arrotonda(fine / 50.0 - 1) > m) break;
      // Only stations with a type below 25 reserve their stop cell, the cell before the one fine
      // falls in.
      if (tipo < 25) fermate.insert(arrotonda(fine / 50.0 - 1));
      fine_precedente = fine;
      // One draw in seconds, later split into hours, minutes and seconds, so the time is always
      // valid.
      const std::int64_t secondi = tra(0, 86399);
      oggetti.push_back("stazione,  " + std::to_string(p) + ",  " + std::to_string(tipo) + ",  " +
                        std::to_string(lunghezza) + ",  " + std::to_string(tra(0, 1)) + ",  " +
                        std::to_string(tra(0, 1)) + ",  " + std::to_string(estensione) + ",  " +
                        std::to_string(tra(-2, 5)) + ",  " + std::to_string(tra(0, 1)) + ",  " +
                        std::to_string(tra(0, 3)) + ",  " + std::to_string(tra(0, 4)) + ",  " +
                        std::to_string(tra(0, 1)) + ",  " + std::to_string(tra(0, 1)) + ",  " +
                        std::to_string(tra(0, 255)) + ",  " + std::to_string(secondi / 3600) +
                        ",  " + std::to_string(secondi / 60 % 60) + ",  " +
                        std::to_string(secondi % 60) + ",  " + testo());
    }
  }

  // Signals, slowdowns and abatements mixed in among the stations: the
  // approach markers of stations and signals overwrite one another.
  void altri_oggetti() {
    // Each row is kept with its position, but only the text is used once the rows are shuffled.
    std::vector<std::pair<std::int64_t, std::string>> righe;
    for (int n = static_cast<int>(tra(0, 40)); n > 0; --n) {
      const auto p = posizione_libera(1.0, 100);
      if (!p) continue;
      prese.insert(arrotonda(*p / 50.0 + 1));
      std::string r = "segnale,  " + std::to_string(*p);
      // The upper bound drawn for each of the nine columns after the position.
      for (int c : {2, 9, 9, 9, 3, 2, 9, 9, 9}) r += ",  " + std::to_string(tra(0, c));
      righe.emplace_back(*p, r + ",  " + std::to_string(uno_su(3) ? tra(0, 300) : 0));
    }
    // Each call may add no row at all when its cells are not free.
    for (int n = static_cast<int>(tra(0, 4)); n > 0; --n) rallentamento(righe);
    for (int n = static_cast<int>(tra(0, 6)); n > 0; --n) {
      // An abatement counts in the cell of p / 50 itself, with no offset.
      const auto p = posizione_libera(0.0, 100);
      if (!p) continue;
      prese.insert(arrotonda(*p / 50.0));
      // Edge values (0, a negative value, a large one) sit beside one ordinary value drawn from 1
      // to 400.
      const std::int64_t valori[] = {0, -3, 180, tra(1, 400), 70000};
      righe.emplace_back(
          *p, "abbattimento,  " + std::to_string(*p) + ",  " + std::to_string(valori[tra(0, 4)]));
    }
    std::shuffle(righe.begin(), righe.end(), caso);
    // The stations keep their order; the other rows go anywhere among them.
    for (auto& [p, r] : righe)
      oggetti.insert(oggetti.begin() + tra(0, static_cast<std::int64_t>(oggetti.size())), r);
  }

  void rallentamento(std::vector<std::pair<std::int64_t, std::string>>& righe) {
    const std::int64_t x = tra(0, 50 * m - 100);
    // One time in five the length is 0 to 40 m, short enough for start and end to share a cell.
    const std::int64_t l_r = uno_su(5) ? tra(0, 40) : tra(50, 3000);
    // The warning row is possible only past 1500 m, and half of those slowdowns also get markers.
    const bool con_avviso = x > 1500, marcatori = con_avviso && uno_su(2);
    std::vector<std::int64_t> celle{arrotonda(x / 50.0 + 1), arrotonda((x + l_r) / 50.0 + 1)};
    // The completion's guards ahead of a start in cells 8 to 23 may fall in
    // cell 1, which the stamp needs: the run would end in its fatal notice.
    if (celle[0] >= 8 && celle[0] <= 23) return;
    // The warning's cell, 1200 m ahead of the start.
    if (con_avviso) celle.push_back(arrotonda((x - 1200) / 50.0 + 1));
    const std::int64_t t = arrotonda((x - 1200) / 50.0);
    // Four marker cells, counting down from t.
    if (marcatori)
      for (int i = 0; i <= 3; ++i) celle.push_back(t - i);
    std::set<std::int64_t> diverse(celle.begin(), celle.end());
    // Only the start and end cells may coincide. With cells {10, 10, 30} there are 2 distinct
    // values against 3 - 1, so the slowdown is kept.
    if (diverse.size() != celle.size() - (celle[0] == celle[1] ? 1 : 0)) return;
    for (std::int64_t c : celle)
      if (c < 0 || c > m || prese.count(c) || fermate.count(c)) return;
    prese.insert(celle.begin(), celle.end());
    // d_v is 0 half the time, 65536 one time in eight, otherwise 1 to 200.
    const std::int64_t d_v = uno_su(2) ? 0 : uno_su(4) ? 65536 : tra(1, 200);
    righe.emplace_back(x, "rallentamento,  " + std::to_string(x) + ",  " +
                              std::to_string(tra(5, 160)) + ",  " + std::to_string(l_r) + ",  " +
                              std::to_string(tra(0, 1)) + ",  " + std::to_string(marcatori) +
                              ",  " + std::to_string(d_v));
  }
};

}  // namespace

scenario_casuale genera_scenario(std::uint64_t seme, std::int32_t da, std::int32_t a) {
  // Cell 1 carries the stamp: no object goes near it.
  generatore g{std::mt19937_64(seme), 0, 0, {0, 1, 2, 3}, {}, "", "", {}};
  // With l = 93000 the plan runs 7000 m further, so m = 100000 / 50 = 2000.
  g.l = static_cast<std::int32_t>(g.tra(da, a));
  g.m = arrotonda((g.l + 7000) / 50.0);
  g.generale();
  g.curve();
  g.riga(g.linea, "[pendenze]");
  g.stretti(g.linea, "pendenza", 4000, [&] { return g.tra(-100, 155); });
  // Stations first: their stop points replace whatever a cell holds, so
  // nothing else is placed there.
  const int cartelli = static_cast<int>(g.tra(0, 3));
  g.stazioni(cartelli);
  g.montagne();
  g.cartelli();
  g.cartelli_indicatori(cartelli);
  g.riga(g.linea, "[fine]");

  g.riga(g.treno, "[generale]");
  g.riga(g.treno, "numero vetture,  " + std::to_string(g.tra(0, 20)));
  g.riga(g.treno, "percentuale massa frenata,  " + std::to_string(g.tra(0, 200)));
  g.riga(g.treno, "sabbia,  " + std::to_string(g.tra(0, 1000)));
  g.riga(g.treno, "orologio,  " + std::to_string(g.tra(0, 23)) + "  " +
                      std::to_string(g.tra(0, 59)) + "  " + std::to_string(g.tra(0, 59)));
  g.riga(g.treno, "[aderenze]");
  g.stretti(g.treno, "aderenza", 6000, [&] { return g.tra(0, 400); });
  g.riga(g.treno, "[vel_limite]");
  g.stretti(g.treno, "velocita", 6000, [&] { return g.tra(0, 1275); });
  // Signals, slowdowns and abatements are drawn once the line's objects hold their cells, and are
  // mixed into oggetti among the stations.
  g.altri_oggetti();
  g.riga(g.treno, "[stazioni]");
  // Every object row, stations included, is written under [stazioni] in the order oggetti holds.
  for (const std::string& r : g.oggetti) g.riga(g.treno, r);
  g.riga(g.treno, "[fine]");
  return {g.linea, g.treno, g.l};
}

}  // namespace compattatore
