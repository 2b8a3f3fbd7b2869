#include "report/curve_piano.h"

#include <cmath>

#include "reader/classi_curva.h"

namespace compattatore {
namespace {

// Coordinates of a long line reach a million metres, where a double still
// holds a turn to far better than this share of the smallest k.
constexpr double tolleranza_svolta = 0.01;

// A turn below half the smallest class's k matches no class: the nearest
// misses by half its k, against a tolerance of a hundredth. A cross product
// below an eighth of it times the step's square length gives such a turn
// however the division would round, so a straight metre, the most of a
// line, is told without dividing and with the same answer.
constexpr double prodotto_trascurabile = classi_curva[0].k / 8;

// The turn from step (dx, dy) to the next: a curve metre gives
// (dx + k dy, dy - k dx), whose cross product with the step is -k (dx² + dy²).
// +c for class c to the right, -c to the left, 0 for a straight metre.
int svolta(double dx, double dy, double nx, double ny) {
  const double lunghezza = dx * dx + dy * dy;
  if (lunghezza == 0) return 0;
  const double prodotto = dx * ny - dy * nx;
  if (std::abs(prodotto) < prodotto_trascurabile * lunghezza) return 0;
  const double k = -prodotto / lunghezza;
  for (int c = 1; c <= numero_classi_curva; ++c) {
    const double kc = classi_curva[c - 1].k;
    if (std::abs(std::abs(k) - kc) <= kc * tolleranza_svolta) return k > 0 ? c : -c;
  }
  return 0;
}

}  // namespace

std::vector<curva_piano> curve_piano(const profilo_tracciato& p, std::int32_t ultimo) {
  return curve_piano(punti_piano(p, ultimo), ultimo);
}

std::vector<curva_piano> curve_piano(const punti_piano& p, std::int32_t ultimo) {
  std::vector<curva_piano> curve;
  if (ultimo < 2) return curve;
  double x2 = p.x(0), y2 = p.y(0), x1 = p.x(1), y1 = p.y(1);
  int corrente = 0;
  std::int32_t inizio = 0;
  for (std::int32_t j = 2; j <= ultimo + 1; ++j) {
    int s = 0;
    double x = 0, y = 0;
    if (j <= ultimo) {
      x = p.x(j);
      y = p.y(j);
      s = svolta(x1 - x2, y1 - y2, x - x1, y - y1);
    }
    if (s != corrente) {
      if (corrente != 0)
        curve.push_back({corrente < 0, corrente < 0 ? -corrente : corrente, inizio - 1, j - 1});
      corrente = s;
      inizio = j;
    }
    x2 = x1;
    y2 = y1;
    x1 = x;
    y1 = y;
  }
  return curve;
}

const std::vector<curva_piano>& curve_ricordate::di(const punti_piano& p, std::int32_t ultimo) {
  if (!valide_ || ultimo != ultimo_) {
    curve_ = curve_piano(p, ultimo);
    ultimo_ = ultimo;
    valide_ = true;
  }
  return curve_;
}

}  // namespace compattatore
