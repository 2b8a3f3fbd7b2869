// The column name shown before each value of a row (the server's inlay
// hints), asked for the visible part of the script after each change.

import { LSPPlugin } from '@codemirror/lsp-client';
import { Decoration, ViewPlugin, WidgetType } from '@codemirror/view';

class NomeColonna extends WidgetType {
  constructor(testo) { super(); this.testo = testo; }
  eq(altro) { return altro.testo === this.testo; }
  toDOM() {
    const s = document.createElement('span');
    s.className = 'cm-nome-colonna';
    s.textContent = this.testo;
    return s;
  }
  ignoreEvent() { return true; }
}

export const nomiColonne = ViewPlugin.fromClass(class {
  constructor(view) {
    this.decorazioni = Decoration.none;
    this.attesa = -1;
    this.generazione = 0;
    this.chiedi(view);
  }
  update(u) {
    if (u.docChanged) this.decorazioni = this.decorazioni.map(u.changes);
    if (u.docChanged || u.viewportChanged) this.chiedi(u.view);
  }
  chiedi(view) {
    clearTimeout(this.attesa);
    this.attesa = setTimeout(() => this.richiesta(view), 30);
  }
  async richiesta(view) {
    const plugin = LSPPlugin.get(view);
    if (!plugin || !plugin.client.serverCapabilities?.inlayHintProvider) return;
    const generazione = ++this.generazione;
    plugin.client.sync();
    const documento = plugin.syncedDoc;
    const { from, to } = view.viewport;
    let suggerimenti;
    try {
      suggerimenti = await plugin.client.request('textDocument/inlayHint', {
        textDocument: { uri: plugin.uri },
        range: { start: plugin.toPosition(from, documento), end: plugin.toPosition(to, documento) },
      });
    } catch {
      return;
    }
    if (generazione !== this.generazione || plugin.syncedDoc !== documento) return;
    const lunghezza = view.state.doc.length;
    const intervalli = (suggerimenti ?? []).map((s) => {
      const testo = typeof s.label === 'string' ? s.label : s.label.map((p) => p.value).join('');
      const dove = Math.min(plugin.unsyncedChanges.mapPos(plugin.fromPosition(s.position, documento)), lunghezza);
      return Decoration.widget({ widget: new NomeColonna(testo), side: -1 }).range(dove);
    });
    this.decorazioni = Decoration.set(intervalli, true);
    view.dispatch({});  // draws the new hints
  }
  destroy() { clearTimeout(this.attesa); this.generazione++; }
}, { decorations: (p) => p.decorazioni });
