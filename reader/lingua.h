#pragma once
// The language of the two scripts, described once: their sections, and for
// each row kind the keywords the reader matches, its columns in reading
// order (width, unit, the values the store holds as written, what they mean
// and where they go), whether its rows must come in order, and the statuses
// it can raise. The reader dispatches on it, the warnings count and check
// columns by it, and `explain`, `dump` and the reference for authors show it.
//
// Adding a row kind is one entry in lingua_linea.cc or lingua_treno.cc and
// one handler file.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "reader/contesto_lettura.h"

namespace compattatore {

// A keyword the keyword field must contain, with or without regard to case.
struct chiave {
  const char* testo;
  bool senza_caso;
};

// How the reader reads a column.
enum class tipo_colonna { intero32, intero16, intero8, testo };

// What the store keeps of a column's value.
enum class conservazione {
  esatta,         // the value as written
  basso_8,        // its low 8 bits
  basso_16,       // its low 16 bits, signed
  pendenza,       // the value plus 100, in one byte
  quinto,         // a fifth of it, rounded, in one byte
  tempo_segnale,  // 1 to 100 raised to 101, then its low 8 bits
  tipo_montagna,  // above 10: less 10, with markers; then its low 8 bits
};

// Where in the store a column's value goes.
enum class parte_store { cella, voce, tracciato };
struct destinazione {
  parte_store parte;
  const char* campo;                    // "valore1", "pendenza", "testo"; empty for the track plan
  int tipo_cella = -1;                  // cells: the object whose field it is; -1 for every cell
  const char* ruolo = "";               // item rows: "station", "sign text", "header value", ...
  int prima_voce = 0, ultima_voce = 0;  // item rows: the rows it may go into
};

struct colonna {
  const char* nome;
  tipo_colonna tipo;
  const char* unita;  // "m", "km/h", ...; empty for a plain number or a text
  // The values that mean what they say and that the store holds as written.
  std::int64_t minimo, massimo;
  std::int64_t passo;  // values must be multiples of it; 1 for any
  conservazione conserva;
  const char* significato;
  std::vector<destinazione> dove;

  // "position (m)".
  std::string titolo() const;
};

// The part of a script whose rows the reader looks for.
enum class fase_lettura {
  generale,  // line script: from "[generale]" to the first section header
  elementi,  // line script: the feature rows after it
  treno,     // train script: every row after "[generale]"
};

// What a kind's rows must respect among themselves.
enum class ordine_righe {
  libero,
  posizioni_crescenti,  // each row closes the stretch the previous one opened
  dietro_il_disegno,    // curves: the track plan only grows
};

struct tipo_riga {
  const char* nome;    // for authors: "station"
  const char* parola;  // the keyword field as the built-in scripts write it
  std::vector<chiave> chiavi;
  fase_lettura fase;
  bool solo_con_tracciato;  // read only when the track plan is built
  std::vector<colonna> colonne;
  ordine_righe ordine;
  std::vector<int> stati;  // statuses its rows can raise
  const char* descrizione;
  const char* esempio;  // a row of the built-in scripts
  esito_riga (*gestore)(contesto_lettura&);

  // Whether the reader takes a keyword field for a row of this kind.
  bool corrisponde(std::string_view parola, bool con_tracciato = true) const;
  // Reads a row of this kind, its keyword field in hand: its handler takes
  // the row's columns from this table, through `c.colonna`.
  esito_riga leggi(contesto_lettura& c) const;
};

struct sezione {
  const char* intestazione;  // "[curve]"
  const char* descrizione;
  std::vector<const char*> tipi;  // the row kinds it holds, by keyword
};

struct lingua_copione {
  const char* nome;  // "line script"
  const char* file;  // "NAME_linea.txt"
  std::vector<sezione> sezioni;
  std::vector<tipo_riga> tipi;

  // The kinds read in a part of the script, in the order the reader tests them.
  std::vector<const tipo_riga*> tipi_di(fase_lettura fase) const;
  // Every kind, in that order, that takes the keyword field.
  std::vector<const tipo_riga*> corrispondenti(std::string_view parola, bool con_tracciato = true,
                                               std::optional<fase_lettura> fase = {}) const;
  const sezione* sezione_di(std::string_view intestazione) const;
  const tipo_riga* tipo(std::string_view parola) const;  // by the built-in keyword
};

const lingua_copione& lingua_linea();
const lingua_copione& lingua_treno();

// The row kind, of either script, that `gestore` reads: what writes a row
// for a handler finds its keyword and columns here. A handler no kind
// names is a fault of the program.
const tipo_riga& tipo_di(esito_riga (*gestore)(contesto_lettura&));

// Keywords that carry a choice of their row, as the built-in scripts write
// them: the signal repetition with 4 or 9 codes; a curve to the left or to
// the right, of class 1 to 6.
std::string parola_ripetizione(int codici);
std::string parola_curva(bool sinistra, int classe);

// Where a field of the store comes from in the scripts, for a reader of the
// data files: "stazione: position (m)", or several such joined by "; ";
// empty for a field no column fills. For cells, `tipo_cella` is the object
// the cell holds; for item rows, `ruolo` and `voce` the row's role and number.
std::string colonne_di(parte_store parte, std::string_view campo, int tipo_cella = -1,
                       std::string_view ruolo = "", int voce = 0);

// The value the store keeps of `valore` written in column `c`, in the
// store's own terms (115 for a gradient of 15, the byte of gradient + 100).
std::int64_t valore_conservato(const colonna& c, std::int64_t valore);
// That kept value when the store does not hold `valore` as written (108 for
// a gradient of 1800, which reads back as 8); nothing when it does.
std::optional<std::int64_t> conservato_altrimenti(const colonna& c, std::int64_t valore);

}  // namespace compattatore
