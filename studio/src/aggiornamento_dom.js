// Puts new markup into an element by replacing only what changed. The
// drawing of a long line is over a megabyte of SVG; parsing and laying out
// all of it after every keystroke would take longer than the keystroke
// itself, while an edit changes a few of its thousands of elements.
//
// The markup is the drawing's own (well-formed, every text escaped), so a
// scan of its tags finds the top-level elements: where the new markup has as
// many as the element has children, each is compared with the markup it was
// made from and only those that differ are made anew (descending into large
// ones whose start tag is unchanged); otherwise the whole is parsed again.

const VUOTI = new Set(['area', 'base', 'br', 'col', 'embed', 'hr', 'img', 'input', 'link', 'meta', 'source', 'track', 'wbr']);
const MARCA = /<(\/?)([a-zA-Z][\w:-]*)(?:[^>"']|"[^"]*"|'[^']*')*?(\/?)>/g;
const GRANDE = 4096;  // below this, an element is made anew rather than descended into

// The top-level pieces of `html`: elements and the text between them, each
// {testo, inizio (the start tag), interno (between start and end tag)}.
export function pezzi(html, svg) {
  const risultato = [];
  let profondita = 0, inizioPezzo = 0, fineApertura = 0;
  MARCA.lastIndex = 0;
  for (let m; (m = MARCA.exec(html));) {
    const chiusura = m[1] === '/', nome = m[2].toLowerCase();
    const vuoto = m[3] === '/' || (!svg && VUOTI.has(nome));
    if (profondita === 0) {
      if (m.index > inizioPezzo) risultato.push({ testo: html.slice(inizioPezzo, m.index) });
      inizioPezzo = m.index;
      fineApertura = MARCA.lastIndex;
    }
    if (chiusura) profondita--;
    else if (!vuoto) profondita++;
    if (profondita < 0) return null;  // not markup this scan understands
    if (profondita === 0) {
      const testo = html.slice(inizioPezzo, MARCA.lastIndex);
      risultato.push(vuoto ? { testo, inizio: testo } :
        { testo, inizio: html.slice(inizioPezzo, fineApertura), interno: html.slice(fineApertura, m.index) });
      inizioPezzo = MARCA.lastIndex;
    }
  }
  if (profondita !== 0) return null;
  if (inizioPezzo < html.length) risultato.push({ testo: html.slice(inizioPezzo) });
  return risultato;
}

function nodiDa(testo, svg) {
  const t = document.createElement('template');
  if (!svg) {
    t.innerHTML = testo;
    return [...t.content.childNodes];
  }
  t.innerHTML = `<svg xmlns="http://www.w3.org/2000/svg">${testo}</svg>`;
  return [...t.content.firstChild.childNodes];
}

const inSvg = (el) => el instanceof SVGElement && el.localName !== 'foreignObject';

// Sets the content of `el` to `html`; `el.__pezzi` keeps what it was made from.
export function aggiorna(el, html) {
  const svg = inSvg(el);
  const nuovi = pezzi(html, svg);
  const vecchi = el.__pezzi;
  const figli = [...el.childNodes];
  if (nuovi && vecchi && vecchi.length === nuovi.length && figli.length === nuovi.length &&
      nuovi.every((p, i) => sostituisci(figli[i], p, vecchi[i], svg))) {
    el.__pezzi = nuovi;
    return;
  }
  el.innerHTML = html;
  el.__pezzi = nuovi && nuovi.length === el.childNodes.length ? nuovi : null;
}

// Brings `nodo`, made from the piece `vecchio`, to the piece `p`; false
// when it cannot be done in place.
function sostituisci(nodo, p, vecchio, svg) {
  if (p.testo === vecchio.testo) return true;
  if (p.interno !== undefined && p.inizio === vecchio.inizio && p.testo.length > GRANDE &&
      nodo.nodeType === Node.ELEMENT_NODE) {
    aggiorna(nodo, p.interno);
    return true;
  }
  const fatti = nodiDa(p.testo, svg);
  if (fatti.length !== 1) return false;
  nodo.replaceWith(fatti[0]);
  return true;
}
