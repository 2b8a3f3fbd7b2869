// Makes the changes the library tells between two drawings to the elements
// the page shows (the drawing of a long line is over a megabyte of SVG, an
// edit changes a few of its thousands of elements). Each change names the
// element by the child indices that lead to it from the top, how many
// children it has, which go and the markup that comes in their place; the
// changes come in an order whose indices hold as they are made.
//
// The page checks each against what it shows: an element that is not there
// or has another count of children, or markup that parses into another
// count of nodes, means the page shows something else, and the whole
// drawing is asked for instead.

// The nodes of `markup` parsed where they go: as children of `el`, in SVG
// within SVG, in a table body within one.
function nodiIn(el, markup) {
  const r = document.createRange();
  r.selectNodeContents(el);
  return [...r.createContextualFragment(markup).childNodes];
}

// Makes the changes [{p, f, da, a, n, m}] under `radice`; false as soon as
// one does not fit what is shown.
export function applica(radice, modifiche) {
  for (const { p: percorso, f: figli, da, a, n: nuovi, m: markup } of modifiche) {
    let el = radice;
    for (const i of percorso) {
      el = el.childNodes[i];
      if (!el) return false;
    }
    if (el.nodeType !== Node.ELEMENT_NODE || el.childNodes.length !== figli) return false;
    const fatti = nodiIn(el, markup);
    if (fatti.length !== nuovi) return false;
    const dopo = el.childNodes[a] ?? null;
    for (let k = a - 1; k >= da; --k) el.childNodes[k].remove();
    for (const nodo of fatti) el.insertBefore(nodo, dopo);
  }
  return true;
}
