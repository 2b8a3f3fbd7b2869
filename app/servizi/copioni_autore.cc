/*
 * Copies both scripts and converts each one that has text. Conversion refusals go to `errori`, and
 * `analizza_copioni` runs on the results. Encoding warnings are placed ahead of the analysis
 * warnings.
 */
#include "app/servizi/copioni_autore.h"

namespace compattatore {

copioni_autore prepara_copioni(const copione& linea, const copione& treno,
                               codifica_copione codifica) {
  copioni_autore c;
  c.linea = linea;
  c.treno = treno;
  std::vector<segnalazione> avvisi_codifica;
  for (copione* script : {&c.linea, &c.treno}) {
    if (!script->testo) continue;
    esito_codifica e = converti_copione(script->nome, *script->testo, codifica);
    avvisi_codifica.insert(avvisi_codifica.end(), e.avvisi.begin(), e.avvisi.end());
    if (e.errore) c.errori.push_back(*e.errore);
    // A refused script takes the converted text only when it was decoded. Otherwise, if conversion
    // ran, the script keeps its text as written and `letto_in_utf8` records it in the view.
    if (!e.errore || e.decodificato)
      script->testo = std::move(e.testo);
    else if (e.convertito)
      c.vista.letto_in_utf8(script->nome, *script->testo);
  }
  analisi_copioni analisi = analizza_copioni(c.linea, c.treno);
  c.avvisi = std::move(avvisi_codifica);
  c.avvisi.insert(c.avvisi.end(), analisi.avvisi.begin(), analisi.avvisi.end());
  c.corte = std::move(analisi.corte);
  c.scambio = std::move(analisi.scambio);
  c.lunghezza_percorso = analisi.lunghezza_percorso;
  return c;
}

}  // namespace compattatore
