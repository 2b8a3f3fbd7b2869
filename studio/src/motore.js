// The library, built into WebAssembly, seen from JavaScript: bytes in, bytes
// or text out. Every function copies its inputs into the module's memory and
// copies its results out before the next call can replace them.

const utf8 = new TextDecoder();

export class Motore {
  constructor(modulo) {
    this.m = modulo;
  }

  // Runs `lavoro` with each byte array or string of `valori` placed in the
  // module's memory (strings as UTF-8 ended by a NUL); frees them after.
  conValori(valori, lavoro) {
    const puntatori = valori.map((v) => {
      const byte = typeof v === 'string' ? new TextEncoder().encode(v + '\0') : v;
      const p = this.m._malloc(Math.max(byte.length, 1));
      this.m.HEAPU8.set(byte, p);
      return p;
    });
    try {
      return lavoro(puntatori);
    } finally {
      puntatori.forEach((p) => this.m._free(p));
    }
  }

  // The bytes of the UTF-8 text ended by a NUL at `puntatore`, as a view
  // into the module's memory: the drawing is a megabyte of it, so its end is
  // found by the typed array's own search.
  vistaTesto(puntatore) {
    if (!puntatore) return new Uint8Array();
    const fine = this.m.HEAPU8.indexOf(0, puntatore);
    return this.m.HEAPU8.subarray(puntatore, fine < 0 ? this.m.HEAPU8.length : fine);
  }

  testo(puntatore) {
    return utf8.decode(this.vistaTesto(puntatore));
  }

  // The files the last call gave: [{nome, byte}].
  fileDati() {
    const file = [];
    for (let i = 0; i < this.m._motore_numero_file(); ++i) {
      const inizio = this.m._motore_byte_file(i);
      const lunghezza = this.m._motore_lunghezza_file(i);
      file.push({
        nome: this.testo(this.m._motore_nome_file(i)),
        byte: this.m.HEAPU8.slice(inizio, inizio + lunghezza),
      });
    }
    return file;
  }

  // `compile` of two scripts: its exit status, data files and what it tells.
  compila(linea, treno) {
    const uscita = this.conValori([linea.byte, linea.nome, treno.byte, treno.nome], (p) =>
      this.m._motore_compila(p[0], linea.byte.length, p[1], p[2], treno.byte.length, p[3]));
    return {
      uscita,
      file: this.fileDati(),
      diagnostiche: this.testo(this.m._motore_diagnostiche()),
      notaNomi: this.testo(this.m._motore_nota_nomi()),
    };
  }

  // The drawing of two scripts, as `report` draws it. With `cambiamenti`,
  // what changed since the drawing before, when that can be told:
  // {modifiche} (see aggiornamento_dom.js); else the whole HTML fragment in
  // UTF-8 bytes of its own, {byte}: a megabyte to hand over, not to copy.
  disegno(linea, treno, cambiamenti = false) {
    const fatto = this.conValori([linea.byte, linea.nome, treno.byte, treno.nome], (p) =>
      this.m._motore_disegno(p[0], linea.byte.length, p[1], p[2], treno.byte.length, p[3]));
    if (cambiamenti) {
      const modifiche = JSON.parse(this.testo(this.m._motore_modifiche_disegno()));
      if (modifiche) return { modifiche };
    }
    return { byte: this.vistaTesto(fatto).slice() };
  }

  // The last drawing whole, in UTF-8 bytes.
  ultimoDisegno() {
    return this.vistaTesto(this.m._motore_ultimo_disegno()).slice();
  }

  stileDisegno() {
    return this.testo(this.m._motore_stile_disegno());
  }

  // The scripts the program carries: 0 the built-in scenario, 1 the small example.
  incorporati(quale) {
    return this.m._motore_copioni_incorporati(quale) === 2 ? this.fileDati() : [];
  }

  // The data files [{nome, byte}] back into scripts, with the round trip's verdict.
  decompila(file) {
    this.m._motore_decompila_inizia();
    for (const f of file) {
      const esito = this.conValori([f.nome, f.byte], (p) =>
        this.m._motore_decompila_aggiungi(p[0], p[1], f.byte.length));
      if (esito !== 0) return { uscita: esito, copioni: [], testo: this.testo(this.m._motore_diagnostiche()) };
    }
    const uscita = this.m._motore_decompila();
    return {
      uscita,
      copioni: uscita === 2 ? [] : this.fileDati(),
      testo: this.testo(this.m._motore_diagnostiche()),
    };
  }

  // One message to the language server; the messages it sends back.
  lsp(messaggio) {
    const byte = new TextEncoder().encode(messaggio);
    return JSON.parse(this.conValori([byte], (p) =>
      this.testo(this.m._motore_lsp_ricevi(p[0], byte.length))));
  }
}
