// Time of the drawing of two scripts in the WebAssembly module, as the page
// beside the scripts asks for it at every keystroke (motore_disegno): the
// median of several calls after a first one that warms the module up.
//
//   build/scrivi_scenario_massimo FOLDER
//   NODE_PATH=/usr/share/nodejs node --no-experimental-fetch tests/banco/disegno_wasm.cjs \
//       build-wasm/compattatore_motore.js FOLDER/Castoria_Belvento_linea.txt \
//       FOLDER/Castoria_Belvento_46183-.txt [CALLS]
'use strict';
const fs = require('fs');
const path = require('path');

const [modulo, linea, treno, chiamate = '15'] = process.argv.slice(2);
if (!treno) {
  console.error('usage: disegno_wasm.cjs MODULE.js LINE TRAIN [CALLS]');
  process.exit(2);
}

function metti(m, byte) {
  const p = m._malloc(Math.max(byte.length, 1));
  m.HEAPU8.set(byte, p);
  return p;
}
const metti_testo = (m, testo) => metti(m, Buffer.from(testo + '\0', 'utf8'));

require(path.resolve(modulo))().then((m) => {
  const byte_linea = fs.readFileSync(linea);
  const byte_treno = fs.readFileSync(treno);
  const pl = metti(m, byte_linea);
  const pt = metti(m, byte_treno);
  const nl = metti_testo(m, path.basename(linea));
  const nt = metti_testo(m, path.basename(treno));
  const disegna = () => m._motore_disegno(pl, byte_linea.length, nl, pt, byte_treno.length, nt);
  const lunghezza = m.UTF8ToString(disegna()).length;
  const tempi = [];
  for (let i = 0; i < Number(chiamate); ++i) {
    const inizio = process.hrtime.bigint();
    disegna();
    tempi.push(Number(process.hrtime.bigint() - inizio) / 1e6);
  }
  // The compile of the same scripts, which the drawing's check holds a part
  // of, for comparison: the reading and completion, then the data files.
  const compila = () => m._motore_compila(pl, byte_linea.length, nl, pt, byte_treno.length, nt);
  const tempi_compila = [];
  for (let i = 0; i < Number(chiamate); ++i) {
    const inizio = process.hrtime.bigint();
    compila();
    tempi_compila.push(Number(process.hrtime.bigint() - inizio) / 1e6);
  }
  const riassunto = (t) => {
    t.sort((a, b) => a - b);
    return `median ${t[t.length >> 1].toFixed(1)} ms, best ${t[0].toFixed(1)} ms over ${t.length} calls`;
  };
  console.log(`drawing of ${lunghezza} characters: ${riassunto(tempi)}`);
  console.log(`compile of the same scripts: ${riassunto(tempi_compila)}`);
});
