#include "app/servizi/diagnostica.h"

#include "compact/codice_gara.h"
#include "reader/testo_mostrabile.h"
#include "store/stato.h"

namespace compattatore {

std::string messaggio_stato(const stato_registrato& stato) {
  std::string testo = significato_stato(stato.codice);
  if (!stato.luogo.dettaglio.empty()) testo += ": " + stato.luogo.dettaglio;
  testo += " (status " + std::to_string(stato.codice);
  if (stato.posizione) testo += ", position " + std::to_string(*stato.posizione) + " m";
  return testo + ")";
}

std::string diagnostica(const stato_registrato& stato, const std::string& file_senza_luogo) {
  const luogo_stato& luogo = stato.luogo;
  std::string testo = luogo.file.empty() ? file_senza_luogo : luogo.file;
  if (luogo.riga > 0)
    testo += ":" + std::to_string(luogo.riga) + ":" + std::to_string(luogo.colonna);
  testo += ": error: " + messaggio_stato(stato);
  if (luogo.riga > 0) testo += "\n    " + testo_mostrabile(luogo.testo_riga);
  return testo;
}

std::string diagnostica(const segnalazione& a, const char* livello) {
  std::string testo = a.file;
  if (a.riga > 0) testo += ":" + std::to_string(a.riga) + ":" + std::to_string(a.colonna);
  testo += std::string(": ") + livello + ": " + a.messaggio;
  if (a.riga > 0) testo += "\n    " + testo_mostrabile(a.testo_riga);
  return testo;
}

std::string stato_del_compattatore(const stato_registrato& ultimo) {
  std::string testo = "the compactor reports status " + std::to_string(ultimo.codice);
  if (ultimo.posizione) testo += ", position " + std::to_string(*ultimo.posizione) + " m";
  return testo + " (the last status recorded)";
}

std::string testo_errore_fatale(errore_fatale errore) {
  const bool marcatore = errore == errore_fatale::marcatore_occupato;
  const char* valore = marcatore ? "first" : "second";
  const char* uso = marcatore ? "route-cell marker" : "scenario code";
  return "Errore n. " + std::to_string(static_cast<int>(errore)) +
         ": route cell 1 already holds an object with a " + valore + " value, where the " + uso +
         " goes; no data file written";
}

}  // namespace compattatore
