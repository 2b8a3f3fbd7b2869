// The author's unsaved scripts kept in the browser (IndexedDB, which holds
// far more than localStorage), so that a reload or a crash of the tab loses
// nothing: kept after each change, offered back on the next load, forgotten
// once saved.

const NOME = 'compattatore-studio';
const TABELLA = 'copioni';

function apri() {
  return new Promise((risolvi, rifiuta) => {
    const r = indexedDB.open(NOME, 1);
    r.onupgradeneeded = () => r.result.createObjectStore(TABELLA);
    r.onsuccess = () => risolvi(r.result);
    r.onerror = () => rifiuta(r.error);
  });
}

async function operazione(modo, lavoro) {
  const db = await apri();
  try {
    return await new Promise((risolvi, rifiuta) => {
      const t = db.transaction(TABELLA, modo);
      const r = lavoro(t.objectStore(TABELLA));
      t.oncomplete = () => risolvi(r?.result);
      t.onerror = () => rifiuta(t.error);
      t.onabort = () => rifiuta(t.error);
    });
  } finally {
    db.close();
  }
}

// `stato`: {linea: {nome, testo, codifica}, treno: {...}, quando}.
export const conserva = (stato) => operazione('readwrite', (s) => s.put(stato, 'non-salvati'));
export const ritrova = () => operazione('readonly', (s) => s.get('non-salvati'));
export const dimentica = () => operazione('readwrite', (s) => s.delete('non-salvati'));
