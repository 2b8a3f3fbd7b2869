#pragma once
// The curves of the track plan, told back as their rows gave them: each
// metre of a curve turns the track's step by the k of its class, to one
// side, and a straight metre repeats the step. Measuring the turn of every
// metre finds the runs of one class and side.

#include <cstdint>
#include <vector>

#include "report/punti_piano.h"
#include "store/profilo.h"

namespace compattatore {

struct curva_piano {
  bool sinistra;
  int classe;  // the class digit, 1 to 6
  // The row's position and where its curve ends: metres da + 1 to a turn.
  std::int32_t da;
  std::int32_t a;
};

// The curves among metres 2 to `ultimo`, which must hold points. A metre
// that turns by no class's k counts as straight.
std::vector<curva_piano> curve_piano(const profilo_tracciato& p, std::int32_t ultimo);
// The same from the points the drawing already reads the plan through.
std::vector<curva_piano> curve_piano(const punti_piano& p, std::int32_t ultimo);

// The curves of a plan kept for the next drawing of the same plan: measuring
// every metre's turn is most of a long line's drawing, and a page that
// redraws at every keystroke in the train script draws one plan again and
// again. Whoever keeps it says when the plan may have changed.
class curve_ricordate {
 public:
  const std::vector<curva_piano>& di(const punti_piano& p, std::int32_t ultimo);
  void dimentica() { valide_ = false; }

 private:
  bool valide_ = false;
  std::int32_t ultimo_ = 0;
  std::vector<curva_piano> curve_;
};

}  // namespace compattatore
