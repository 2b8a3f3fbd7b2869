// The worker that hosts the library: everything that may take longer than a
// keystroke (the language server, compiles, drawings, decompiles) runs here,
// so the editors never wait for it.
//
// Requests arrive as {id, tipo, ...}; each is answered with {id, esito} or
// {id, errore}. The language server's own messages go out as {lsp: text}.

import creaMotore from 'compattatore-motore';
import binario from 'compattatore-motore-wasm';
import { Motore } from './motore.js';

const pronto = creaMotore({ wasmBinary: binario }).then((m) => new Motore(m));

// Which drawing the page shows, so that it is given only what changed
// since: numbered in this worker, whose own mark keeps a drawing of a worker
// started again from passing for one of this.
const istanza = Math.random().toString(36).slice(2);
let disegni = 0;
const generazione = () => `${istanza}/${disegni}`;

const lavori = {
  lsp: (motore, r) => {
    for (const risposta of motore.lsp(r.messaggio)) postMessage({ lsp: JSON.stringify(risposta) });
    return null;
  },
  compila: (motore, r) => motore.compila(r.linea, r.treno),
  disegno: (motore, r) => {
    const cambiamenti = r.mostrato === generazione();
    // Counted before it is made: a drawing that failed half way is no base
    // for the next one's changes.
    ++disegni;
    return { ...motore.disegno(r.linea, r.treno, cambiamenti), generazione: generazione() };
  },
  ultimoDisegno: (motore) => ({ byte: motore.ultimoDisegno(), generazione: generazione() }),
  stile: (motore) => motore.stileDisegno(),
  incorporati: (motore, r) => motore.incorporati(r.quale),
  decompila: (motore, r) => motore.decompila(r.file),
};

onmessage = async (evento) => {
  const r = evento.data;
  try {
    const motore = await pronto;
    const esito = lavori[r.tipo](motore, r);
    // A drawing's bytes are handed over, not copied.
    if (r.id !== undefined) postMessage({ id: r.id, esito }, esito?.byte instanceof Uint8Array ? [esito.byte.buffer] : []);
  } catch (e) {
    if (r.id !== undefined) postMessage({ id: r.id, errore: String(e && e.message || e) });
  }
};
