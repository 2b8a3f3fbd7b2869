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
const { pathToFileURL } = require('url');

const [modulo, linea, treno, chiamate = '15'] = process.argv.slice(2);
if (!treno) {
  console.error('usage: disegno_wasm.cjs MODULE.js LINE TRAIN [CALLS]');
  process.exit(2);
}

// Through the page's own wrapper of the module, as the drawing's worker calls it.
Promise.all([require(path.resolve(modulo))(),
             import(pathToFileURL(path.join(__dirname, '../../studio/src/motore.js')))])
    .then(([caricato, { Motore }]) => {
  const motore = new Motore(caricato);
  const copione = (file) => ({ nome: path.basename(file), byte: fs.readFileSync(file) });
  const l = copione(linea), t = copione(treno);
  const disegna = () => motore.disegno(l, t);
  const lunghezza = disegna().byte.length;
  const tempi = [];
  for (let i = 0; i < Number(chiamate); ++i) {
    const inizio = process.hrtime.bigint();
    disegna();
    tempi.push(Number(process.hrtime.bigint() - inizio) / 1e6);
  }
  // The compile of the same scripts, which the drawing's check holds a part
  // of, for comparison: the reading and completion, then the data files.
  const compila = () => motore.compila(l, t);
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
  console.log(`drawing of ${lunghezza} bytes: ${riassunto(tempi)}`);
  console.log(`compile of the same scripts: ${riassunto(tempi_compila)}`);
});
