#pragma once
// What authors get wrong without noticing: rows the reader passes over or
// reads otherwise than they look, told as warnings at the field at fault.
// They never change what is read or written. Each script is looked at line
// by line against the description of its language.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "reader/memorizza_dati.h"
#include "reader/segnalazione.h"

namespace compattatore {

// A row that ends before its last column: the reader takes the missing
// columns from the lines after it, up to line `fino_a_riga`, so that a
// fault it then finds there is this row's.
struct riga_corta {
  std::string file;
  int riga = 0;
  int fino_a_riga = 0;
};

// The track-length row the reader takes (the last one of the general
// section) and its value: a route too short for the rows is its fault.
struct lunghezza_percorso_letta {
  std::string file;
  int riga = 0;
  int colonna = 0;
  std::int64_t metri = 0;
};

struct analisi_copioni {
  // The scripts given the wrong way round: told alone, since every other
  // slip and refusal would only follow from it.
  std::optional<segnalazione> scambio;
  std::vector<segnalazione> avvisi;
  std::vector<riga_corta> corte;
  std::optional<lunghezza_percorso_letta> lunghezza_percorso;
};

// Scripts that do not exist have nothing to warn of.
analisi_copioni analizza_copioni(const copione& linea, const copione& treno);

// The warnings alone.
std::vector<segnalazione> avvisi_copioni(const copione& linea, const copione& treno);

}  // namespace compattatore
