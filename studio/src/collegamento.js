// The page's line to the worker that hosts the library. The worker's code is
// bundled into the page's own script and started from a blob, so the page
// also works opened from disk, where a browser loads no worker file.
//
// If the worker dies (the library ran out of memory, say), a new one is
// started; the language server's client reconnects and opens its documents
// again, so the author sees the error and goes on typing.

import codiceLavoratore from 'codice-lavoratore';

export class Collegamento {
  constructor() {
    this.url = URL.createObjectURL(new Blob([codiceLavoratore], { type: 'text/javascript' }));
    this.prossimo = 1;
    this.attese = new Map();
    this.ascoltatoriLsp = [];
    this.allaRipartenza = [];
    this.avvia();
  }

  avvia() {
    this.lavoratore = new Worker(this.url);
    this.lavoratore.onmessage = (e) => this.ricevi(e.data);
    this.lavoratore.onerror = (e) => this.ricomincia(e.message || 'the worker stopped');
  }

  ricevi(dati) {
    if (dati.lsp !== undefined) {
      for (const a of this.ascoltatoriLsp) a(dati.lsp);
      return;
    }
    const attesa = this.attese.get(dati.id);
    if (!attesa) return;
    this.attese.delete(dati.id);
    if (dati.errore !== undefined) attesa.rifiuta(new Error(dati.errore));
    else attesa.risolvi(dati.esito);
    // A fault inside the library leaves its memory unreliable: start afresh.
    if (dati.errore !== undefined && /RuntimeError|Aborted|memory/i.test(dati.errore))
      this.ricomincia(dati.errore);
  }

  ricomincia(motivo) {
    this.lavoratore.terminate();
    for (const attesa of this.attese.values()) attesa.rifiuta(new Error(motivo));
    this.attese.clear();
    this.avvia();
    for (const f of this.allaRipartenza) f(motivo);
  }

  // A request to the library; `trasferibili` are handed over, not copied.
  chiedi(tipo, dati = {}, trasferibili = []) {
    const id = this.prossimo++;
    return new Promise((risolvi, rifiuta) => {
      this.attese.set(id, { risolvi, rifiuta });
      this.lavoratore.postMessage({ id, tipo, ...dati }, trasferibili);
    });
  }

  // The transport the language-server client talks through.
  trasporto() {
    return {
      send: (messaggio) => this.lavoratore.postMessage({ tipo: 'lsp', messaggio }),
      subscribe: (f) => this.ascoltatoriLsp.push(f),
      unsubscribe: (f) => { this.ascoltatoriLsp = this.ascoltatoriLsp.filter((g) => g !== f); },
    };
  }
}
