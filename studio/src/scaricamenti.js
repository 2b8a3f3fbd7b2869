// Files handed to the browser's downloads: one by one, or several in a zip.

import { zipSync } from 'fflate';

export function scarica(nome, byte) {
  const a = document.createElement('a');
  a.href = URL.createObjectURL(new Blob([byte], { type: 'application/octet-stream' }));
  a.download = nome;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(a.href), 60000);
}

// The files stored as they are (no compression), so the zip holds exactly
// the bytes the compiler wrote.
export function scaricaZip(nome, file) {
  scarica(nome, zipSync(Object.fromEntries(file.map((f) => [f.nome, [f.byte, { level: 0 }]]))));
}
