#pragma once
// The decompiler: from what the three data files hold back to a line script
// and a train script that compile to the same files. It takes the store parts
// the decoders give and writes script text; it touches no file and does not
// compile anything itself: whoever calls it compiles the scripts again to
// prove them.
//
// A position that the files keep only as its 50-metre cell is written as the
// multiple of 50 that the reader maps to that cell: 50 x cell for gradients,
// speed limits, adhesion, abatements and mountain ends; 50 x (cell - 1) for
// boards, signs, signals and slowdowns.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "decompile/mancanza.h"
#include "store/cella.h"
#include "store/profilo.h"
#include "store/voce.h"

namespace compattatore {

// A scenario as its data files hold it, stamp included.
struct dati_decompilazione {
  std::string nome_linea;
  std::string numero_treno;
  std::vector<cella> percorso;
  std::array<voce, numero_voci> voci{};
  const profilo_tracciato* profilo = nullptr;  // none without a track-plan file
};

struct copioni_decompilati {
  std::string linea;  // the line script, CR LF lines
  std::string treno;  // the train script
  // What the files hold that no script row gives back, one sentence each;
  // the scripts carry them as comment rows too.
  std::vector<mancanza> mancanze;
};

copioni_decompilati decompila(const dati_decompilazione& dati);

}  // namespace compattatore
