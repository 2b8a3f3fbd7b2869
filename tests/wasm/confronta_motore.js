// The library in WebAssembly against the native authoring tool: each pair
// of scripts is compiled by both, and the data files must agree byte for
// byte, with the same exit status and the same diagnostics. Any difference
// ends the run with status 1.
//
//   node --no-experimental-fetch tests/wasm/confronta_motore.js MODULE.js CLI WORK_FOLDER \
//        LINE_SCRIPT TRAIN_SCRIPT [CORPUS_FOLDER]
//
// The pair given is compiled under its own names; each file of CORPUS_FOLDER
// (a line script, a NUL, a train script, as the compile fuzz target takes
// them) is written out as Linea_linea.txt and Linea_7-.txt and compiled too.
'use strict';
const fs = require('fs');
const path = require('path');
const { spawnSync } = require('child_process');

const [modulo, cli, lavoro, linea, treno, corpus] = process.argv.slice(2);
if (!treno) {
  console.error('usage: confronta_motore.js MODULE.js CLI WORK_FOLDER LINE TRAIN [CORPUS]');
  process.exit(2);
}

// The module's compile of two scripts: its exit status, files and texts.
function compila_wasm(m, file_linea, file_treno) {
  const metti = (byte) => {
    const p = m._malloc(Math.max(byte.length, 1));
    m.HEAPU8.set(byte, p);
    return p;
  };
  const metti_testo = (testo) => metti(Buffer.from(testo + '\0', 'utf8'));
  const byte_linea = fs.readFileSync(file_linea);
  const byte_treno = fs.readFileSync(file_treno);
  const puntatori = [metti(byte_linea), metti_testo(file_linea), metti(byte_treno),
                     metti_testo(file_treno)];
  const uscita = m._motore_compila(puntatori[0], byte_linea.length, puntatori[1], puntatori[2],
                                   byte_treno.length, puntatori[3]);
  puntatori.forEach((p) => m._free(p));
  const file = new Map();
  for (let i = 0; i < m._motore_numero_file(); ++i) {
    const inizio = m._motore_byte_file(i);
    file.set(m.UTF8ToString(m._motore_nome_file(i)),
             Buffer.from(m.HEAPU8.slice(inizio, inizio + m._motore_lunghezza_file(i))));
  }
  return { uscita, file, errori: m.UTF8ToString(m._motore_diagnostiche()),
           nota: m.UTF8ToString(m._motore_nota_nomi()) };
}

// The native tool's compile of the same scripts into a fresh folder.
function compila_nativo(file_linea, file_treno, cartella) {
  fs.rmSync(cartella, { recursive: true, force: true });
  const r = spawnSync(cli, ['compile', '--line', file_linea, '--train', file_treno, '--out',
                            cartella]);
  if (r.error) throw r.error;
  const file = new Map();
  if (fs.existsSync(cartella))
    for (const nome of fs.readdirSync(cartella))
      file.set(nome, fs.readFileSync(path.join(cartella, nome)));
  return { uscita: r.status, file, errori: r.stderr.toString('utf8'),
           uscita_testo: r.stdout.toString('utf8') };
}

// What differs between the two compiles, one sentence each.
function differenze(w, n) {
  const d = [];
  if (w.uscita !== n.uscita) d.push(`exit status ${w.uscita} here, ${n.uscita} native`);
  const nomi = new Set([...w.file.keys(), ...n.file.keys()]);
  for (const nome of [...nomi].sort()) {
    const a = w.file.get(nome), b = n.file.get(nome);
    if (!a || !b) { d.push(`${nome} written ${a ? 'here only' : 'natively only'}`); continue; }
    if (a.equals(b)) continue;
    let i = 0;
    while (i < a.length && i < b.length && a[i] === b[i]) ++i;
    d.push(`${nome}: ${a.length} bytes here, ${b.length} native, first difference at byte ${i}`);
  }
  if (w.errori !== n.errori)
    d.push(`diagnostics differ:\n--- here\n${w.errori}--- native\n${n.errori}`);
  if (!n.uscita_testo.startsWith(w.nota))
    d.push(`the note on names differs: "${w.nota}" here, native output "${n.uscita_testo}"`);
  return d;
}

function coppie() {
  const elenco = [{ nome: 'the pair given', linea, treno }];
  if (!corpus) return elenco;
  for (const voce of fs.readdirSync(corpus).sort()) {
    const byte = fs.readFileSync(path.join(corpus, voce));
    const separatore = byte.indexOf(0);
    const cartella = path.join(lavoro, 'corpus', voce);
    fs.mkdirSync(cartella, { recursive: true });
    const l = path.join(cartella, 'Linea_linea.txt'), t = path.join(cartella, 'Linea_7-.txt');
    fs.writeFileSync(l, separatore < 0 ? byte : byte.subarray(0, separatore));
    fs.writeFileSync(t, separatore < 0 ? Buffer.alloc(0) : byte.subarray(separatore + 1));
    elenco.push({ nome: `corpus ${voce}`, linea: l, treno: t });
  }
  return elenco;
}

// An editor's session with the language server: the scripts opened, the
// train script replaced by another, a hover and the diagnostics, then the
// end of the session. The messages the server sends back, as objects.
function sessione_editor(testo_linea, testo_treno, altro_treno) {
  const uri_linea = 'file:///studio/Castoria_Belvento_linea.txt';
  const uri_treno = 'file:///studio/Castoria_Belvento_46183-.txt';
  const apri = (uri, text) => ({ method: 'textDocument/didOpen',
                                 params: { textDocument: { uri, languageId: 'plaintext',
                                                           version: 1, text } } });
  return [
    { id: 1, method: 'initialize', params: { processId: null, rootUri: null, capabilities: {} } },
    { method: 'initialized', params: {} },
    apri(uri_linea, testo_linea),
    apri(uri_treno, testo_treno),
    { id: 2, method: 'textDocument/hover',
      params: { textDocument: { uri: uri_linea }, position: { line: 3, character: 2 } } },
    { method: 'textDocument/didChange',
      params: { textDocument: { uri: uri_treno, version: 2 },
                contentChanges: [{ text: altro_treno }] } },
    { id: 3, method: 'textDocument/documentSymbol', params: { textDocument: { uri: uri_treno } } },
    { id: 4, method: 'shutdown' },
    { method: 'exit' },
  ].map((m) => JSON.stringify({ jsonrpc: '2.0', ...m }));
}

function lsp_wasm(m, messaggi) {
  const risposte = [];
  for (const testo of messaggi) {
    const byte = Buffer.from(testo, 'utf8');
    const p = m._malloc(byte.length);
    m.HEAPU8.set(byte, p);
    risposte.push(...JSON.parse(m.UTF8ToString(m._motore_lsp_ricevi(p, byte.length))));
    m._free(p);
  }
  return risposte;
}

function lsp_nativo(messaggi) {
  const ingresso = messaggi.map((t) =>
    `Content-Length: ${Buffer.byteLength(t, 'utf8')}\r\n\r\n${t}`).join('');
  const r = spawnSync(cli, ['lsp'], { input: ingresso });
  if (r.error) throw r.error;
  const risposte = [];
  let resto = r.stdout;
  while (resto.length) {
    const fine = resto.indexOf('\r\n\r\n');
    const lunghezza = Number(/Content-Length: (\d+)/.exec(resto.subarray(0, fine))[1]);
    risposte.push(JSON.parse(resto.subarray(fine + 4, fine + 4 + lunghezza).toString('utf8')));
    resto = resto.subarray(fine + 4 + lunghezza);
  }
  return risposte;
}

// Milliseconds per call, over enough calls to take a tenth of a second.
function tempo_per_volta(fai) {
  let volte = 0;
  const inizio = process.hrtime.bigint();
  let trascorsi = 0;
  do {
    fai();
    ++volte;
    trascorsi = Number(process.hrtime.bigint() - inizio) / 1e6;
  } while (trascorsi < 100 || volte < 3);
  return trascorsi / volte;
}

require(path.resolve(modulo))().then((m) => {
  let diverse = 0, con_file = 0;
  const elenco = coppie();
  for (const c of elenco) {
    const w = compila_wasm(m, c.linea, c.treno);
    const n = compila_nativo(c.linea, c.treno, path.join(lavoro, 'nativo'));
    con_file += n.file.size > 0;
    const d = differenze(w, n);
    if (d.length) {
      ++diverse;
      console.log(`DIFFERENT: ${c.nome}\n  ${d.join('\n  ')}`);
    }
  }
  // The editor's server: the same answers, message for message.
  const corpo = (f) => fs.readFileSync(f).toString('latin1');
  const altro = elenco.length > 1 ? corpo(elenco[1].treno) : '';
  const messaggi = sessione_editor(corpo(linea), corpo(treno), altro);
  const lsp_w = lsp_wasm(m, messaggi), lsp_n = lsp_nativo(messaggi);
  const diagnosi = lsp_n.filter((r) => r.method === 'textDocument/publishDiagnostics');
  if (JSON.stringify(lsp_w) !== JSON.stringify(lsp_n) || diagnosi.length < 3) {
    ++diverse;
    console.log(`DIFFERENT: the editor's server\n--- here\n${JSON.stringify(lsp_w)}\n` +
                `--- native\n${JSON.stringify(lsp_n)}`);
  } else {
    console.log(`editor's server: ${lsp_n.length} messages back, the same both ways`);
  }
  // A comparison of nothing proves nothing: the pair given must compile.
  const prima = compila_wasm(m, linea, treno);
  if (prima.file.size !== 3) {
    console.log(`the pair given wrote ${prima.file.size} data files, not 3`);
    ++diverse;
  }
  const wasm_ms = tempo_per_volta(() => compila_wasm(m, linea, treno));
  const nativo_ms =
      tempo_per_volta(() => compila_nativo(linea, treno, path.join(lavoro, 'nativo')));
  console.log(`compile of the pair given: ${wasm_ms.toFixed(1)} ms in WebAssembly under Node, ` +
              `${nativo_ms.toFixed(1)} ms native (a whole process, files written)`);
  console.log(`${elenco.length} pairs compared, ${con_file} of them with data files`);
  // Each pair, the editor's session and the pair given's three files.
  const controlli = elenco.length + 2;
  console.log(`${controlli - diverse} passed, ${diverse} failed`);
  process.exit(diverse ? 1 : 0);
});
