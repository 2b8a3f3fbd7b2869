// The folder of `compattatore-cli studio`: when the page is served by it, the
// scripts are read from and saved into the author's folder. Every request
// carries the header the server asks for; a page of another site cannot.

const intestazione = { 'X-Compattatore-Studio': '1' };

export const servita = () => location.protocol === 'http:' || location.protocol === 'https:';

// {cartella, linea: {nome, versione} | null, treno: ..., nota?} or null
// when the page is not served by the command.
export async function leggiCartella() {
  if (!servita()) return null;
  try {
    const r = await fetch('api/cartella', { headers: intestazione });
    return r.ok ? await r.json() : null;
  } catch {
    return null;
  }
}

export async function leggiCopione(quale) {
  const r = await fetch(`api/copione/${quale}`, { headers: intestazione });
  if (!r.ok) throw new Error(await r.text());
  return { byte: new Uint8Array(await r.arrayBuffer()), versione: r.headers.get('X-Versione') };
}

// Saves a script; its new version, or an Error with the server's reason.
export async function salvaCopione(quale, nome, byte, versione) {
  // The folder takes names of printable ASCII, which a header carries as is.
  if (!/^[\x20-\x7e]+$/.test(nome))
    throw new Error(`${nome}: the folder takes script names of printable ASCII only; rename the script`);
  const r = await fetch(`api/copione/${quale}`, {
    method: 'PUT',
    headers: { ...intestazione, 'X-Nome': nome,
               ...(versione ? { 'X-Versione': versione } : { 'X-Nuovo': '1' }) },
    body: byte,
  });
  if (!r.ok) throw new Error(await r.text());
  return r.headers.get('X-Versione');
}
