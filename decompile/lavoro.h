#pragma once
// What the parts of the decompiler share: the files' store parts with the
// stamp taken off, the cells each part has explained, and what could not be
// recovered.

#include <cstdint>
#include <string>
#include <vector>

#include "decompile/decompila.h"
#include "decompile/righe_copione.h"
#include "reader/gestori_righe.h"
#include "reader/lingua.h"
#include "store/collocazione.h"

namespace compattatore {

struct lavoro_decompilazione {
  explicit lavoro_decompilazione(const dati_decompilazione& d);

  const dati_decompilazione& dati;
  std::vector<cella> celle;            // as the files hold them, less the stamp of cell 1
  std::array<voce, numero_voci> voci;  // less the stamp of row 85
  std::int32_t lunghezza = 0;          // L
  // Cells where a mountain with markers leaves its marker, for telling what
  // stood in a cell before an abatement point took it.
  std::vector<bool> segno_montagna;
  std::vector<mancanza> mancanze;
  // The last station ends the reading of the train script (status 10).
  bool stazione_finale = false;

  void manca(tipo_mancanza tipo, const std::string& cosa) { mancanze.push_back({tipo, cosa}); }
};

// The quotient of v by `unita` rounded down, so that v = q x unita + r with r
// from 0 to unita - 1 also for a negative v.
inline std::int64_t quoziente_basso(std::int64_t v, std::int64_t unita) {
  return v >= 0 ? v / unita : -((-v + unita - 1) / unita);
}

// A text as the reader gives it back from a text field: no comma, no line
// end, no blank at either end. The nearest such text otherwise, and a note.
std::string testo_copione(lavoro_decompilazione& l, const std::string& testo,
                          const std::string& di_chi);

// The sections of each script, in the order they are written.
sezione_copione sezione_generale(lavoro_decompilazione& l);
sezione_copione sezione_curve(lavoro_decompilazione& l);
sezione_copione sezione_pendenze(lavoro_decompilazione& l);
sezione_copione sezione_montagne(lavoro_decompilazione& l);
sezione_copione sezione_cartelli(lavoro_decompilazione& l);
sezione_copione sezione_indicazioni(lavoro_decompilazione& l);

sezione_copione sezione_generale_treno(lavoro_decompilazione& l);
sezione_copione sezione_aderenze(lavoro_decompilazione& l);
sezione_copione sezione_velocita(lavoro_decompilazione& l);
// Stations, and the signals whose markers a later station overwrites;
// then the slowdowns and abatements; then the other signals.
std::vector<sezione_copione> sezioni_oggetti_treno(lavoro_decompilazione& l);

}  // namespace compattatore
