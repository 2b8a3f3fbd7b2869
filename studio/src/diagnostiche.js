// The language server's diagnostics in the editor, each with the server's
// quick fix (the did-you-mean of a misspelt keyword) as a button. The
// client's own handler waits half a second after typing before it tells the
// server anything; here each change goes at once (the server runs in a
// worker, so the editor does not wait), and the page hears when a script's
// diagnostics arrive.

import { LSPPlugin } from '@codemirror/lsp-client';
import { setDiagnostics } from '@codemirror/lint';
import { ViewPlugin } from '@codemirror/view';

const gravita = { 1: 'error', 2: 'warning', 3: 'info', 4: 'hint' };

const sincronizzaSubito = ViewPlugin.fromClass(class {
  constructor() { this.attesa = -1; }
  update(u) {
    if (!u.docChanged || this.attesa > -1) return;
    this.attesa = setTimeout(() => {
      this.attesa = -1;
      LSPPlugin.get(u.view)?.client.sync();
    }, 0);
  }
  destroy() { clearTimeout(this.attesa); }
});

function sovrapposti(a, b) {
  const prima = (p, q) => p.line < q.line || (p.line === q.line && p.character <= q.character);
  return prima(a.start, b.end) && prima(b.start, a.end);
}

// The fixes the server offers for `diagnostica`, as lint actions.
function azioniDi(plugin, azioni, diagnostica) {
  const risultato = [];
  for (const azione of azioni) {
    const modifiche = azione.edit?.changes?.[plugin.uri] ?? [];
    if (!modifiche.some((m) => sovrapposti(m.range, diagnostica.range))) continue;
    risultato.push({
      name: azione.title,
      apply: (view) => {
        const p = LSPPlugin.get(view);
        if (!p) return;
        view.dispatch({
          changes: modifiche.map((m) => ({
            from: p.unsyncedChanges.mapPos(p.fromPosition(m.range.start, p.syncedDoc)),
            to: p.unsyncedChanges.mapPos(p.fromPosition(m.range.end, p.syncedDoc)),
            insert: m.newText,
          })),
        });
      },
    });
  }
  return risultato;
}

export function diagnosticheServer(quandoArrivano) {
  return {
    clientCapabilities: {
      textDocument: {
        publishDiagnostics: { versionSupport: true },
        codeAction: { codeActionLiteralSupport: { codeActionKind: { valueSet: ['quickfix'] } } },
      },
    },
    notificationHandlers: {
      'textDocument/publishDiagnostics': (client, params) => {
        const file = client.workspace.getFile(params.uri);
        if (!file || (params.version != null && params.version !== file.version)) return false;
        const view = file.getView();
        const plugin = view && LSPPlugin.get(view);
        if (!plugin) return false;
        const documento = plugin.syncedDoc;
        const mostra = (azioni) => {
          if (plugin.syncedDoc !== documento) return;  // a newer version is on its way
          const limite = (p) => Math.min(plugin.unsyncedChanges.mapPos(plugin.fromPosition(p, documento)),
                                         view.state.doc.length);
          view.dispatch(setDiagnostics(view.state, params.diagnostics.map((d) => ({
            from: limite(d.range.start),
            to: limite(d.range.end),
            severity: gravita[d.severity ?? 1],
            message: d.message,
            actions: azioniDi(plugin, azioni, d),
          }))));
        };
        // Shown at once; the fixes follow when the server has given them,
        // so a request queued behind other work never delays what is wrong.
        mostra([]);
        quandoArrivano(params.uri, params.diagnostics);
        if (params.diagnostics.length === 0) return true;
        const intero = { start: { line: 0, character: 0 }, end: plugin.toPosition(documento.length, documento) };
        client.request('textDocument/codeAction', {
          textDocument: { uri: params.uri }, range: intero,
          context: { diagnostics: params.diagnostics },
        }).then((azioni) => { if (azioni?.length) mostra(azioni); }, () => {});
        return true;
      },
    },
    editorExtension: sincronizzaSubito,
  };
}
