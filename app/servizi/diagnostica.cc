/*
 * Formats recorded statuses and script warnings as compiler-style diagnostics, optionally followed
 * by the quoted row. Every public overload goes through the `forma` helper, which holds an
 * optional author view. With a view, the column, message and row are rewritten by `vista_autore`;
 * without one, they are printed as read.
 */
#include "app/servizi/diagnostica.h"

#include "compact/codice_gara.h"
#include "reader/testo_mostrabile.h"
#include "store/stato.h"

namespace compattatore {

std::string messaggio_stato(const stato_registrato& stato) {
  // For example, code 5 with detail "x" at position 1200 gives "<meaning>: x (status 5, position
  // 1200 m)".
  std::string testo = significato_stato(stato.codice);
  if (!stato.luogo.dettaglio.empty()) testo += ": " + stato.luogo.dettaglio;
  testo += " (status " + std::to_string(stato.codice);
  if (stato.posizione) testo += ", position " + std::to_string(*stato.posizione) + " m";
  return testo + ")";
}

namespace {

// How a diagnostic's place and texts are told: as the reader read them, or,
// with a view, as the author sees the script.
struct forma {
  const vista_autore* vista = nullptr;

  std::string luogo(const std::string& file, int riga, int colonna) const {
    // A row of zero or less means no place: only the file name is told, and callers then add no
    // quoted row.
    if (riga <= 0) return file;
    const int c = vista ? vista->colonna(file, riga, colonna) : colonna;
    return file + ":" + std::to_string(riga) + ":" + std::to_string(c);
  }
  std::string messaggio(const std::string& file, const std::string& testo) const {
    return vista ? vista->messaggio(file, testo) : testo;
  }
  std::string riga(const std::string& file, const std::string& testo) const {
    return "\n    " + (vista ? vista->riga(file, testo) : testo_mostrabile(testo));
  }
};

std::string di_stato(const stato_registrato& stato, const std::string& file_senza_luogo,
                     const forma& f) {
  const luogo_stato& luogo = stato.luogo;
  // A status without a file of its own is placed at `file_senza_luogo`, but the view is still
  // asked with the status's own, possibly empty, file name.
  const std::string& file = luogo.file.empty() ? file_senza_luogo : luogo.file;
  std::string testo = f.luogo(file, luogo.riga, luogo.colonna) +
                      ": error: " + f.messaggio(luogo.file, messaggio_stato(stato));
  if (luogo.riga > 0) testo += f.riga(luogo.file, luogo.testo_riga);
  return testo;
}

}  // namespace

std::string diagnostica(const stato_registrato& stato, const std::string& file_senza_luogo) {
  return di_stato(stato, file_senza_luogo, forma{});
}

std::string diagnostica(const stato_registrato& stato, const std::string& file_senza_luogo,
                        const vista_autore& vista) {
  return di_stato(stato, file_senza_luogo, forma{&vista});
}

std::string diagnostica(const segnalazione& a, const char* livello, const vista_autore& vista) {
  const forma f{&vista};
  std::string testo =
      f.luogo(a.file, a.riga, a.colonna) + ": " + livello + ": " + f.messaggio(a.file, a.messaggio);
  if (a.riga > 0) testo += f.riga(a.file, a.testo_riga);
  return testo;
}

std::string stato_del_compattatore(const stato_registrato& ultimo) {
  std::string testo = "the compactor reports status " + std::to_string(ultimo.codice);
  if (ultimo.posizione) testo += ", position " + std::to_string(*ultimo.posizione) + " m";
  return testo + " (the last status recorded)";
}

std::string testo_errore_fatale(errore_fatale errore) {
  // Only `marcatore_occupato` selects the first-value and marker wording. Every other value is
  // told as the second value and scenario code, with the enum's integer as the error number.
  const bool marcatore = errore == errore_fatale::marcatore_occupato;
  const char* valore = marcatore ? "first" : "second";
  const char* uso = marcatore ? "route-cell marker" : "scenario code";
  return "Errore n. " + std::to_string(static_cast<int>(errore)) +
         ": route cell 1 already holds an object with a " + valore + " value, where the " + uso +
         " goes; no data file written";
}

}  // namespace compattatore
