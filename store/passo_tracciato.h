#pragma once
// The step of the track plan: each metre is drawn from the two before it,
// straight on or turned by k radians per metre. The reader draws the plan
// with it and decompile tells which turn drew each metre by drawing it
// again, so both must compute it bit for bit alike: in double, in this
// order, with no multiply-add formed (-ffp-contract=off).

namespace compattatore {

struct punto_piano {
  double x, y;
};

// The metre after p1, whose own previous metre is p2.
inline punto_piano passo_dritto(const punto_piano& p2, const punto_piano& p1) {
  const double dx = p1.x - p2.x;
  const double dy = p1.y - p2.y;
  return {p1.x + dx, p1.y + dy};
}

// The same step turned by k: to the right for k above 0, to the left below.
inline punto_piano passo_curva(const punto_piano& p2, const punto_piano& p1, double k) {
  const double dx = p1.x - p2.x;
  const double dy = p1.y - p2.y;
  return {p1.x + dx + k * dy, p1.y + dy - k * dx};
}

}  // namespace compattatore
