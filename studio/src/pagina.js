// The studio: the line script and the train script side by side, checked by
// the language server as the author types, the scenario drawn beside them,
// and the files opened and saved as the command-line tool reads and writes
// them.

import { Collegamento } from './collegamento.js';
import { Disegno } from './disegno.js';
import { nuovoClient, nuovoEditore, vaiARiga } from './editori.js';
import { fineRigaDi, leggiTesto, scriviTesto } from './testi.js';
import { conserva, dimentica, ritrova } from './archivio.js';
import { leggiCartella, leggiCopione, salvaCopione, servita } from './cartella.js';
import { scarica, scaricaZip } from './scaricamenti.js';

const $ = (id) => document.getElementById(id);
const QUALI = ['linea', 'treno'];

const collegamento = new Collegamento();
// The drawing has a worker of its own: a redraw never waits behind the
// language server, nor the diagnostics behind a redraw.
const disegnatore = new Collegamento();
const eventi = new EventTarget();  // 'diagnostiche' and 'disegno', for whoever measures
const stato = {
  linea: { nome: '', codifica: 'utf-8', fineRiga: '\r\n', versione: null },
  treno: { nome: '', codifica: 'utf-8', fineRiga: '\r\n', versione: null },
  viste: {},
  salvato: true,
};

function avvisa(testo, tipo = 'info') {
  const s = $('stato');
  s.textContent = testo;
  s.className = tipo;
}

function mostraTesto(titolo, testo) {
  $('messaggi-titolo').textContent = titolo;
  $('messaggi-testo').textContent = testo;
  $('messaggi').hidden = !testo;
}

// ---- the drawing, redrawn after each change

function copioneDa(quale) {
  const view = stato.viste[quale];
  const testo = view.state.doc.sliceString(0, view.state.doc.length, stato[quale].fineRiga);
  const scritto = scriviTesto(testo, stato[quale].codifica);
  return { nome: stato[quale].nome, byte: scritto.byte, cambiata: scritto.cambiata };
}

const disegno = new Disegno($('disegno'), {
  alClic: (quale, riga) => { if (stato.viste[quale]) vaiARiga(stato.viste[quale], riga); },
  chiedi: (mostrato) => disegnatore.chiedi('disegno', { linea: copioneDa('linea'), treno: copioneDa('treno'), mostrato }),
  intero: () => disegnatore.chiedi('ultimoDisegno'),
  fatto: (tempi) => eventi.dispatchEvent(new CustomEvent('disegno', { detail: tempi })),
  fallito: (e) => avvisa(`The drawing failed: ${e.message}`, 'errore'),
});
const ridisegna = () => disegno.ridisegna();

// ---- the editors

let timerConserva = -1;
function cambiato() {
  stato.salvato = false;
  // After the change has gone to the language server (its sync is due
  // first), so the diagnostics never wait for a drawing.
  setTimeout(ridisegna, 0);
  clearTimeout(timerConserva);
  timerConserva = setTimeout(() => {
    conserva({
      quando: Date.now(),
      ...Object.fromEntries(QUALI.map((q) => [q, {
        nome: stato[q].nome, codifica: stato[q].codifica, versione: stato[q].versione,
        fineRiga: stato[q].fineRiga, testo: stato.viste[q].state.doc.toString(),
      }])),
    }).catch((e) => avvisa(`The browser could not keep the unsaved scripts: ${e.message}`, 'errore'));
  }, 400);
}

// One client for the page's life: opening other scripts closes the old
// documents and opens the new ones on the same connection.
const client = nuovoClient((uri, diagnostiche) =>
  eventi.dispatchEvent(new CustomEvent('diagnostiche', { detail: { uri, diagnostiche } })));
client.connect(collegamento.trasporto());

function apriCopioni(copioni, messaggio) {
  for (const q of QUALI) stato.viste[q]?.destroy();
  for (const q of QUALI) {
    Object.assign(stato[q], { nome: copioni[q].nome, codifica: copioni[q].codifica,
                              fineRiga: copioni[q].fineRiga ?? fineRigaDi(copioni[q].testo),
                              versione: copioni[q].versione ?? null });
    $(`nome-${q}`).textContent = copioni[q].nome;
    stato.viste[q] = nuovoEditore({
      genitore: $(`editore-${q}`), client, nome: copioni[q].nome, testo: copioni[q].testo,
      eventi: {
        cambiato,
        cursore: (_view, riga) => disegno.evidenzia(q, riga),
        troppoLungo: (n) => avvisa(`Not taken: ${(n / 1048576).toFixed(1)} MB of text, and a script ` +
                                   'is read up to 64 MB. The script is as it was.', 'errore'),
      },
    });
  }
  stato.salvato = true;
  performance.mark('editori-pronti');
  if (messaggio) avvisa(messaggio);
  ridisegna();
}

// The worker can die (out of memory on a huge script): the client starts
// again on a new worker and opens both scripts again.
collegamento.allaRipartenza.push((motivo) => {
  avvisa(`The checker stopped (${motivo}) and was started again.`, 'errore');
  client.disconnect();
  client.connect(collegamento.trasporto());
});
disegnatore.allaRipartenza.push((motivo) => {
  avvisa(`The drawing stopped (${motivo}) and was started again.`, 'errore');
  ridisegna();
});

function copioniDaFile(file) {
  const [linea, treno] = file;
  return {
    linea: { nome: linea.nome, ...leggiTesto(linea.byte) },
    treno: { nome: treno.nome, ...leggiTesto(treno.byte) },
  };
}

// ---- opening

async function apriIncorporati(quale, descrizione) {
  const file = await collegamento.chiedi('incorporati', { quale });
  apriCopioni(copioniDaFile(file), `Opened ${descrizione}.`);
}

async function apriDaDisco(lista) {
  const file = await Promise.all([...lista].map(async (f) => ({ nome: f.name, byte: new Uint8Array(await f.arrayBuffer()) })));
  const dati = file.filter((f) => /\.(sim|dat)$/i.test(f.nome));
  if (dati.length) return apriDati(dati);
  const linea = file.find((f) => /_linea\.txt$/i.test(f.nome));
  const treno = file.find((f) => f !== linea && /\.txt$/i.test(f.nome));
  if (!linea || !treno)
    return avvisa('Choose both scripts (NAME_linea.txt and NAME_NUMBER-.txt), or the data files (.sim and .dat).', 'errore');
  apriCopioni(copioniDaFile([linea, treno]), `Opened ${linea.nome} and ${treno.nome}.`);
}

async function apriDati(file) {
  const esito = await collegamento.chiedi('decompila', { file });
  if (esito.uscita === 2 || esito.copioni.length < 2) {
    mostraTesto('The data files could not be read back', esito.testo);
    return avvisa('Not opened: see the message below.', 'errore');
  }
  apriCopioni(copioniDaFile(esito.copioni),
              esito.uscita === 0 ? 'Decompiled: the scripts compile to the same bytes as the data files.'
                                 : 'Decompiled, but the scripts do not give back every byte: see below.');
  mostraTesto('Decompiled', esito.testo);
}

// ---- saving

async function compila() {
  const linea = copioneDa('linea'), treno = copioneDa('treno');
  const esito = await collegamento.chiedi('compila', { linea, treno });
  mostraTesto('Compile', esito.notaNomi + esito.diagnostiche);
  return esito;
}

async function salvaDati() {
  const esito = await compila();
  if (!esito.file.length) return avvisa('No data file: the scripts were refused (see below).', 'errore');
  const nome = esito.file[0].nome.replace(/\.[^.]*$/, '').replace(/_linea$/, '');
  scaricaZip(`${nome}_data.zip`, esito.file);
  avvisa(`Saved ${esito.file.map((f) => f.nome).join(', ')}` + (esito.uscita ? ' (with errors: see below).' : '.'),
         esito.uscita ? 'errore' : 'info');
}

async function salvaCopioni() {
  const copioni = QUALI.map((q) => ({ q, ...copioneDa(q) }));
  let dove;
  if (servita() && stato.cartella) {
    try {
      for (const c of copioni)
        stato[c.q].versione = await salvaCopione(c.q, c.nome, c.byte, stato[c.q].versione);
    } catch (e) {
      return avvisa(`Not saved: ${e.message}`, 'errore');
    }
    dove = `in ${stato.cartella}`;
  } else {
    for (const c of copioni) scarica(c.nome, c.byte);
    dove = 'to your downloads';
  }
  // A script saved in UTF-8 because of what was typed stays UTF-8 from now on.
  const cambiate = copioni.filter((c) => c.cambiata);
  for (const c of cambiate) stato[c.q].codifica = 'utf-8';
  avvisa(`Saved ${copioni.map((c) => c.nome).join(' and ')} ${dove}.` + (cambiate.length
    ? ` In UTF-8: ${cambiate.map((c) => c.nome).join(', ')}, which now hold characters Windows-1252 has no place for.`
    : ''));
  stato.salvato = true;
  await dimentica().catch(() => {});
}

// ---- start

async function inizia() {
  disegno.impostaStile(await disegnatore.chiedi('stile'));
  const cartella = await leggiCartella();
  if (cartella?.linea && cartella?.treno) {
    stato.cartella = cartella.cartella;
    const [l, t] = await Promise.all(QUALI.map((q) => leggiCopione(q)));
    const copioni = copioniDaFile([{ nome: cartella.linea.nome, byte: l.byte }, { nome: cartella.treno.nome, byte: t.byte }]);
    copioni.linea.versione = l.versione;
    copioni.treno.versione = t.versione;
    apriCopioni(copioni, `Opened the scripts of ${cartella.cartella}.`);
  } else {
    if (cartella) stato.cartella = cartella.cartella;
    await apriIncorporati(1, 'the small example');
    if (cartella?.nota) avvisa(cartella.nota);
  }
  const kept = await ritrova().catch(() => null);
  if (kept) offriRecupero(kept);
}

function offriRecupero(kept) {
  $('recupero-quando').textContent = new Date(kept.quando).toLocaleString();
  $('recupero').hidden = false;
  $('recupera').onclick = () => {
    $('recupero').hidden = true;
    apriCopioni({ linea: kept.linea, treno: kept.treno }, 'Restored the unsaved scripts.');
    stato.salvato = false;
  };
  $('scarta').onclick = () => {
    $('recupero').hidden = true;
    dimentica().catch(() => {});
  };
}

// What a button starts may fail (a worker stopped, a folder refused): the
// author reads why in the status line.
const azione = (lavoro) => (...argomenti) =>
  Promise.resolve().then(() => lavoro(...argomenti)).catch((e) => avvisa(e.message, 'errore'));

$('apri-esempio').onclick = azione(() => apriIncorporati(1, 'the small example'));
$('apri-incorporato').onclick = azione(() => apriIncorporati(0, 'the built-in scenario'));
$('apri-file').onchange = azione((e) => { const f = [...e.target.files]; e.target.value = ''; return apriDaDisco(f); });
$('salva-copioni').onclick = azione(salvaCopioni);
$('salva-dati').onclick = azione(salvaDati);
$('chiudi-messaggi').onclick = () => { $('messaggi').hidden = true; };
document.addEventListener('dragover', (e) => e.preventDefault());
document.addEventListener('drop', azione((e) => { e.preventDefault(); return apriDaDisco(e.dataTransfer.files); }));
window.addEventListener('beforeunload', (e) => { if (!stato.salvato) e.preventDefault(); });

// For the page's own tests and benchmark: the views and the events.
window.studio = { stato, eventi, disegno, lavoratori: { collegamento, disegnatore } };

inizia().catch((e) => avvisa(`The studio could not start: ${e.message}`, 'errore'));
