// The page's numbers with fixed decimals: byte for byte what printf's "%.1f"
// and "%.3f" write, over a large seeded table and the values where a
// formatter of its own goes wrong first (ties, the .x5 that are not ties,
// negatives rounding to zero, -0, the edge of exact integers, the tiny and
// the huge).

#include "report/decimali.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace compattatore {
namespace {

std::string con_printf(double v, int cifre) {
  char b[400];
  std::snprintf(b, sizeof b, "%.*f", cifre, v);
  return b;
}

// Every mismatch counted, the first few told.
struct confronto {
  long casi = 0;
  long diversi = 0;
  std::string primi;

  void prova(double v) {
    for (int cifre = 0; cifre <= 3; ++cifre) {
      const std::string atteso = con_printf(v, cifre);
      const std::string dato = decimali(v, cifre);
      ++casi;
      if (dato == atteso) continue;
      if (++diversi <= 5) {
        char b[64];
        std::snprintf(b, sizeof b, "%a", v);
        primi += std::string(b) + " with " + std::to_string(cifre) + ": " + dato + " for " +
                 atteso + "\n";
      }
    }
  }
};

double da_bit(std::uint64_t bit) {
  double v;
  std::memcpy(&v, &bit, sizeof v);
  return v;
}

TEST(Decimali, TheEdgeValuesGiveWhatPrintfGives) {
  const double massimo_esatto = 9007199254740992.0;  // 2^53
  const std::vector<double> valori = {0.0,
                                      -0.0,
                                      0.25,
                                      0.75,
                                      -0.25,
                                      2.5,
                                      3.5,
                                      -2.5,
                                      0.05,
                                      0.15,
                                      0.35,
                                      0.45,
                                      1.05,
                                      1.25,
                                      0.0005,
                                      0.0015,
                                      0.0625,
                                      -0.0625,
                                      0.1875,
                                      1e-3,
                                      5e-4,
                                      -5e-4,
                                      0.04,
                                      -0.04,
                                      -0.049999,
                                      -0.05,
                                      -0.0004,
                                      99.95,
                                      999.95,
                                      9999.9995,
                                      1000000.05,
                                      -1000000.05,
                                      12345.6785,
                                      massimo_esatto / 1000,
                                      massimo_esatto / 10,
                                      massimo_esatto - 1,
                                      massimo_esatto,
                                      -massimo_esatto,
                                      massimo_esatto + 2,
                                      1e22,
                                      -1e300,
                                      std::numeric_limits<double>::max(),
                                      std::numeric_limits<double>::min(),
                                      std::numeric_limits<double>::denorm_min(),
                                      -std::numeric_limits<double>::denorm_min(),
                                      std::numeric_limits<double>::infinity(),
                                      -std::numeric_limits<double>::infinity(),
                                      std::numeric_limits<double>::quiet_NaN()};
  confronto c;
  for (double v : valori)
    for (double w : {v, std::nextafter(v, 0.0), std::nextafter(v, v < 0 ? -INFINITY : INFINITY)})
      c.prova(w);
  EXPECT_EQ(c.diversi, 0) << c.primi;
  EXPECT_EQ(decimali(0.25, 1), "0.2");
  EXPECT_EQ(decimali(0.75, 1), "0.8");
  EXPECT_EQ(decimali(-0.04, 1), "-0.0");
  EXPECT_EQ(decimali(-0.0, 3), "-0.000");
  EXPECT_EQ(decimali(0.0625, 3), "0.062");
}

// Every tie a double can hold with up to three decimals is a multiple of
// 2^-4 or coarser: each of them and both its neighbours, far out along the
// axis.
TEST(Decimali, EveryTieAndItsNeighboursRoundAsPrintfDoes) {
  confronto c;
  for (std::int64_t k = -60000; k <= 60000; ++k)
    for (int passo : {4, 1, -3}) {
      const double v = std::ldexp(static_cast<double>(k), -passo);
      c.prova(v);
      c.prova(std::nextafter(v, INFINITY));
      c.prova(std::nextafter(v, -INFINITY));
    }
  EXPECT_EQ(c.diversi, 0) << c.primi;
}

// A seeded table: coordinates of a drawing and kilometres of a long line,
// decimal fractions (their doubles lie just beside the halves), and raw
// bit patterns over the whole range.
TEST(Decimali, ASeededTableOfMillionsGivesWhatPrintfGives) {
  std::mt19937_64 caso(20261213);
  std::uniform_real_distribution<double> coordinata(-40000.0, 40000.0);
  std::uniform_int_distribution<std::int64_t> millesimi(-2000000000, 2000000000);
  std::uniform_int_distribution<int> scala(-30, 60);
  confronto c;
  for (int i = 0; i < 200000; ++i) {
    c.prova(coordinata(caso));
    c.prova(static_cast<double>(millesimi(caso)) / 1000.0);
    c.prova((static_cast<double>(millesimi(caso)) + 0.5) / 10.0);
    c.prova(std::ldexp(static_cast<double>(millesimi(caso)), scala(caso)));
    // Most of them far out of the drawing's range, left to printf: fewer.
    if (i % 8 == 0) c.prova(da_bit(caso()));
  }
  EXPECT_EQ(c.diversi, 0) << c.primi;
}

TEST(Decimali, AppendsAfterWhatTheTextHolds) {
  std::string t = "M";
  aggiungi_decimali(t, 86.04, 1);
  t += ' ';
  aggiungi_decimali(t, -3.25, 1);
  EXPECT_EQ(t, "M86.0 -3.2");
}

}  // namespace
}  // namespace compattatore
