// The plan's points as the drawing reads them: the value of every metre is
// the plan's own, bit for bit, whether one run of doubles lets it come
// straight from the bytes or the plan mixes types, gaps and a shorter run.

#include "report/punti_piano.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>

#include "report/curve_piano.h"

namespace compattatore {
namespace {

std::uint64_t bit(double v) {
  std::uint64_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

// Every metre 0 to ultimo, and the metres just outside, read both ways.
void stessi_valori(const profilo_tracciato& p, std::int32_t ultimo) {
  const punti_piano punti(p, ultimo);
  for (std::int32_t m = 0; m <= ultimo; ++m) {
    ASSERT_EQ(bit(punti.x(m)), bit(p.x(m))) << "x of metre " << m;
    ASSERT_EQ(bit(punti.y(m)), bit(p.y(m))) << "y of metre " << m;
  }
  if (ultimo + 1 < p.metri()) {
    EXPECT_EQ(bit(punti.x(ultimo + 1)), bit(p.x(ultimo + 1)));
    EXPECT_EQ(bit(punti.y(ultimo + 1)), bit(p.y(ultimo + 1)));
  }
  EXPECT_ANY_THROW(punti.x(p.metri()));
  EXPECT_ANY_THROW(punti.y(-1));
}

// A drawn plan as curve rows draw it: straight to metre 200, a class 3
// curve to 1000, straight to 1500, then a class 2 curve the other way; -0.0
// and values with every bit of the mantissa in use among them.
profilo_tracciato disegnato(std::int32_t ultimo) {
  profilo_tracciato p;
  p.crea(ultimo);
  double dx = 1, dy = 0, x = -0.0, y = 0.1;
  std::int32_t metro = 0;
  p.disegna(0, ultimo, [&] {
    const std::pair<double, double> punto{x, y};
    const double k = metro > 200 && metro <= 1000 ? 0.0004 : metro > 1500 ? -0.0002 : 0.0;
    const double nx = dx + k * dy, ny = dy - k * dx;
    dx = nx;
    dy = ny;
    x += dx;
    y += dy;
    ++metro;
    return punto;
  });
  return p;
}

TEST(PuntiPiano, ADrawnPlanGivesThePlansOwnValues) {
  const profilo_tracciato p = disegnato(5000);
  stessi_valori(p, 5000);
  stessi_valori(p, 4000);  // the drawing stops before the plan's end
  stessi_valori(p, 0);
}

TEST(PuntiPiano, APlanOfMixedRunsAndGapsGivesThePlansOwnValues) {
  const std::function<void(profilo_tracciato&)> piani[] = {
      // An integer at metre 0, doubles after it.
      [](profilo_tracciato& p) {
        p.imposta_intero(0, coordinata_x, -7);
        for (std::int32_t m = 1; m <= 300; ++m) p.imposta_doppio(m, coordinata_x, m * 0.3);
        for (std::int32_t m = 0; m <= 300; ++m) p.imposta_doppio(m, coordinata_y, -m / 7.0);
      },
      // A gap in y: its metres read as empty.
      [](profilo_tracciato& p) {
        for (std::int32_t m = 0; m <= 300; ++m) p.imposta_doppio(m, coordinata_x, m * 1.5);
        for (std::int32_t m = 0; m <= 300; ++m)
          if (m < 100 || m > 120) p.imposta_doppio(m, coordinata_y, std::sqrt(m));
      },
      // The run of doubles ends before the last metre drawn.
      [](profilo_tracciato& p) {
        for (std::int32_t m = 0; m <= 250; ++m) {
          p.imposta_doppio(m, coordinata_x, m + 0.25);
          p.imposta_doppio(m, coordinata_y, m - 0.25);
        }
      },
  };
  for (const auto& riempi : piani) {
    profilo_tracciato p;
    p.crea(300);
    riempi(p);
    stessi_valori(p, 300);
  }
}

// The curves of a drawn plan, found through the points as through the plan:
// each class and side where it was drawn, none in the straights between, a
// curve running to the plan's end closed there.
TEST(PuntiPiano, TheCurvesOfADrawnPlanAreFoundWhereTheyWereDrawn) {
  const profilo_tracciato p = disegnato(3000);
  struct attesa {
    bool sinistra;
    int classe;
    std::int32_t da, a;
  };
  const attesa attese[] = {{false, 3, 201, 1001}, {true, 2, 1501, 3000}};
  for (const auto& curve : {curve_piano(p, 3000), curve_piano(punti_piano(p, 3000), 3000)}) {
    ASSERT_EQ(curve.size(), std::size(attese));
    for (std::size_t i = 0; i < curve.size(); ++i) {
      EXPECT_EQ(curve[i].sinistra, attese[i].sinistra) << i;
      EXPECT_EQ(curve[i].classe, attese[i].classe) << i;
      EXPECT_EQ(curve[i].da, attese[i].da) << i;
      EXPECT_EQ(curve[i].a, attese[i].a) << i;
    }
  }
}

}  // namespace
}  // namespace compattatore
