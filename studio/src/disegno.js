// The scenario's drawing, as `report` draws it, in its own shadow tree so
// that the report's style and the page's never meet. Each element drawn from
// a script row names its script and row; a click on it tells the page, and
// the row under an editor's cursor is marked on the drawing. It is redrawn
// after each change with one request at a time: changes made meanwhile are
// drawn together by the next.

import { applica } from './aggiornamento_dom.js';

const utf8 = new TextDecoder();

export class Disegno {
  // `azioni`: alClic(copione, riga); chiedi(mostrato) -> Promise of the
  // drawing, {generazione} with {modifiche} since drawing `mostrato` or the
  // whole {byte}; intero() -> Promise of the last drawing whole;
  // fatto({inizio, fine}); fallito(errore).
  constructor(contenitore, azioni) {
    this.azioni = azioni;
    this.inCorso = false;
    this.daRifare = false;
    this.mostrato = null;  // the worker's mark of the drawing shown
    this.contenitore = contenitore;
    this.radice = contenitore.attachShadow({ mode: 'open' });
    this.stile = document.createElement('style');
    this.corpo = document.createElement('div');
    this.corpo.className = 'disegno';
    this.radice.append(this.stile, this.corpo);
    this.corpo.addEventListener('click', (e) => {
      const el = e.target.closest?.('[data-riga]');
      if (el) azioni.alClic(el.dataset.copione, Number(el.dataset.riga));
    });
  }

  async ridisegna() {
    if (this.inCorso) { this.daRifare = true; return; }
    this.inCorso = true;
    do {
      this.daRifare = false;
      const inizio = performance.now();
      try {
        if (this.mostra(await this.azioni.chiedi(this.mostrato)))
          this.azioni.fatto({ inizio, fine: performance.now() });
        else
          this.daRifare = true;
      } catch (e) {
        this.azioni.fallito(e);
      }
    } while (this.daRifare);
    this.inCorso = false;
  }

  // The report's style, and how the studio marks the row under the cursor.
  impostaStile(css) {
    this.stile.textContent = css +
      '\n[data-riga]{cursor:pointer}\n.scelto, .scelto *{stroke:#e8590c !important;fill-opacity:1}' +
      '\n.disegno{padding:4px}';
  }

  // Shows a drawing the worker gave; false when its changes do not fit what
  // is shown (then the whole is asked for next).
  mostra({ generazione, modifiche, byte }) {
    const x = this.contenitore.scrollLeft, y = this.contenitore.scrollTop;
    if (!modifiche) {
      this.corpo.innerHTML = utf8.decode(byte);
    } else if (!applica(this.corpo, modifiche)) {
      this.mostrato = null;
      return false;
    }
    this.mostrato = generazione;
    this.contenitore.scrollLeft = x;
    this.contenitore.scrollTop = y;
    if (this.scelta) this.evidenzia(...this.scelta, false);
    return true;
  }

  // The markup of the drawing shown, whole (once the redraws have settled).
  async markup() {
    return utf8.decode((await this.azioni.intero()).byte);
  }

  // Marks the element drawn by row `riga` of script `copione`, or by the
  // nearest row above it that draws something, and scrolls it into view.
  evidenzia(copione, riga, scorri = true) {
    this.scelta = [copione, riga];
    // The mark goes without a trace: the elements a redraw keeps stay as
    // their markup made them.
    for (const el of this.radice.querySelectorAll('.scelto')) {
      el.classList.remove('scelto');
      if (!el.classList.length) el.removeAttribute('class');
    }
    let migliore = null, rigaMigliore = -1;
    for (const el of this.radice.querySelectorAll(`[data-copione="${copione}"]`)) {
      const r = Number(el.dataset.riga);
      if (r <= riga && r > rigaMigliore) { migliore = el; rigaMigliore = r; }
    }
    if (!migliore) return;
    for (const el of this.radice.querySelectorAll(`[data-copione="${copione}"][data-riga="${rigaMigliore}"]`))
      el.classList.add('scelto');
    if (scorri) migliore.scrollIntoView({ block: 'nearest', inline: 'center' });
  }
}
