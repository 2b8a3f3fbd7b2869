// The two script editors, each a CodeMirror view joined to the language
// server through one client, so the server sees both scripts as siblings of
// one folder and checks the train script against the line script beside it.

import { basicSetup } from 'codemirror';
import { EditorState } from '@codemirror/state';
import { EditorView, keymap } from '@codemirror/view';
import { LSPClient, formatKeymap, hoverTooltips, serverCompletion } from '@codemirror/lsp-client';
import { diagnosticheServer } from './diagnostiche.js';
import { nomiColonne } from './suggerimenti_colonna.js';

// The longest script the compiler reads.
export const LIMITE_COPIONE = 64 * 1024 * 1024;

export const cartellaUri = 'file:///studio/';

export function nuovoClient(quandoDiagnostiche) {
  return new LSPClient({
    rootUri: cartellaUri,
    timeout: 20000,
    extensions: [
      serverCompletion(),
      hoverTooltips(),
      keymap.of([...formatKeymap]),
      diagnosticheServer(quandoDiagnostiche),
      { clientCapabilities: { textDocument: { inlayHint: {} } }, editorExtension: nomiColonne },
    ],
  });
}

// `eventi`: cambiato(view), cursore(view, riga), troppoLungo(lunghezza).
export function nuovoEditore({ genitore, client, nome, testo, eventi }) {
  const limite = EditorState.transactionFilter.of((tr) => {
    if (tr.changes.newLength <= LIMITE_COPIONE) return tr;
    eventi.troppoLungo(tr.changes.newLength);
    return [];
  });
  // A paste too long to keep is refused before the editor builds its text.
  const incolla = EditorView.domEventHandlers({
    paste: (e) => {
      const t = e.clipboardData?.getData('text/plain') ?? '';
      if (t.length <= LIMITE_COPIONE) return false;
      e.preventDefault();
      eventi.troppoLungo(t.length);
      return true;
    },
  });
  const ascolta = EditorView.updateListener.of((u) => {
    if (u.docChanged) eventi.cambiato(u.view);
    if (u.selectionSet || u.docChanged)
      eventi.cursore(u.view, u.state.doc.lineAt(u.state.selection.main.head).number - 1);
  });
  return new EditorView({
    parent: genitore,
    state: EditorState.create({
      doc: testo,
      extensions: [basicSetup, limite, incolla, ascolta, client.plugin(cartellaUri + encodeURIComponent(nome), 'plaintext')],
    }),
  });
}

export function vaiARiga(view, riga) {
  const linea = view.state.doc.line(Math.min(riga + 1, view.state.doc.lines));
  view.dispatch({ selection: { anchor: linea.from }, effects: EditorView.scrollIntoView(linea.from, { y: 'center' }) });
  view.focus();
}
