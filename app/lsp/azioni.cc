/*
 * Builds quick fixes from the last check's warnings. Each warning of the named script that carries
 * a replacement, and whose field touches the requested range, becomes one preferred CodeAction
 * replacing that field's text.
 */
#include "app/lsp/azioni.h"

#include <tuple>

#include "app/lsp/diagnostiche.h"

namespace compattatore::lsp {
namespace {

bool prima(const posizione& a, const posizione& b) {
  return std::tie(a.riga, a.carattere) < std::tie(b.riga, b.carattere);
}

// Ranges meet when neither ends before the other starts (a cursor on either
// edge of a field meets it).
bool si_toccano(const intervallo& a, const intervallo& b) {
  return !prima(a.fine, b.inizio) && !prima(b.fine, a.inizio);
}

}  // namespace

nlohmann::json azioni(const controllo_copioni& c, const std::string& nome, const intervallo& dove) {
  nlohmann::json elenco = nlohmann::json::array();
  const copione_editor* e = c.copione_di(nome);
  // A script the check does not hold, or one with no URI to put the edit on, yields an empty
  // array.
  if (!e || e->uri.empty()) return elenco;
  const righe_documento righe(e->testo);
  for (const segnalazione& a : c.esito.avvisi) {
    // A warning with no line (riga below 1) has no field to place and is skipped.
    if (a.file != nome || a.sostituzione.empty() || a.riga < 1) continue;
    const intervallo campo = intervallo_di(*e, righe, a.riga, a.colonna, a.lunghezza);
    if (!si_toccano(campo, dove)) continue;
    // The replacement is put in UTF-8, the editor's text, before it becomes both the title and
    // newText.
    const std::string nuovo = in_utf8(*e, a.sostituzione);
    nlohmann::json modifica = {{"range", json_intervallo(campo)}, {"newText", nuovo}};
    elenco.push_back({{"title", "Replace with \"" + nuovo + "\""},
                      {"kind", "quickfix"},
                      {"isPreferred", true},
                      {"edit", {{"changes", {{e->uri, nlohmann::json::array({modifica})}}}}}});
  }
  return elenco;
}

}  // namespace compattatore::lsp
