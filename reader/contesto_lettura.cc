/*
 * Holds one reading of a script. It reads keyword fields, passes over disabled ones and records a
 * refused row together with its place. leggi_parola puts each field in the store's riga and notes
 * its place in both luogo_riga and campo_in_causa; handlers may move campo_in_causa later.
 * registra is where a refusal enters the status register, and annota_luogo then attaches file,
 * line, column and the shown row text to the status just recorded.
 */
#include "reader/contesto_lettura.h"

#include "reader/parole_chiave.h"
#include "reader/testo_mostrabile.h"
#include "store/stato.h"

namespace compattatore {

contesto_lettura::contesto_lettura(scenario& store, registro_stati& registro, std::string nome,
                                   std::string contenuto)
    : s(store), stati(registro), nome_file(std::move(nome)), campi(std::move(contenuto)) {}

contesto_lettura::contesto_lettura(scenario& store, registro_stati& registro, std::string nome,
                                   testo_prestato contenuto)
    : s(store), stati(registro), nome_file(std::move(nome)), campi(contenuto) {}

const std::string& contesto_lettura::leggi_parola() {
  s.riga = campi.leggi_testo();
  luogo_riga = campo_in_causa = campi.luogo();
  return s.riga;
}

bool contesto_lettura::passa_disattivati(int al_piu, bool prova_fine) {
  // The test is made on the field in hand before each read. So with al_piu 2 and three "-" fields
  // in a row, the third "-" is left in hand.
  for (int n = 0; n < al_piu && campo_disattivato(s.riga); ++n) {
    leggi_parola();
    if (prova_fine && campi.fine()) return false;
  }
  return true;
}

bool contesto_lettura::leggi_candidata() {
  leggi_parola();
  // The first field read must not be the script's end. After that, passa_disattivati checks for
  // the end after each replacement.
  return !campi.fine() && passa_disattivati(2, true);
}

esito_riga contesto_lettura::fuori_percorso(std::int32_t posizione, bool celle_nel_percorso,
                                            std::int64_t margine) const {
  // A row passes only when its position is within the route and its cells are too. The detail is
  // added only when the position itself lies beyond the route.
  if (!oltre_percorso(s, posizione, margine) && celle_nel_percorso) return std::nullopt;
  rifiuto fuori = rifiuta(stato_fuori_percorso, posizione);
  if (oltre_percorso(s, posizione, margine)) {
    // The last position the test lets through, in the author's terms.
    const std::int64_t fine_celle = std::int64_t{s.fine_percorso} * metri_per_cella;
    fuori.dettaglio = "on this line of " + std::to_string(s.fine_profilo - coda_percorso) +
                      " m, whose route cells end at " + std::to_string(fine_celle) +
                      " m, this row may stand at most at " +
                      std::to_string(fine_celle - margine) + " m";
  }
  return fuori;
}

void contesto_lettura::annota_luogo(std::string dettaglio) {
  // This overwrites the place of the status recorded last, so it must come after stati.registra.
  stati.luogo_ultimo() = {nome_file, campo_in_causa.riga, campo_in_causa.colonna,
                          campi.testo_riga(campo_in_causa.riga, larghezza_mostrata + 1),
                          std::move(dettaglio)};
}

namespace {

// Why a row that was taken ends the reading: the status an earlier row of
// another script left is still recorded.
std::string lettura_fermata(const stato_registrato& prima, const std::string& nome_file) {
  const std::string dove = prima.luogo.riga > 0
                               ? prima.luogo.file + " line " + std::to_string(prima.luogo.riga)
                               : std::string("an earlier row");
  return "not this row's fault: " + dove + " left status " + std::to_string(prima.codice) +
         ", which ends the reading of " + nome_file +
         " at this row, once stored; the rows after it are not read";
}

}  // namespace

seguito contesto_lettura::registra(const rifiuto& r) {
  campo_in_causa = r.campo;
  if (r.codice == stato_nessuno) {
    // The status an earlier row left stays told at that row; this row, where
    // it stops the reading, gets a record of its own with the same status
    // and this row's position, as codice_errore and posizione_errore now hold.
    const stato_registrato prima = *stati.ultimo();
    stati.registra(s, prima.codice, *r.posizione);
    annota_luogo(lettura_fermata(prima, nome_file));
    return seguito::fine_lettura;
  }
  stati.registra(s, r.codice, r.posizione);
  annota_luogo(r.dettaglio);
  // Only a row beyond the route lets this script's rows end normally; every other status stops the
  // reader.
  return r.codice == stato_fuori_percorso ? seguito::fine_ciclo : seguito::fine_lettura;
}

cella* prendi_cella(scenario& s, std::int64_t indice) {
  return s.cella_disponibile(indice) ? &s.cella_in(indice) : nullptr;
}

esito_riga contesto_lettura::dopo_memo(codice_stato stato, std::int32_t posizione) const {
  if (stato != stato_nessuno) return rifiuta(stato, posizione);
  // Here stato_nessuno stands for the earlier status in codice_errore. registra turns it into a
  // record at this position.
  if (s.codice_errore > 0) return rifiuto{stato_nessuno, posizione, campo_in_causa};
  return std::nullopt;
}

bool oltre_percorso(const scenario& s, std::int64_t posizione, std::int64_t margine) {
  // Dividing as double keeps the fraction, so a row is beyond once posizione + margine exceeds
  // fine_percorso * metri_per_cella by even one metre. Integer division would let one more metre
  // pass.
  return static_cast<double>(posizione + margine) / metri_per_cella >
         static_cast<double>(s.fine_percorso);
}

}  // namespace compattatore
