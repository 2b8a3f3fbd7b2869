// Puts new markup into an element by replacing only what changed. The
// drawing of a long line is over a megabyte of SVG; parsing and laying out
// all of it after every keystroke would take longer than the keystroke
// itself, while an edit changes a few of its thousands of elements.
//
// The markup is the drawing's own (well-formed, every text escaped), so one
// scan of its tags finds every element's bounds. Where an element has as
// many children as the new markup has pieces in it, each piece is compared
// with the markup the child was made from and only those that differ are
// made anew (descending into large ones whose start tag is unchanged);
// otherwise the element's whole content is parsed again.

const VUOTI = new Set(['area', 'base', 'br', 'col', 'embed', 'hr', 'img', 'input', 'link', 'meta', 'source', 'track', 'wbr']);
const MARCA = /<(\/?)([a-zA-Z][\w:-]*)[^>]*?(\/?)>/g;
const GRANDE = 4096;  // below this, an element is made anew rather than descended into

// The pieces of `html` from `da` to `a`, nested: each {da, a} (text), or
// {da, a, aperta (end of the start tag), chiusa (start of the end tag),
// figli}; null for markup this scan does not understand.
export function albero(html, svg) {
  const radice = { figli: [] };
  const pila = [radice];
  let ultimo = 0;
  MARCA.lastIndex = 0;
  for (let m; (m = MARCA.exec(html));) {
    const cima = pila[pila.length - 1];
    if (m.index > ultimo) cima.figli.push({ da: ultimo, a: m.index });
    ultimo = MARCA.lastIndex;
    if (m[1] === '/') {
      if (pila.length === 1) return null;
      const chiuso = pila.pop();
      chiuso.chiusa = m.index;
      chiuso.a = MARCA.lastIndex;
      continue;
    }
    const nome = m[2].toLowerCase();
    const el = { da: m.index, aperta: MARCA.lastIndex, figli: [] };
    cima.figli.push(el);
    if (m[3] === '/' || (!svg && VUOTI.has(nome))) {
      el.a = el.chiusa = MARCA.lastIndex;
      continue;
    }
    pila.push(el);
  }
  if (pila.length !== 1) return null;
  if (ultimo < html.length) radice.figli.push({ da: ultimo, a: html.length });
  return radice.figli;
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

// Sets the content of `el` to `html`; `el.__pezzi` keeps the markup of each
// child as it was made.
export function aggiorna(el, html) {
  const pezzi = albero(html, inSvg(el));
  if (!pezzi || !allinea(el, html, pezzi)) {
    el.innerHTML = html;
    el.__pezzi = null;
  }
}

// Brings the children of `el` to `pezzi` of `html` in place; false when the
// shape differs and the whole must be parsed again.
function allinea(el, html, pezzi) {
  const vecchi = el.__pezzi;
  const figli = [...el.childNodes];
  if (!vecchi || vecchi.length !== pezzi.length || figli.length !== pezzi.length) {
    el.innerHTML = html.slice(pezzi.length ? pezzi[0].da : 0, pezzi.length ? pezzi[pezzi.length - 1].a : 0);
    el.__pezzi = el.childNodes.length === pezzi.length ? pezzi.map((p) => html.slice(p.da, p.a)) : null;
    return true;
  }
  const svg = inSvg(el);
  const nuovi = [];
  for (let i = 0; i < pezzi.length; ++i) {
    const p = pezzi[i], nodo = figli[i];
    const testo = html.slice(p.da, p.a);
    nuovi.push(testo);
    if (testo === vecchi[i]) continue;
    if (p.figli && p.a - p.da > GRANDE && nodo.nodeType === Node.ELEMENT_NODE &&
        html.slice(p.da, p.aperta) === vecchi[i].slice(0, p.aperta - p.da)) {
      if (!allinea(nodo, html, p.figli)) aggiornaIntero(nodo, html.slice(p.aperta, p.chiusa));
      continue;
    }
    const fatti = nodiDa(testo, svg);
    if (fatti.length !== 1) return false;
    nodo.replaceWith(fatti[0]);
  }
  el.__pezzi = nuovi;
  return true;
}

function aggiornaIntero(el, html) {
  el.innerHTML = html;
  el.__pezzi = null;
}
