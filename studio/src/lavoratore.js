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

const lavori = {
  lsp: (motore, r) => {
    for (const risposta of motore.lsp(r.messaggio)) postMessage({ lsp: JSON.stringify(risposta) });
    return null;
  },
  compila: (motore, r) => motore.compila(r.linea, r.treno),
  disegno: (motore, r) => motore.disegno(r.linea, r.treno),
  stile: (motore) => motore.stileDisegno(),
  incorporati: (motore, r) => motore.incorporati(r.quale),
  decompila: (motore, r) => motore.decompila(r.file),
};

onmessage = async (evento) => {
  const r = evento.data;
  try {
    const motore = await pronto;
    const esito = lavori[r.tipo](motore, r);
    // Bytes are handed over, not copied.
    if (r.id !== undefined) postMessage({ id: r.id, esito }, esito instanceof Uint8Array ? [esito.buffer] : []);
  } catch (e) {
    if (r.id !== undefined) postMessage({ id: r.id, errore: String(e && e.message || e) });
  }
};
