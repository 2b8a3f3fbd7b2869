#pragma once
// What one reading of a script shares between the reader's frame and its
// row handlers: the store, the open script, the keyword field in hand and the
// counters the rows carry from one to the next.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "reader/lettore_campi.h"
#include "reader/valori_riga.h"
#include "store/collocazione.h"
#include "store/registro_stati.h"
#include "store/scenario.h"
#include "store/stato.h"

namespace compattatore {

// A row the reader refuses: its status, its position where the status has
// one, the field it points at and, where the status alone does not say it,
// what exactly is wrong. The status stato_nessuno stands for a status an
// earlier row left (the line script's row beyond the route): it ends the
// reading at this row, which gives it its position.
struct rifiuto {
  codice_stato codice;
  std::optional<std::int32_t> posizione;
  luogo_campo campo;
  std::string dettaglio = "";
};

// What a row handler gives back: nothing when the row was taken, or its
// refusal, which the reader's frame records, once.
using esito_riga = std::optional<rifiuto>;

// How the reading goes on after a refusal.
enum class seguito {
  fine_ciclo,    // a row beyond the route: the rows of this script end normally
  fine_lettura,  // any other refusal: the reader stops at once
};

// The value that opened a stretch of speed limit or adhesion, with the
// field it was read from: it is stored only when the next row closes the
// stretch.
struct valore_stretto {
  std::int32_t valore = 0;
  luogo_campo campo;
};

struct contesto_lettura {
  contesto_lettura(scenario& store, registro_stati& registro, std::string nome_file,
                   std::string contenuto);
  contesto_lettura(scenario& store, registro_stati& registro, std::string nome_file,
                   testo_prestato contenuto);

  scenario& s;
  registro_stati& stati;  // every status of the compaction, with its row
  std::string nome_file;
  lettore_campi campi;
  luogo_campo luogo_riga;  // keyword field of the row being handled
  // The field a refusal of this row points at: the keyword field unless the
  // handler names the value at fault (its position, its length).
  luogo_campo campo_in_causa;

  // Line script, general section: the track length accepted last, and
  // where the kilometric references "tre", "due" and "uno" were read.
  std::optional<std::int32_t> lunghezza_letta;
  std::array<luogo_campo, 3> luoghi_progressive{};

  // Line script, feature rows.
  std::int32_t indice_pendenza = 0;
  std::int32_t pendenza_precedente = 0;
  std::int32_t contatore_metri = 2;
  std::int32_t voce_cartello = voce_primo_cartello;

  // Train script.
  std::int32_t indice_velocita = 0;
  valore_stretto velocita_precedente;
  std::int32_t indice_aderenza = 0;
  valore_stretto aderenza_precedente;
  std::int32_t contatore_stazioni = 1;
  // Station rows accepted so far, in item rows 1 upward.
  std::int32_t stazioni_accettate() const { return contatore_stazioni - 1; }

  // The columns of the row in hand, as its kind's table reads them.
  valori_riga valori;

  // Column k of the row in hand, read when first asked, in the table's order.
  numero_colonna colonna(std::size_t k) { return valori.numero(campi, k); }
  std::string testo(std::size_t k) { return valori.testo(campi, k); }

  // Names the field just read as the one a refusal of this row points at.
  void in_causa() { campo_in_causa = campi.luogo(); }

  // Reads the next candidate keyword field into riga and notes its place.

  const std::string& leggi_parola();

  // Comments and disabled rows: while the keyword field in hand holds "-",
  // the next field takes its place, at most `al_piu` times in a row. False
  // when `prova_fine` and the script ended with a field taken in place.
  bool passa_disattivati(int al_piu, bool prova_fine);

  // The head of the row loops: reads the next candidate keyword field,
  // passing over at most two fields that hold "-". False when the script
  // ended with the field just read, which is then not acted on.
  bool leggi_candidata();

  // The refusal, with status 15, of a row beyond the last route cell or
  // whose cells would fall outside the route; nothing for a row within it.
  esito_riga fuori_percorso(std::int32_t posizione, bool celle_nel_percorso = true,
                            std::int64_t margine = 100) const;

  // The refusal of the row in hand, at the field in causa.
  rifiuto rifiuta(codice_stato codice) const { return {codice, std::nullopt, campo_in_causa}; }
  rifiuto rifiuta(codice_stato codice, std::int32_t posizione) const {
    return {codice, posizione, campo_in_causa};
  }

  // After an operation that places an object and tells the status it met
  // (a board, a signal, a slowdown): that status refuses the row; without
  // one, any status above 0, whoever set it, ends the reading at this row.
  esito_riga dopo_memo(codice_stato stato, std::int32_t posizione) const;

  // Records a refusal in the store, with the row that caused it, and tells
  // how the reading goes on. The one place a refused row is recorded.
  seguito registra(const rifiuto& r);
  // Places the status recorded last at the field in causa.
  void annota_luogo(std::string dettaglio = "");
};

// The row tests made on one keyword field: every test that matches runs its
// handler in turn, until one of them refuses its row.
class prove_riga {
 public:
  template <typename Gestore>
  prove_riga& se(bool corrisponde, Gestore gestore) {
    if (!esito_ && corrisponde) esito_ = gestore();
    return *this;
  }
  const esito_riga& esito() const { return esito_; }

 private:
  esito_riga esito_;
};

// The fill of a stretch attribute (gradient, speed limit, adhesion): writes
// the cells from the fill index on, up to the cell before `fino_a` but at
// least one, advancing the index. It never writes past cell `ultima`: false
// when it had to stop there.
template <typename Scrivi>
bool riempi_celle(std::int32_t& indice, std::int64_t fino_a, std::int64_t ultima, Scrivi scrivi) {
  do {
    if (indice > ultima) return false;
    scrivi(indice);
    ++indice;
  } while (indice < fino_a);
  return true;
}

// The cell at `indice` for a new object; nothing when it is missing or taken.
cella* prendi_cella(scenario& s, std::int64_t indice);

// True when a row at this position lies beyond the last route cell:
// (posizione + margine) / metri_per_cella > M.
bool oltre_percorso(const scenario& s, std::int64_t posizione, std::int64_t margine = 100);

}  // namespace compattatore
