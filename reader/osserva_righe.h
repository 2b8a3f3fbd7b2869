#pragma once
// Who is told of each row the reader hands to a row kind, with the place of
// its keyword field: the tests that hold every tool's view of a script's
// rows to the reader's own listen here. Nobody is told unless one listens,
// and then only on the thread that listens, for as long as it does.

#include <functional>

#include "reader/lettore_campi.h"

namespace compattatore {

struct tipo_riga;

using ascolto_righe = std::function<void(const tipo_riga&, const luogo_campo&)>;

class osserva_righe {
 public:
  explicit osserva_righe(ascolto_righe ascolto);
  ~osserva_righe();
  osserva_righe(const osserva_righe&) = delete;
  osserva_righe& operator=(const osserva_righe&) = delete;

 private:
  ascolto_righe ascolto_;
  const ascolto_righe* prima_;
};

// Tells whoever listens on this thread that a row of `tipo` is read at `parola`.
void nota_riga(const tipo_riga& tipo, const luogo_campo& parola);

}  // namespace compattatore
