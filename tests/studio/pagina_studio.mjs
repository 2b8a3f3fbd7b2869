// The studio's page driven in a real browser (Debian's Chromium, headless):
// what an author does, checked on what the page shows and saves, with the
// command-line tool as the judge of every byte. One browser session runs the
// checks, makes the screenshots kept in docs/ and measures the page on the
// longest scenario (figures printed, not judged: speed is for the benchmark).
//
//   node tests/studio/pagina_studio.mjs PAGE_FOLDER CLI WORK_FOLDER LONGEST_FOLDER [SCREENSHOT_FOLDER]
//
// PAGE_FOLDER holds the built page; CLI is compattatore-cli; LONGEST_FOLDER
// holds the longest scenario's two scripts. Exit status 1 when a check fails.

import { createRequire } from 'node:module';
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import assert from 'node:assert/strict';
import { fileURLToPath, pathToFileURL } from 'node:url';

const radice = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const richiedi = createRequire(path.join(radice, 'studio/package.json'));
const puppeteer = richiedi('puppeteer-core');
const { unzipSync } = richiedi('fflate');

const [paginaDir, cli, lavoro, lungoDir, fotoDir] = process.argv.slice(2);
if (!lungoDir) {
  console.error('usage: pagina_studio.mjs PAGE_FOLDER CLI WORK_FOLDER LONGEST_FOLDER [SCREENSHOT_FOLDER]');
  process.exit(2);
}
const scaricati = path.join(lavoro, 'scaricati');
fs.mkdirSync(scaricati, { recursive: true });

const esegui = (...argomenti) => execFileSync(cli, argomenti, { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
const eseguiAncheSeFallisce = (...argomenti) => {
  try { return esegui(...argomenti); } catch (e) { return e.stdout; }
};

// ---- the checks, each named; a failure is told and the next check runs

let falliti = 0;
async function verifica(nome, prova) {
  try {
    await prova();
    console.log(`ok - ${nome}`);
  } catch (e) {
    falliti++;
    console.log(`not ok - ${nome}\n  ${String(e.stack || e).split('\n').join('\n  ')}`);
  }
}

const browser = await puppeteer.launch({
  executablePath: '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
         '--disable-background-networking', '--disable-component-update', '--disable-sync',
         '--allow-file-access-from-files'],
  userDataDir: fs.mkdtempSync(path.join(lavoro, 'profilo-')),
});
const page = await browser.newPage();
await page.setViewport({ width: 1400, height: 900 });
const richiesteEsterne = [];
page.on('request', (r) => {
  if (!/^(file|blob|data):|^http:\/\/127\.0\.0\.1:\d+\//.test(r.url())) richiesteEsterne.push(r.url());
});
const erroriPagina = [];
page.on('pageerror', (e) => { console.log('PAGEERROR', e.message, e.stack); erroriPagina.push(e.message ?? JSON.stringify(e)); });
// A reload with unsaved text asks first; the author says yes.
page.on('dialog', (d) => d.accept());
const cdp = await page.createCDPSession();
await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: scaricati, eventsEnabled: true });

// The page keeps the language server's diagnostics per script for the checks.
async function apriPagina() {
  await page.goto(pathToFileURL(path.join(paginaDir, 'index.html')).href);
  await page.waitForFunction(() => window.studio?.stato.viste.treno, { timeout: 30000 });
  await page.evaluate(() => {
    window.diagnosticheViste = {};
    window.disegni = 0;
    window.studio.eventi.addEventListener('diagnostiche', (e) => {
      window.diagnosticheViste[decodeURIComponent(e.detail.uri.replace(/.*\//, ''))] = e.detail.diagnostiche;
    });
    window.studio.eventi.addEventListener('disegno', () => window.disegni++);
  });
}

const testoDi = (quale) => page.evaluate((q) => window.studio.stato.viste[q].state.doc.toString(), quale);
const nomeDi = (quale) => page.evaluate((q) => window.studio.stato[q].nome, quale);

// Places the cursor in script `quale` at `colonna` of the first row that
// starts with `inizio`; the row's index.
async function cursoreSu(quale, inizio, colonna) {
  return page.evaluate((q, i, c) => {
    const v = window.studio.stato.viste[q];
    const righe = v.state.doc.toString().split('\n');
    const riga = righe.findIndex((r) => r.startsWith(i));
    v.dispatch({ selection: { anchor: v.state.doc.line(riga + 1).from + c }, scrollIntoView: true });
    v.focus();
    return riga;
  }, quale, inizio, colonna);
}

// Waits until the diagnostics of `nome` satisfy `condizione` (a function
// body over `d`, the list).
async function attendiDiagnostiche(nome, condizione) {
  await page.waitForFunction(`(() => { const d = window.diagnosticheViste[${JSON.stringify(nome)}]; return d && (${condizione}); })()`,
                             { timeout: 20000 });
  return page.evaluate((n) => window.diagnosticheViste[n], nome);
}

async function attendiScaricato(nome) {
  const file = path.join(scaricati, nome);
  for (let i = 0; i < 200 && !fs.existsSync(file); ++i) await new Promise((r) => setTimeout(r, 100));
  assert.ok(fs.existsSync(file), `${nome} was not downloaded`);
  return file;
}

function fileCartella(cartella) {
  return Object.fromEntries(fs.readdirSync(cartella).sort().map((n) => [n, fs.readFileSync(path.join(cartella, n))]));
}

// Compiles what the page holds into data files through the page's own
// "Data files" button; the zip's files by name.
async function datiDallaPagina() {
  for (const f of fs.readdirSync(scaricati)) fs.rmSync(path.join(scaricati, f));
  await page.click('#salva-dati');
  const zip = await attendiScaricato(`${(await nomeDi('linea')).replace(/_linea\.txt$/, '')}_data.zip`);
  await new Promise((r) => setTimeout(r, 300));
  return Object.fromEntries(Object.entries(unzipSync(fs.readFileSync(zip))).map(([n, b]) => [n, Buffer.from(b)]));
}

// The same scripts compiled by the command-line tool.
function datiDellaRigaDiComando(linea, treno) {
  const fuori = fs.mkdtempSync(path.join(lavoro, 'cli-'));
  eseguiAncheSeFallisce('compile', '--line', linea, '--train', treno, '--out', fuori);
  return fileCartella(fuori);
}

async function apriDaDisco(...file) {
  const input = await page.$('#apri-file');
  await input.uploadFile(...file);
}

function stessiFile(pagina, riga) {
  assert.deepEqual(Object.keys(pagina).sort(), Object.keys(riga).sort());
  for (const nome of Object.keys(riga))
    assert.ok(pagina[nome].equals(riga[nome]), `${nome} differs from the command-line compile`);
}

await apriPagina();

await verifica('the page opens on the small example, with no error in either script', async () => {
  assert.equal(await nomeDi('linea'), 'Lago_Verde_linea.txt');
  assert.equal(await nomeDi('treno'), 'Lago_Verde_101-.txt');
  const es = fs.mkdtempSync(path.join(lavoro, 'esempio-'));
  esegui('scripts', '--example', 'small', '--out', es);
  assert.equal(await testoDi('linea'), fs.readFileSync(path.join(es, 'Lago_Verde_linea.txt'), 'utf8').replace(/\r\n/g, '\n'));
  for (const n of ['Lago_Verde_linea.txt', 'Lago_Verde_101-.txt'])
    await attendiDiagnostiche(n, 'd.every((x) => x.severity !== 1)');
  await page.waitForFunction(() => window.studio && document.querySelector('#disegno').shadowRoot.querySelector('svg'));
});

await verifica('each value shows its column name inline', async () => {
  await page.waitForFunction(() => document.querySelectorAll('#editore-linea .cm-nome-colonna').length > 0, { timeout: 10000 });
  const nomi = await page.$$eval('#editore-linea .cm-nome-colonna', (e) => e.map((x) => x.textContent));
  assert.ok(nomi.length > 5, `only ${nomi.length} column names shown`);
});

let rigaSbagliata;
await verifica('a misspelt keyword is told at its line and column, with its did-you-mean fix', async () => {
  rigaSbagliata = await cursoreSu('linea', 'pendenza,  1000', 'pendenz'.length);
  await page.keyboard.type('z');
  const d = await attendiDiagnostiche('Lago_Verde_linea.txt', 'd.some((x) => x.severity === 1)');
  const errore = d.find((x) => x.severity === 1);
  assert.equal(errore.range.start.line, rigaSbagliata);
  assert.equal(errore.range.start.character, 0);
  assert.match(errore.message, /pendenzza/);
  const sottolineato = await page.waitForSelector('#editore-linea .cm-lintRange-error');
  // As an author meets it: the mouse over the underlined keyword shows the
  // message with its fix.
  await sottolineato.hover();
  const suggerimento = await page.waitForSelector('.cm-tooltip-lint', { timeout: 10000 });
  assert.match(await suggerimento.evaluate((e) => e.textContent), /did you mean "pendenza"/);
  if (fotoDir) await page.screenshot({ path: path.join(fotoDir, 'studio_diagnostica.png') });
  await page.mouse.move(5, 5);
  // The fix, from the list of problems (Ctrl-Shift-M), as an author takes it.
  await page.keyboard.down('Control'); await page.keyboard.down('Shift');
  await page.keyboard.press('KeyM');
  await page.keyboard.up('Shift'); await page.keyboard.up('Control');
  const pulsante = await page.waitForSelector('#editore-linea .cm-panel-lint .cm-diagnosticAction', { timeout: 10000 });
  assert.match(await pulsante.evaluate((b) => b.textContent), /pendenza/);
  await pulsante.click();
  await attendiDiagnostiche('Lago_Verde_linea.txt', 'd.every((x) => x.severity !== 1)');
  const righe = (await testoDi('linea')).split('\n');
  assert.ok(righe[rigaSbagliata].startsWith('pendenza,  1000'), righe[rigaSbagliata]);
  await page.keyboard.press('Escape');
});

// Redrawn in place, change by change: once the redraws have settled, the
// drawing shown is what the whole of the last drawing's markup gives.
async function disegnoComeIlSuoMarkup() {
  await page.waitForFunction(() => !window.studio.disegno.inCorso, { timeout: 20000 });
  assert.ok(await page.evaluate(async () => {
    const d = window.studio.disegno, t = document.createElement('div');
    t.innerHTML = await d.markup();
    const ora = d.corpo.cloneNode(true);
    // The mark of the row under the cursor is the studio's, not the drawing's.
    for (const el of ora.querySelectorAll('.scelto')) {
      el.classList.remove('scelto');
      if (!el.getAttribute('class')) el.removeAttribute('class');
    }
    return t.innerHTML === ora.innerHTML;
  }), 'the drawing changed in place differs from its markup');
}

// The left edge of what row `riga` of `quale` drew, in the drawing's own units.
const xDi = (quale, riga) => page.evaluate((q, r) => {
  const el = document.querySelector('#disegno').shadowRoot.querySelector(`[data-copione="${q}"][data-riga="${r}"]`);
  return el ? el.getBBox().x : null;
}, quale, riga);

await verifica('moving a station moves it on the drawing', async () => {
  const riga = await cursoreSu('treno', 'stazione,  2700', 'stazione,  '.length);
  const prima = await xDi('treno', riga);
  assert.notEqual(prima, null, 'the station draws no element naming its row');
  await page.keyboard.down('Shift');
  for (let i = 0; i < 4; ++i) await page.keyboard.press('ArrowRight');
  await page.keyboard.up('Shift');
  await page.keyboard.type('4000');
  await page.waitForFunction((q, r, x) => {
    const el = document.querySelector('#disegno').shadowRoot.querySelector(`[data-copione="${q}"][data-riga="${r}"]`);
    return el && el.getBBox().x > x;
  }, { timeout: 10000 }, 'treno', riga, prima);
  if (fotoDir) await page.screenshot({ path: path.join(fotoDir, 'studio.png') });
  await disegnoComeIlSuoMarkup();
});

await verifica('a click on the drawing moves the cursor to the row that drew it', async () => {
  const rigaSegnale = (await testoDi('treno')).split('\n').findIndex((r) => r.startsWith('segnale,'));
  await page.evaluate((r) => {
    document.querySelector('#disegno').shadowRoot.querySelector(`[data-copione="treno"][data-riga="${r}"]`)
      .dispatchEvent(new MouseEvent('click', { bubbles: true }));
  }, rigaSegnale);
  const cursore = await page.evaluate(() => {
    const v = window.studio.stato.viste.treno;
    return v.state.doc.lineAt(v.state.selection.main.head).number - 1;
  });
  assert.equal(cursore, rigaSegnale);
});

// A worker that dies (out of memory on a huge script) is started again:
// the drawing comes back from the new one, and the language client opens
// both scripts again on its new server.
await verifica('a worker that stops is started again, and the page goes on', async () => {
  const stato = () => page.$eval('#stato', (e) => e.textContent);
  await page.evaluate(() => window.studio.lavoratori.disegnatore.ricomincia('out of memory, as a test'));
  assert.match(await stato(), /^The drawing stopped \(out of memory, as a test\) and was started again/);
  await page.waitForFunction(() => !window.studio.disegno.inCorso && window.studio.disegno.mostrato);
  await disegnoComeIlSuoMarkup();

  await page.evaluate(() => window.studio.lavoratori.collegamento.ricomincia('out of memory, as a test'));
  assert.match(await stato(), /^The checker stopped \(out of memory, as a test\) and was started again/);
  const nome = await page.evaluate(() => window.studio.stato.treno.nome);
  await page.evaluate(() => { window.diagnosticheViste = {}; });
  // "segnale" cut to "segna", a row kind of none, and back.
  const riga = await cursoreSu('treno', 'segnale,', 'segna'.length);
  for (let i = 0; i < 2; ++i) await page.keyboard.press('Delete');
  const d = await attendiDiagnostiche(nome, 'd.some((x) => x.severity === 1)');
  assert.ok(d.some((x) => x.range.start.line === riga), JSON.stringify(d));
  await page.keyboard.type('le');
  await attendiDiagnostiche(nome, 'd.every((x) => x.severity !== 1)');
});

const incorporato = fs.mkdtempSync(path.join(lavoro, 'incorporato-'));
esegui('scripts', '--out', incorporato);
const [lineaIncorporata, trenoIncorporato] = ['_linea.txt', '-.txt'].map((c) =>
  path.join(incorporato, fs.readdirSync(incorporato).find((n) => n.endsWith(c))));

await verifica('the built-in scenario saves the data files the command-line tool writes', async () => {
  await page.click('#apri-incorporato');
  await page.waitForFunction(() => window.studio.stato.linea.nome.startsWith('Castoria'));
  stessiFile(await datiDallaPagina(), datiDellaRigaDiComando(lineaIncorporata, trenoIncorporato));
});

await verifica('the longest scenario, opened from disk, saves the same data files', async () => {
  const [l, t] = ['_linea.txt', '-.txt'].map((c) =>
    path.join(lungoDir, fs.readdirSync(lungoDir).find((n) => n.endsWith(c))));
  await apriDaDisco(l, t);
  await page.waitForFunction((n) => window.studio.stato.viste.linea.state.doc.length === n, { timeout: 30000 },
                             fs.readFileSync(l, 'utf8').replace(/\r\n/g, '\n').length);
  stessiFile(await datiDallaPagina(), datiDellaRigaDiComando(l, t));
});

await verifica('data files open as scripts, with the round trip verdict', async () => {
  const dati = fs.mkdtempSync(path.join(lavoro, 'dati-'));
  esegui('compile', '--line', lineaIncorporata, '--train', trenoIncorporato, '--out', dati);
  const copioni = fs.mkdtempSync(path.join(lavoro, 'decompilati-'));
  esegui('decompile', '--data', dati, '--out', copioni);
  await apriDaDisco(...fs.readdirSync(dati).map((n) => path.join(dati, n)));
  await page.waitForFunction(() => /Decompiled/.test(document.querySelector('#stato').textContent), { timeout: 30000 });
  assert.match(await page.$eval('#stato', (e) => e.textContent), /same bytes/);
  // Saved as scripts, they are byte for byte what `decompile` writes.
  for (const f of fs.readdirSync(scaricati)) fs.rmSync(path.join(scaricati, f));
  await page.click('#salva-copioni');
  for (const nome of fs.readdirSync(copioni)) {
    const salvato = fs.readFileSync(await attendiScaricato(nome));
    assert.ok(salvato.equals(fs.readFileSync(path.join(copioni, nome))), `${nome} differs from decompile's`);
  }
});

await verifica('bad input: data files of random bytes are an error in the page, and the page goes on', async () => {
  const rotto = path.join(lavoro, 'Rotto_7.sim');
  fs.writeFileSync(rotto, Buffer.from(Array.from({ length: 5000 }, (_, i) => (i * 7919) & 0xff)));
  await apriDaDisco(rotto);
  await page.waitForFunction(() => !document.querySelector('#messaggi').hidden, { timeout: 20000 });
  assert.match(await page.$eval('#stato', (e) => e.className), /errore/);
  await page.click('#apri-esempio');
  await page.waitForFunction(() => window.studio.stato.linea.nome === 'Lago_Verde_linea.txt');
});

await verifica('a paste of 100 MB is refused with a message, and the script stays', async () => {
  const prima = await testoDi('treno');
  await page.evaluate(() => {
    const dati = new DataTransfer();
    dati.setData('text/plain', 'x'.repeat(100 * 1024 * 1024));
    window.studio.stato.viste.treno.contentDOM.dispatchEvent(new ClipboardEvent('paste', { clipboardData: dati, bubbles: true, cancelable: true }));
  });
  assert.match(await page.$eval('#stato', (e) => e.textContent), /64 MB/);
  assert.equal(await testoDi('treno'), prima);
});

await verifica('unsaved text is kept and offered back after a reload', async () => {
  await cursoreSu('linea', '[generale]', 0);
  await page.keyboard.type('-- kept across a reload\n');
  await new Promise((r) => setTimeout(r, 1000));
  await page.reload();
  await page.waitForSelector('#recupero:not([hidden])', { timeout: 20000 });
  await page.click('#recupera');
  await page.waitForFunction(() => window.studio.stato.viste.linea.state.doc.toString().startsWith('-- kept across a reload'));
});

await verifica('the page asked nothing of the network', async () => {
  assert.deepEqual(richiesteEsterne, []);
  assert.deepEqual(erroriPagina, []);
});

await verifica('served by `studio`, the page opens the folder\'s scripts and saves them there, never over a changed file', async () => {
  const cartella = fs.mkdtempSync(path.join(lavoro, 'cartella-'));
  esegui('scripts', '--example', 'small', '--out', cartella);
  const server = spawn(cli, ['studio', cartella, '--no-browser', '--page', paginaDir], { stdio: ['ignore', 'pipe', 'inherit'] });
  try {
    const indirizzo = await new Promise((risolvi, rifiuta) => {
      let letto = '';
      server.stdout.on('data', (d) => {
        letto += d;
        const trovato = letto.match(/studio: (http:\/\/127\.0\.0\.1:\d+\/)/);
        if (trovato) risolvi(trovato[1]);
      });
      server.on('exit', (c) => rifiuta(new Error(`studio ended with ${c}`)));
    });
    await page.goto(indirizzo);
    await page.waitForFunction(() => /Opened the scripts of/.test(document.querySelector('#stato').textContent), { timeout: 30000 });
    const fileLinea = path.join(cartella, 'Lago_Verde_linea.txt');
    await cursoreSu('linea', '[generale]', 0);
    await page.keyboard.type('-- saved from the studio\n');
    await page.click('#salva-copioni');
    await page.waitForFunction(() => /^Saved .* in /.test(document.querySelector('#stato').textContent), { timeout: 10000 });
    assert.ok(fs.readFileSync(fileLinea, 'latin1').startsWith('-- saved from the studio\r\n[generale]\r\n'));
    // Someone else changes the file: the page's next save is refused.
    fs.writeFileSync(fileLinea, '-- changed elsewhere\r\n' + fs.readFileSync(fileLinea, 'latin1'), 'latin1');
    const diFuori = fs.readFileSync(fileLinea);
    await page.keyboard.type('-- a second change\n');
    await page.click('#salva-copioni');
    await page.waitForFunction(() => /^Not saved/.test(document.querySelector('#stato').textContent), { timeout: 10000 });
    assert.ok(fs.readFileSync(fileLinea).equals(diFuori), 'the file changed elsewhere was written over');
  } finally {
    server.kill('SIGTERM');
  }
});

// ---- measurements on the longest scenario, printed for the benchmark's record

const mediana = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];

async function misura() {
  const [l, t] = ['_linea.txt', '-.txt'].map((c) =>
    path.join(lungoDir, fs.readdirSync(lungoDir).find((n) => n.endsWith(c))));
  const inizioCarico = Date.now();
  await apriPagina();
  const carico = await page.evaluate(() => performance.getEntriesByName('editori-pronti')[0]?.startTime);
  console.log(`# first load to a usable editor: ${carico?.toFixed(0)} ms (page start to editors made; ${Date.now() - inizioCarico} ms with the test's own waiting)`);
  await apriDaDisco(l, t);
  const nomeTreno = path.basename(t);
  await attendiDiagnostiche(nomeTreno, 'true');
  // The benchmark's own edit: the first station's position off the 50 m
  // grid (refused, so the train script is read twice) and back, in turn.
  const tempi = await page.evaluate(async (uri) => {
    const v = window.studio.stato.viste.treno;
    const prossimo = (tipo, condizione) => new Promise((risolvi) => {
      const f = (e) => { if (condizione(e.detail)) { window.studio.eventi.removeEventListener(tipo, f); risolvi(performance.now()); } };
      window.studio.eventi.addEventListener(tipo, f);
    });
    const riga = v.state.doc.toString().split('\n').findIndex((r) => r.startsWith('stazione,'));
    const inizioRiga = v.state.doc.line(riga + 1).from;
    const testoRiga = v.state.doc.line(riga + 1).text;
    const da = inizioRiga + testoRiga.indexOf(',') + 1 + (testoRiga.slice(testoRiga.indexOf(',') + 1).length -
               testoRiga.slice(testoRiga.indexOf(',') + 1).trimStart().length);
    let attuale = testoRiga.slice(da - inizioRiga).split(',')[0];
    const diagnostiche = [], disegni = [];
    for (let i = 0; i < 20; ++i) {
      const nuovo = i % 2 === 0 ? '25' : '0';
      const t0 = performance.now();
      const d = prossimo('diagnostiche', (x) => x.uri.endsWith(encodeURIComponent(uri)));
      const g = prossimo('disegno', (x) => x.inizio >= t0);
      v.dispatch({ changes: { from: da, to: da + attuale.length, insert: nuovo } });
      attuale = nuovo;
      diagnostiche.push(await d - t0);
      await g;
      // Drawn means laid out too, as the author sees it.
      document.body.offsetHeight;
      disegni.push(performance.now() - t0);
      // The next edit comes after the page has drawn its frame.
      await new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0)));
    }
    return { diagnostiche, disegni };
  }, nomeTreno);
  // Twenty edits of the longest line, each refusing a station or taking it
  // back: the drawing changed in place is still the whole of its markup.
  await verifica('on the longest line, the drawing changed at every keystroke stays its markup',
                 disegnoComeIlSuoMarkup);
  console.log(`# keystroke to diagnostics: median ${mediana(tempi.diagnostiche).toFixed(1)} ms of 20 edits (${tempi.diagnostiche.map((x) => x.toFixed(0)).join(' ')})`);
  console.log(`# keystroke to the redrawn drawing: median ${mediana(tempi.disegni).toFixed(1)} ms of 20 edits (${tempi.disegni.map((x) => x.toFixed(0)).join(' ')})`);
}
await misura();

await browser.close();
process.exit(falliti ? 1 : 0);
