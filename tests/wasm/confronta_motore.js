// The library in WebAssembly against the native authoring tool: each pair
// of scripts is compiled by both, and the data files must agree byte for
// byte, with the same exit status and the same diagnostics. The module's
// other entries are held to the tool's commands too: decompile (of the pair
// given's data files and of the corpus pairs that compile), the drawing
// (report's page body, without the rows it adds), the built-in scripts
// (scripts) and the editor's server with its column names. Any difference
// ends the run with status 1.
//
//   node --no-experimental-fetch tests/wasm/confronta_motore.js MODULE.js CLI WORK_FOLDER \
//        LINE_SCRIPT TRAIN_SCRIPT [CORPUS_FOLDER]
//
// The pair given is compiled under its own names; each file of CORPUS_FOLDER
// (a line script, a NUL, a train script, as the compile fuzz target takes
// them) is written out as Linea_linea.txt and Linea_7-.txt and compiled too.
// The module is called through the page's own wrapper (studio/src/motore.js),
// so that what is compared is what the page is given.
'use strict';
const fs = require('fs');
const path = require('path');
const { pathToFileURL } = require('url');
const { spawnSync } = require('child_process');

const [modulo, cli, lavoro, linea, treno, corpus] = process.argv.slice(2);
if (!treno) {
  console.error('usage: confronta_motore.js MODULE.js CLI WORK_FOLDER LINE TRAIN [CORPUS]');
  process.exit(2);
}

// A file as the wrapper takes it, under its path.
const copione = (file) => ({ nome: file, byte: fs.readFileSync(file) });

// The wrapper's files [{nome, byte}], by name.
const per_nome = (file) => new Map(file.map((f) => [f.nome, Buffer.from(f.byte)]));

function esegui(argomenti) {
  const r = spawnSync(cli, argomenti);
  if (r.error) throw r.error;
  return { stato: r.status, uscita: r.stdout.toString('utf8'), errori: r.stderr.toString('utf8') };
}

function file_di(cartella) {
  const file = new Map();
  if (fs.existsSync(cartella))
    for (const nome of fs.readdirSync(cartella).sort())
      file.set(nome, fs.readFileSync(path.join(cartella, nome)));
  return file;
}

function stesse_mappe(a, b) {
  if (a.size !== b.size) return false;
  for (const [nome, byte] of a) if (!b.has(nome) || !b.get(nome).equals(byte)) return false;
  return true;
}

// decompile of a folder's data files, by the module (each file given by its
// name) and by the tool; what differs, one sentence each.
function confronta_decompilazione(motore, dati) {
  const d = [];
  const verdetto = motore.decompila([...file_di(dati)].map(([nome, byte]) => ({ nome, byte })));
  const esito = verdetto.uscita, testo = verdetto.testo;
  const copioni = per_nome(verdetto.copioni);
  const uscita = path.join(lavoro, 'decompilato');
  fs.rmSync(uscita, { recursive: true, force: true });
  const n = esegui(['decompile', '--data', dati, '--out', uscita]);
  // The tool's verdict: what it tells but the line of the scripts it wrote.
  const detto = n.errori + n.uscita.split('\n').filter((r) => r && !r.startsWith('wrote '))
                                   .map((r) => r + '\n').join('');
  if (esito !== n.stato) d.push(`verdict ${esito} here, exit status ${n.stato} native`);
  if (testo !== detto) d.push(`what is told differs:\n--- here\n${testo}--- native\n${detto}`);
  if (!stesse_mappe(copioni, file_di(uscita)))
    d.push(`the scripts differ: ${[...copioni.keys()]} here, ` +
           `${[...file_di(uscita).keys()]} native`);
  return { d, esito };
}

// The module's drawing of two scripts against the body of report's page.
function confronta_disegno(motore, file_linea, file_treno) {
  const disegno = Buffer.from(motore.disegno(copione(file_linea), copione(file_treno)).byte)
                      .toString('utf8');
  const pagina = path.join(lavoro, 'pagina.html');
  esegui(['report', '--line', file_linea, '--train', file_treno, '--out', pagina]);
  const html = fs.readFileSync(pagina).toString('utf8');
  const corpo = html.slice(html.indexOf('<body>\n') + 7, html.lastIndexOf('</body>'));
  const stile = html.slice(html.indexOf('<style>') + 7, html.indexOf('</style>'));
  const d = [];
  const senza_righe = disegno.replace(/ data-copione="(linea|treno)" data-riga="\d+"/g, '');
  if (senza_righe !== corpo) d.push('the drawing is not the body of report\'s page');
  if (!/data-copione="treno" data-riga="\d+"/.test(disegno))
    d.push('no element of the drawing leads to a row');
  if (motore.stileDisegno() !== stile) d.push('the style differs');
  return d;
}

// The built-in scripts against `scripts`' files.
function confronta_incorporati(motore) {
  const d = [];
  for (const [quale, argomenti] of [[0, []], [1, ['--example', 'small']]]) {
    const cartella = path.join(lavoro, `incorporati_${quale}`);
    fs.rmSync(cartella, { recursive: true, force: true });
    esegui(['scripts', '--out', cartella, ...argomenti]);
    const file = per_nome(motore.incorporati(quale));
    if (file.size !== 2 || !stesse_mappe(file, file_di(cartella)))
      d.push(`built-in scripts ${quale}: ${[...file.keys()]} here, ` +
             `${[...file_di(cartella).keys()]} native`);
  }
  // The module's own answers past its ends.
  const m = motore.m;
  if (m._motore_copioni_incorporati(2) !== 0 || m._motore_nome_file(0) !== 0 ||
      m._motore_lunghezza_file(-1) !== 0)
    d.push('a number of no built-in scripts, or a file out of range, gave something');
  return d;
}

// The module's compile of two scripts: its exit status, files and texts.
function compila_wasm(motore, file_linea, file_treno) {
  const c = motore.compila(copione(file_linea), copione(file_treno));
  return { uscita: c.uscita, file: per_nome(c.file), errori: c.diagnostiche, nota: c.notaNomi };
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
    { id: 5, method: 'textDocument/inlayHint',
      params: { textDocument: { uri: uri_linea },
                range: { start: { line: 0, character: 0 }, end: { line: 40, character: 0 } } } },
    { id: 4, method: 'shutdown' },
    { method: 'exit' },
  ].map((m) => JSON.stringify({ jsonrpc: '2.0', ...m }));
}

const lsp_wasm = (motore, messaggi) => messaggi.flatMap((testo) => motore.lsp(testo));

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

Promise.all([require(path.resolve(modulo))(),
             import(pathToFileURL(path.join(__dirname, '../../studio/src/motore.js')))])
    .then(([modulo_caricato, { Motore }]) => {
  const m = new Motore(modulo_caricato);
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
  const nomi = lsp_n.find((r) => r.id === 5);
  if (!nomi || !Array.isArray(nomi.result) || nomi.result.length === 0) {
    ++diverse;
    console.log(`the column names were not given: ${JSON.stringify(nomi)}`);
  }
  // decompile: the pair given's data files, and a few corpus pairs that
  // compile, whichever way their round trip ends.
  let decompilati = 0;
  const esiti_decompilazione = new Set();
  for (const c of elenco) {
    const dati = path.join(lavoro, 'dati_decompile');
    const n = compila_nativo(c.linea, c.treno, dati);
    if (n.file.size === 0) continue;
    const { d, esito } = confronta_decompilazione(m, dati);
    esiti_decompilazione.add(esito);
    ++decompilati;
    if (d.length) {
      ++diverse;
      console.log(`DIFFERENT: decompile of ${c.nome}\n  ${d.join('\n  ')}`);
    }
    if (decompilati >= 12) break;
  }
  console.log(`decompile: ${decompilati} scenarios, verdicts ${[...esiti_decompilazione]}`);
  // The drawing: the pair given and a few corpus pairs, faults and all.
  for (const c of elenco.slice(0, 6)) {
    const d = confronta_disegno(m, c.linea, c.treno);
    if (d.length && !(c !== elenco[0] && d.length === 1 && d[0].startsWith('no element'))) {
      ++diverse;
      console.log(`DIFFERENT: drawing of ${c.nome}\n  ${d.join('\n  ')}`);
    }
  }
  const incorporati = confronta_incorporati(m);
  if (incorporati.length) {
    ++diverse;
    console.log(`DIFFERENT: ${incorporati.join('\n  ')}`);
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
  // Each pair, the editor's session and its column names, the pair given's
  // three files, each decompile, the drawings and the built-in scripts.
  const controlli = elenco.length + 3 + decompilati + Math.min(elenco.length, 6) + 1;
  console.log(`${controlli - diverse} passed, ${diverse} failed`);
  process.exit(diverse ? 1 : 0);
});
