#pragma once
// The slips an author makes without noticing, each with its severity by one
// rule: an error is anything written that does not reach the data files as
// written (a row passed over, a row that takes its fields from the next
// line, a value stored otherwise, a row whose effect a later row removes, an
// object that draws nothing); a warning is what reaches them as written but
// is rarely meant; a note only explains.

#include <span>

namespace compattatore {

enum class gravita { errore, avviso, nota };

// The word each severity is told with: "error", "warning", "note".
const char* nome_gravita(gravita g);

enum class svista {
  copioni_scambiati,
  riga_prima_generale,
  generale_storpiato,
  generale_mancante,
  tabulazione_chiave,
  chiavi_multiple,
  sezione_sconosciuta,
  parola_sconosciuta,
  riga_fuori_fase,
  riga_altro_copione,
  lato_curva,
  riga_corta,
  colonna_mancante,
  testo_in_piu,
  valore_altrimenti,
  valore_fuori_intervallo,
  orario_fuori_giorno,
  ordine_tratti,
  ordine_stazioni,
  curva_senza_disegno,
  curva_tagliata,
  montagna_senza_celle,
  oltre_fine_linea,
  treno_senza_stazioni,
  treno_senza_velocita,
  treno_senza_aderenza,
  opzione_stazione_azzerata,
  byte_indefinito,
  segno_ordine_byte,
  utf8_letto_come_windows1252,
};

struct descrizione_svista {
  svista tipo;
  gravita grado;
  const char* frase;  // what the slip is and what the reader makes of it
};

// Every slip, in the order the reference tells them.
std::span<const descrizione_svista> sviste();

const descrizione_svista& descrizione_di(svista s);

}  // namespace compattatore
