#pragma once
// The row handlers of the script reader. Each is called once its keyword
// field has been recognised, takes its row's columns as its kind's table
// reads them (`c.colonna`) and fills the store; its result tells the frame
// whether the reading goes on. The table names each handler, and decompile
// finds a kind's keyword and columns by it (`tipo_di`).

#include <array>
#include <cstdint>
#include <optional>

#include "reader/contesto_lettura.h"

namespace compattatore {

// Every handler takes the reading with the keyword field in hand (in
// `c.s.riga`), asks for the row's columns in the table's order and tells how
// the reading goes on.

// General section of the line script. The rows that refuse end the reader.
// The track length accepted is kept in `c.lunghezza_letta`, for the route to
// be sized once the section ends.
esito_riga riga_lunghezza_percorso(contesto_lettura& c);
esito_riga riga_progressiva_tre(contesto_lettura& c);
esito_riga riga_progressiva_due(contesto_lettura& c);
esito_riga riga_progressiva_uno(contesto_lettura& c);
esito_riga riga_sfondo_uno(contesto_lettura& c);
esito_riga riga_sfondo_due(contesto_lettura& c);
esito_riga riga_sfondo_tre(contesto_lettura& c);
esito_riga riga_ripetizione_segnali(contesto_lettura& c);

// Puts rows 81 to 83 in order. Returns, for rows 81, 82, 83, which row
// ("tre" 0, "due" 1, "uno" 2) each holds now, or -1 where it was cleared.
std::array<int, 3> progressive_ordina(scenario& s);

// Feature rows of the line script.
void inizia_tracciato(contesto_lettura& c);
esito_riga riga_pendenza(contesto_lettura& c);
esito_riga riga_curva(contesto_lettura& c);
void completa_tracciato(contesto_lettura& c);
esito_riga riga_montagna(contesto_lettura& c);
esito_riga riga_indicatori(contesto_lettura& c);
esito_riga riga_cartello(contesto_lettura& c);

// The values of a speed-indicator board: three speeds and the stripes, for
// each side of the track.
struct valori_indicatori {
  std::int32_t vas, vbs, vcs;
  std::int16_t strisces;
  std::int32_t vad, vbd, vcd;
  std::int16_t strisced;
};

// The signal row's columns after its position, as the script gives them.
struct colonne_segnale {
  std::int32_t sx, s1, s2, s3, rapp, dx, d1, d2, d3, tempo;
};

// A mountain is always stored; a board, when its cell is free: otherwise it
// returns the status it recorded (stato_nessuno when it was stored).
void memo_montagna(scenario& s, std::int32_t inizio, std::int32_t fine, std::int32_t tipo);
codice_stato memo_indicatori_v_max(scenario& s, std::int32_t posizione, const valori_indicatori& v);

// Train script rows.
esito_riga riga_massa_frenata(contesto_lettura& c);
esito_riga riga_vetture(contesto_lettura& c);
esito_riga riga_orologio(contesto_lettura& c);
esito_riga riga_sabbia(contesto_lettura& c);
esito_riga riga_velocita(contesto_lettura& c);
esito_riga riga_aderenza(contesto_lettura& c);
esito_riga riga_stazione(contesto_lettura& c);
esito_riga riga_segnale(contesto_lettura& c);
esito_riga riga_rallentamento(contesto_lettura& c);
esito_riga riga_abbattimento(contesto_lettura& c);

codice_stato memo_segnale(scenario& s, std::int32_t posizione, const colonne_segnale& colonne);
codice_stato memo_rallentamento(scenario& s, std::int32_t x, std::int32_t v, std::int32_t l,
                                std::int32_t f_tt, std::int32_t f_ta, std::int32_t d_v);

// The normal end of the train script: both tails, then the kilometric check.
void completa_treno(contesto_lettura& c);

}  // namespace compattatore
