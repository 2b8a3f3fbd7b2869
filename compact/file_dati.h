#pragma once
// The data files the simulator loads, encoded field by field in little
// endian: the track plan, the item table and the route cells. Each encoder
// hands its file over in large pieces as it encodes, so that the track plan
// of a long line (20 MB) never has to be held whole a second time.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "compact/disposizione_record.h"
#include "files/file_sicuro.h"
#include "store/scenario.h"

namespace compattatore {

// Record sizes, for the readers of the files as for their writers, from the
// layouts of compact/disposizione_record.h.
inline constexpr std::size_t byte_cella = byte_fissi(campi_cella);
// An item row's fields up to its text's length, and those after its text.
inline constexpr std::size_t byte_voce_prima_del_testo =
    byte_fissi(campi_voce, 0, indice_testo(campi_voce) + 1);
inline constexpr std::size_t byte_voce_dopo_il_testo =
    byte_fissi(campi_voce, indice_testo(campi_voce) + 1);
inline constexpr std::size_t byte_voce_senza_testo =
    byte_voce_prima_del_testo + byte_voce_dopo_il_testo;
// Track-plan element: its type code, then nothing (empty), an i16 or a double.
inline constexpr std::size_t byte_elemento_vuoto =
    byte_codice_elemento + valore_di(tipo_valore::vuoto).byte;
inline constexpr std::size_t byte_elemento_intero =
    byte_codice_elemento + valore_di(tipo_valore::intero16).byte;
inline constexpr std::size_t byte_elemento_doppio =
    byte_codice_elemento + valore_di(tipo_valore::doppio).byte;
// The simulator reads these sizes; a layout that changes them breaks it.
static_assert(byte_cella == 15 && byte_voce_senza_testo == 34);
static_assert(byte_elemento_intero == 4 && byte_elemento_doppio == 10);

// The largest file of each kind the compactor writes: for the longest line,
// every element of the plan a double and every text as long as it may be.
// A larger file is no scenario's, and is refused before it is read whole.
inline constexpr std::size_t metri_massimi = fine_profilo_di(lunghezza_massima) + 1;
inline constexpr std::size_t byte_massimi_tracciato = 2 * metri_massimi * byte_elemento_doppio;
inline constexpr std::size_t byte_massimi_percorso =
    (metri_massimi / metri_per_cella + 2) * byte_cella;
inline constexpr std::size_t byte_massimi_voci =
    numero_voci * (byte_voce_senza_testo + testo_massimo);

// Throw guasto_programma for a store that the file
// cannot hold; pieces already handed over are then incomplete.
void produci_tracciato(const scenario& s, const scrivi_pezzo& emetti);
void produci_voci(const scenario& s, const scrivi_pezzo& emetti);
void produci_percorso(const scenario& s, const scrivi_pezzo& emetti);

// The whole file at once.
std::string codifica_tracciato(const scenario& s);
std::string codifica_voci(const scenario& s);
std::string codifica_percorso(const scenario& s);

}  // namespace compattatore
