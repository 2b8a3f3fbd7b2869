// A script's bytes as text and back. A script is UTF-8 or Windows-1252, as
// the compiler reads them: bytes that are valid UTF-8 are taken as UTF-8,
// others as Windows-1252, and the script is saved back in the encoding it
// came in, so nothing the author did not touch changes.

const utf8Rigoroso = new TextDecoder('utf-8', { fatal: true });
const windows1252 = new TextDecoder('windows-1252');

export function leggiTesto(byte) {
  try {
    return { testo: utf8Rigoroso.decode(byte), codifica: 'utf-8' };
  } catch {
    return { testo: windows1252.decode(byte), codifica: 'windows-1252' };
  }
}

// Windows-1252's characters of 0x80 to 0x9F, by their byte; the five bytes
// it leaves undefined read as the control of the same number, and go back so.
const alti = new Map();
for (let b = 0x80; b <= 0x9f; ++b) alti.set(windows1252.decode(new Uint8Array([b])).codePointAt(0), b);

// The text in Windows-1252; null when a character has no place there.
function in1252(testo) {
  const byte = new Uint8Array(testo.length);
  for (let i = 0; i < testo.length; ++i) {
    const c = testo.charCodeAt(i);
    const b = alti.get(c) ?? (c < 0x80 || (c >= 0xa0 && c <= 0xff) ? c : undefined);
    if (b === undefined) return null;
    byte[i] = b;
  }
  return byte;
}

// The bytes of a script to compile or save: in its own encoding, or in UTF-8
// when a character was typed that Windows-1252 cannot hold (the compiler
// takes either; `cambiata` tells the page to say so).
export function scriviTesto(testo, codifica) {
  if (codifica === 'windows-1252') {
    const byte = in1252(testo);
    if (byte) return { byte, codifica, cambiata: false };
    return { byte: new TextEncoder().encode(testo), codifica: 'utf-8', cambiata: true };
  }
  return { byte: new TextEncoder().encode(testo), codifica: 'utf-8', cambiata: false };
}

// The editor keeps lines apart, not their ends: a script is saved with the
// line end it came with (CR LF, as the tool writes scripts, unless the
// script's first line ends in LF alone).
export function fineRigaDi(testo) {
  const a = testo.indexOf('\n');
  return a > 0 && testo[a - 1] !== '\r' ? '\n' : '\r\n';
}
