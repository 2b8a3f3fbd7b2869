#pragma once
// The scenario store: the one in-memory model of the scenario, filled by the
// reader, completed and stamped, then copied to the data files.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/cella.h"
#include "store/profilo.h"
#include "store/voce.h"

namespace compattatore {

inline constexpr int massimo_montagne = 80;
inline constexpr std::int32_t lunghezza_massima = 1000000;
inline constexpr std::int32_t coda_percorso = 7000;  // metres of route kept after the line end
inline constexpr std::int32_t metri_per_cella = 50;

// For track length l: the last metre of the track plan and the last route
// cell. In 64 bits, so that a length read from a file, which may be any
// 32-bit value, gives them too.
inline constexpr std::int64_t fine_profilo_di(std::int64_t l) {
  return l + coda_percorso;
}
std::int64_t fine_percorso_di(std::int64_t l);

// Everything the store holds but the track plan: it can be copied whole,
// as the megabytes of a plan are not.
struct scenario_senza_profilo {
  std::string nome_linea;
  std::string numero_treno;
  std::int32_t con_profilo = 0;

  std::vector<cella> percorso;  // cells 0 to fine_percorso; empty until sized
  std::array<voce, numero_voci> voci{};

  std::array<std::int32_t, massimo_montagne + 1> inizio_montagna{};
  std::array<std::int32_t, massimo_montagne + 1> fine_montagna{};
  std::int32_t numero_montagne = 0;

  std::int32_t fine_profilo = 0;
  std::int32_t fine_percorso = 0;
  // The keyword field the reader has in hand; the stamp later keeps its
  // code text here too.
  std::string riga;
  std::int32_t codice_errore = 0;
  std::int32_t posizione_errore = 0;

  bool percorso_dimensionato() const { return !percorso.empty(); }
  bool cella_esiste(std::int64_t indice) const {
    return indice >= 0 && indice < static_cast<std::int64_t>(percorso.size());
  }
  // A cell that exists and can take a new object.
  bool cella_disponibile(std::int64_t indice) const {
    return cella_esiste(indice) && cella_libera(percorso[static_cast<std::size_t>(indice)]);
  }
  // Throws guasto_programma for an index outside 0 to fine_percorso.
  cella& cella_in(std::int64_t indice);
  const cella& cella_in(std::int64_t indice) const;

  // Every row back to zeros and empty text.
  void azzera_voci();
};

struct scenario : scenario_senza_profilo {
  profilo_tracciato profilo;

  // Sizes the route cells (and the track plan when con_profilo is not 0) for
  // track length l, discarding whatever they held.
  void dimensiona(std::int32_t l);
};

}  // namespace compattatore
