/*
 * Looks rows and columns up in the two scripts' tables. It answers whether a keyword field matches
 * a row kind, which kinds a reading phase tests, which section a header names and which kind a
 * handler serves. It also finds which columns fill a given store field and what the store keeps of
 * a written value. Every search walks the tables in order, the line script before the train
 * script, and returns the first match or all matches in that order.
 */
#include "reader/lingua.h"

#include <cstdint>

#include "reader/parole_chiave.h"
#include "store/arrotonda.h"
#include "store/guasto_programma.h"
#include "store/scenario.h"

namespace compattatore {

std::string colonna::titolo() const {
  return *unita ? std::string(nome) + " (" + unita + ")" : std::string(nome);
}

// Every keyword must be contained in the field, so a kind with no keywords matches any field.
bool tipo_riga::corrisponde(std::string_view parola_campo, bool con_tracciato) const {
  if (solo_con_tracciato && !con_tracciato) return false;
  for (const chiave& k : chiavi)
    if (k.senza_caso ? !contiene_senza_caso(parola_campo, k.testo)
                     : !contiene(parola_campo, k.testo))
      return false;
  return true;
}

esito_riga tipo_riga::leggi(contesto_lettura& c) const {
  // The row's values are begun with this kind before the handler reads any column.
  c.valori.inizia(*this);
  return gestore(c);
}

std::vector<const tipo_riga*> lingua_copione::tipi_di(fase_lettura fase) const {
  std::vector<const tipo_riga*> scelti;
  for (const tipo_riga& t : tipi)
    if (t.fase == fase) scelti.push_back(&t);
  return scelti;
}

std::vector<const tipo_riga*> lingua_copione::corrispondenti(
    std::string_view parola_campo, bool con_tracciato, std::optional<fase_lettura> fase) const {
  std::vector<const tipo_riga*> scelti;
  for (const tipo_riga& t : tipi)
    if ((!fase || t.fase == *fase) && t.corrisponde(parola_campo, con_tracciato))
      scelti.push_back(&t);
  return scelti;
}

// Containment plus equal length amounts to case-blind equality: "[CURVE]" finds "[curve]", while
// "[curve] x" finds nothing.
const sezione* lingua_copione::sezione_di(std::string_view intestazione) const {
  for (const sezione& s : sezioni)
    if (contiene_senza_caso(intestazione, s.intestazione) &&
        intestazione.size() == std::string_view(s.intestazione).size())
      return &s;
  return nullptr;
}

// Unlike corrisponde, this is an exact, case-sensitive match with the built-in keyword.
const tipo_riga* lingua_copione::tipo(std::string_view parola_tipo) const {
  for (const tipo_riga& t : tipi)
    if (parola_tipo == t.parola) return &t;
  return nullptr;
}

const tipo_riga& tipo_di(esito_riga (*gestore)(contesto_lettura&)) {
  for (const lingua_copione* l : {&lingua_linea(), &lingua_treno()})
    for (const tipo_riga& t : l->tipi)
      if (t.gestore == gestore) return t;
  throw guasto_programma("a row handler that no row kind names");
}

namespace {

bool arriva(const destinazione& d, parte_store parte, std::string_view campo, int tipo_cella,
            std::string_view ruolo, int voce) {
  if (d.parte != parte || campo != d.campo) return false;
  if (parte == parte_store::cella) return d.tipo_cella == -1 || d.tipo_cella == tipo_cella;
  return ruolo == d.ruolo && voce >= d.prima_voce && voce <= d.ultima_voce;
}

}  // namespace

// Builds text of the form "kind: column, column; kind: column". The break stops at a column's
// first matching destination, so a column with several destinations is named once.
std::string colonne_di(parte_store parte, std::string_view campo, int tipo_cella,
                       std::string_view ruolo, int voce) {
  std::string testo;
  for (const lingua_copione* l : {&lingua_linea(), &lingua_treno()})
    for (const tipo_riga& t : l->tipi) {
      std::string colonne;
      for (const colonna& c : t.colonne)
        for (const destinazione& d : c.dove)
          if (arriva(d, parte, campo, tipo_cella, ruolo, voce)) {
            colonne += (colonne.empty() ? "" : ", ") + c.titolo();
            break;
          }
      if (!colonne.empty())
        testo += (testo.empty() ? "" : "; ") + std::string(t.parola) + ": " + colonne;
    }
  return testo;
}

// For example, basso_8 keeps 300 as 44, pendenza keeps -100 as 0 and 15 as 115, tempo_segnale
// keeps 50 as 101, and tipo_montagna keeps 12 as 2.
std::int64_t valore_conservato(const colonna& c, std::int64_t valore) {
  switch (c.conserva) {
    case conservazione::esatta:
      return valore;
    case conservazione::basso_8:
      return static_cast<std::uint8_t>(valore);
    case conservazione::basso_16:
      return static_cast<std::int16_t>(valore);
    case conservazione::pendenza:
      return static_cast<std::uint8_t>(valore + 100);
    case conservazione::quinto:
      return arrotonda(static_cast<double>(valore) / 5.0);
    case conservazione::tempo_segnale:
      return static_cast<std::uint8_t>(valore >= 1 && valore <= 100 ? 101 : valore);
    case conservazione::tipo_montagna:
      return static_cast<std::uint8_t>(valore > 10 ? valore - 10 : valore);
  }
  return valore;
}

// tenuto marks the values that the column's rule counts as held as written. For pendenza, 1800
// lies outside -100 to 155, so the result is the byte of 1900, which is 108. For quinto only
// multiples of 5 count, so 83 does not.
std::optional<std::int64_t> conservato_altrimenti(const colonna& c, std::int64_t valore) {
  bool tenuto = true;
  switch (c.conserva) {
    case conservazione::esatta:
      break;
    case conservazione::basso_8:
      tenuto = valore >= 0 && valore <= 255;
      break;
    case conservazione::basso_16:
      tenuto = valore >= INT16_MIN && valore <= INT16_MAX;
      break;
    case conservazione::pendenza:
      tenuto = valore >= -100 && valore <= 155;
      break;
    case conservazione::quinto:
      tenuto = valore % 5 == 0;
      break;
    case conservazione::tempo_segnale:
      tenuto = valore == 0 || (valore > 100 && valore <= 255);
      break;
    case conservazione::tipo_montagna:
      tenuto = valore >= 0 && valore <= 265;
      break;
  }
  if (tenuto) return std::nullopt;
  return valore_conservato(c, valore);
}

}  // namespace compattatore
