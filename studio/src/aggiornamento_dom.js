// Puts new markup into an element by replacing only what changed. The
// drawing of a long line is over a megabyte of SVG; parsing and laying out
// all of it after every keystroke would take longer than the keystroke
// itself, while an edit changes a few of its thousands of elements.
//
// The markup is the drawing's own (well-formed, every text escaped), so one
// scan of its tags finds every element's bounds. The new pieces of an
// element are matched with the markup its children were made from, and only
// those that differ are made anew (descending into large ones whose start
// tag is unchanged); where the children no longer match their markup, the
// element's whole content is parsed again.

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

// The start tag a piece of markup opens with, or '#' for text: two pieces
// of one start tag are taken as one element, changed or not.
const chiave = (testo) => (testo[0] === '<' ? testo.slice(0, testo.indexOf('>') + 1) : '#');

// At most this many pieces come or go in one element before its changed
// stretch is taken as one: beyond it, the drawing has changed throughout.
const MASSIMO_PASSI = 200;

// Where the list of keys `nuovi` differs from `vecchi`: the stretches
// [{vecchi: [da, a], nuovi: [da, a]}] of pieces that went and came, the
// pieces outside them paired in order. The shortest such edit (Myers'
// greedy search) when it takes at most MASSIMO_PASSI insertions and
// deletions, else the one stretch between the equal ends.
export function stretti(vecchi, nuovi) {
  const n = vecchi.length, m = nuovi.length, centro = MASSIMO_PASSI + 1;
  const v = new Int32Array(2 * MASSIMO_PASSI + 3);
  const storia = [];
  for (let d = 0; d <= MASSIMO_PASSI; ++d) {
    storia.push(v.slice());
    for (let k = -d; k <= d; k += 2) {
      const giu = k === -d || (k !== d && v[centro + k - 1] < v[centro + k + 1]);
      let x = giu ? v[centro + k + 1] : v[centro + k - 1] + 1;
      let y = x - k;
      while (x < n && y < m && vecchi[x] === nuovi[y]) { ++x; ++y; }
      v[centro + k] = x;
      if (x >= n && y >= m) return trattiDa(ripercorri(storia, centro, d, n, m), n, m);
    }
  }
  let inizio = 0, fine = 0;
  while (inizio < n && inizio < m && vecchi[inizio] === nuovi[inizio]) ++inizio;
  while (fine < n - inizio && fine < m - inizio && vecchi[n - 1 - fine] === nuovi[m - 1 - fine]) ++fine;
  return [{ vecchi: [inizio, n - fine], nuovi: [inizio, m - fine] }];
}

// Back from the end of a search of `d` steps: which old pieces went and
// which new ones came.
function ripercorri(storia, centro, d, n, m) {
  const via = new Uint8Array(n), venuti = new Uint8Array(m);
  let x = n, y = m;
  for (; d > 0; --d) {
    const v = storia[d], k = x - y;
    const giu = k === -d || (k !== d && v[centro + k - 1] < v[centro + k + 1]);
    const kPrima = giu ? k + 1 : k - 1;
    const xPrima = v[centro + kPrima], yPrima = xPrima - kPrima;
    if (giu) venuti[yPrima] = 1; else via[xPrima] = 1;
    x = xPrima; y = yPrima;
  }
  return { via, venuti };
}

function trattiDa({ via, venuti }, n, m) {
  const tratti = [];
  for (let i = 0, j = 0; i < n || j < m;) {
    if (i < n && j < m && !via[i] && !venuti[j]) { ++i; ++j; continue; }
    const t = { vecchi: [i, i], nuovi: [j, j] };
    while (i < n && via[i]) t.vecchi[1] = ++i;
    while (j < m && venuti[j]) t.nuovi[1] = ++j;
    tratti.push(t);
  }
  return tratti;
}

// Brings the children of `el` to `pezzi` of `html` in place; false when the
// shape differs and the whole must be parsed again. Children are paired
// with pieces by their start tags; a pair that differs is changed, the
// stretches of pieces that came are made anew.
function allinea(el, html, pezzi) {
  const vecchi = el.__pezzi;
  const figli = [...el.childNodes];
  const nuovi = pezzi.map((p) => html.slice(p.da, p.a));
  if (!vecchi || figli.length !== vecchi.length) {
    el.innerHTML = html.slice(pezzi.length ? pezzi[0].da : 0, pezzi.length ? pezzi[pezzi.length - 1].a : 0);
    el.__pezzi = el.childNodes.length === pezzi.length ? nuovi : null;
    return true;
  }
  const svg = inSvg(el);
  const coppie = (i, j, fino) => {
    for (; i < fino; ++i, ++j) if (!cambia(figli[i], vecchi[i], html, pezzi[j], svg)) return false;
    return true;
  };
  let i = 0, j = 0;
  for (const { vecchi: [va, vb], nuovi: [na, nb] } of stretti(vecchi.map(chiave), nuovi.map(chiave))) {
    if (!coppie(i, j, va)) return false;
    const fatti = nb > na ? nodiDa(html.slice(pezzi[na].da, pezzi[nb - 1].a), svg) : [];
    if (fatti.length !== nb - na) return false;
    const dopo = figli[vb] ?? null;
    for (let k = va; k < vb; ++k) figli[k].remove();
    for (const nodo of fatti) el.insertBefore(nodo, dopo);
    i = vb; j = nb;
  }
  if (!coppie(i, j, vecchi.length)) return false;
  el.__pezzi = nuovi;
  return true;
}

// Brings one child made from markup `vecchio` to piece `p`: unchanged,
// changed inside (a large element whose start tag stayed) or made anew.
function cambia(nodo, vecchio, html, p, svg) {
  const testo = html.slice(p.da, p.a);
  if (testo === vecchio) return true;
  if (p.figli && p.a - p.da > GRANDE && nodo.nodeType === Node.ELEMENT_NODE &&
      html.slice(p.da, p.aperta) === vecchio.slice(0, p.aperta - p.da)) {
    if (!allinea(nodo, html, p.figli)) aggiornaIntero(nodo, html.slice(p.aperta, p.chiusa));
    return true;
  }
  const fatti = nodiDa(testo, svg);
  if (fatti.length !== 1) return false;
  nodo.replaceWith(fatti[0]);
  return true;
}

function aggiornaIntero(el, html) {
  el.innerHTML = html;
  el.__pezzi = null;
}
