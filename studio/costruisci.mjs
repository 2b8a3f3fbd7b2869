// Builds the studio's static page: index.html, studio.js (the page, the
// editors and the worker with the library inside it) and studio.css, into
// one folder that opens from disk or from any server, with no request to the
// network.
//
//   node studio/costruisci.mjs OUT_FOLDER [MODULE_FOLDER]
//
// MODULE_FOLDER holds the WebAssembly build's compattatore_motore.js and
// .wasm (build-wasm beside studio/ unless given).
import { build } from 'esbuild';
import { copyFileSync, mkdirSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const qui = dirname(fileURLToPath(import.meta.url));
const uscita = process.argv[2];
const modulo = resolve(process.argv[3] ?? join(qui, '../build-wasm'));
if (!uscita) {
  console.error('usage: node costruisci.mjs OUT_FOLDER');
  process.exit(2);
}
mkdirSync(uscita, { recursive: true });

const comuni = { bundle: true, minify: true, target: 'es2020', logLevel: 'warning', legalComments: 'none' };

// The worker first, kept in memory: the page carries it as text. The
// module's loader names Node's modules on a path the browser never takes.
const lavoratore = await build({
  ...comuni,
  entryPoints: [join(qui, 'src/lavoratore.js')],
  format: 'iife',
  platform: 'browser',
  external: ['fs', 'path', 'crypto', 'ws', 'perf_hooks', 'worker_threads'],
  loader: { '.wasm': 'binary' },
  write: false,
  metafile: true,
  alias: {
    'compattatore-motore': join(modulo, 'compattatore_motore.js'),
    'compattatore-motore-wasm': join(modulo, 'compattatore_motore.wasm'),
  },
});

const codiceLavoratore = {
  name: 'codice-lavoratore',
  setup(b) {
    b.onResolve({ filter: /^codice-lavoratore$/ }, () => ({ path: 'lavoratore', namespace: 'lavoratore' }));
    b.onLoad({ filter: /.*/, namespace: 'lavoratore' }, () => ({
      contents: lavoratore.outputFiles[0].text,
      loader: 'text',
    }));
  },
};

const pagina = await build({
  ...comuni,
  metafile: true,
  entryPoints: [join(qui, 'src/pagina.js')],
  format: 'iife',
  platform: 'browser',
  outfile: join(uscita, 'studio.js'),
  plugins: [codiceLavoratore],
});
for (const f of ['index.html', 'studio.css']) copyFileSync(join(qui, f), join(uscita, f));

// The notices of every package the page carries, each with its licence text,
// as the packages' licences ask.
function pacchettiUsati(...metafile) {
  const nomi = new Set();
  for (const m of metafile)
    for (const ingresso of Object.keys(m.inputs)) {
      const trovato = ingresso.match(/node_modules\/((?:@[^/]+\/)?[^/]+)\//);
      if (trovato) nomi.add(trovato[1]);
    }
  return [...nomi].sort();
}
const avvisi = pacchettiUsati(lavoratore.metafile, pagina.metafile).map((nome) => {
  const cartella = join(qui, 'node_modules', nome);
  const pacchetto = JSON.parse(readFileSync(join(cartella, 'package.json'), 'utf8'));
  const licenza = readdirSync(cartella).find((f) => /^(licen[cs]e|copying)/i.test(f));
  if (!licenza) throw new Error(`${nome} carries no licence file`);
  return `${nome} ${pacchetto.version} (${pacchetto.license})\n\n${readFileSync(join(cartella, licenza), 'utf8').trim()}\n`;
});
writeFileSync(join(uscita, 'terze_parti.txt'),
  'The studio page carries these JavaScript packages, each under its licence:\n\n' +
  avvisi.join('\n' + '-'.repeat(72) + '\n\n'));
