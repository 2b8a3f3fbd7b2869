#pragma once
// The authoring tool's `check`: every refused row of both scripts in one
// run. The reader stops at the first refusal, so the scripts are read again
// with each refused row left out (its line blanked, so that every later row
// keeps its line number) until a reading refuses nothing. The reader itself
// is the one `compile` uses; no file is written.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/servizi/compattazione.h"
#include "app/servizi/copioni_autore.h"
#include "reader/memorizza_dati.h"
#include "store/scenario.h"

namespace compattatore {

struct esito_verifica {
  std::vector<stato_registrato> rifiuti;  // in the order the readings found them
  // Rows the readings never reached, because a refusal that cannot be left
  // out (a missing "[generale]", for instance) stopped every reading before them.
  std::vector<std::string> non_letti;
  std::optional<errore_fatale> fatale;  // the stamp's, on the last reading
  // The status recorded last in the reading of the scripts as given, as
  // codice_errore holds it: the one the compactor itself reports.
  std::optional<stato_registrato> stato_compattatore;
  // The store of the last reading: the scenario as read without the refused rows.
  scenario finale;
  esito_compattazione esito_finale;

  std::vector<segnalazione> errori_codifica;
  // The scripts given the wrong way round: told alone, nothing read.
  std::optional<segnalazione> scambio;
  std::vector<segnalazione> avvisi;  // warnings and notes
  // What the warnings found that explains later refusals.
  std::vector<riga_corta> corte;
  std::optional<lunghezza_percorso_letta> lunghezza_percorso;
  std::string file_linea, file_treno;
  // How the author sees the places and texts above.
  vista_autore vista;

  // Refused rows, scripts refused whole, the stamp's notice and the slips
  // that keep something written from the data files.
  int numero_errori() const {
    return static_cast<int>(rifiuti.size() + errori_codifica.size() + numero_di(gravita::errore)) +
           fatale.has_value() + scambio.has_value();
  }
  // Warnings proper, errors and notes left out.
  std::size_t numero_avvisi() const { return numero_di(gravita::avviso); }
  // The slips of one severity.
  std::size_t numero_di(gravita g) const;
  // The refused rows that lie beyond the route, by script, in their order:
  // told once a script, at the first, however many there are.
  std::map<std::string, std::vector<const stato_registrato*>> oltre_il_percorso() const;
  // The row that ended too soon and lent its remaining columns the fields of
  // the refused row at `luogo`, if one did.
  const riga_corta* riga_corta_di(const luogo_stato& luogo) const;
  // With `severo`, warnings count as faults too.
  bool pulito(bool severo = false) const {
    return numero_errori() == 0 && non_letti.empty() && (!severo || numero_avvisi() == 0);
  }
};

// The most refused rows told; a check that finds one more stops there and
// says which rows it did not check.
inline constexpr std::size_t massimo_rifiuti = 1000;

esito_verifica verifica(const std::string& nome_linea, const std::string& numero_treno,
                        const copione& linea, const copione& treno);

// One reading of both scripts into a store, as `compatta` does it with the
// track plan drawn; a caller may keep what the line script gave.
using lettura_copioni =
    std::function<esito_compattazione(scenario&, const copione&, const copione&)>;
// The same with the readings done by `leggi`, stopping after `massimo` refused rows.
esito_verifica verifica(const std::string& nome_linea, const std::string& numero_treno,
                        const copione& linea, const copione& treno, const lettura_copioni& leggi,
                        std::size_t massimo = massimo_rifiuti);
// The same on an author's scripts, their conversion refusals and warnings kept.
esito_verifica verifica(const std::string& nome_linea, const std::string& numero_treno,
                        const copioni_autore& copioni);
esito_verifica verifica(const std::string& nome_linea, const std::string& numero_treno,
                        const copioni_autore& copioni, const lettura_copioni& leggi,
                        std::size_t massimo = massimo_rifiuti);

// What one reading of an author's scripts found, told as `check` tells it:
// the statuses the reading recorded beside the scripts' warnings.
esito_verifica esito_lettura_autore(const copioni_autore& copioni,
                                    const esito_compattazione& letto);

// The line `riga` (1-based) of a script blanked in place: its bytes become
// blanks, which the reader reads as an empty row, so that every other line
// keeps its place and the script is not copied for each refused row. False,
// and the text unchanged, when it has no such line or the line is blank.
bool svuota_riga(std::string& testo, int riga);

}  // namespace compattatore
