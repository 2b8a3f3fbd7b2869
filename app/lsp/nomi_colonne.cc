/*
 * Builds the inlay hints that name each value's column on the lines of a requested range.
 * nomi_colonne splits the whole script with righe_copione and walks only the range's lines,
 * clamped to the script. For each typed, non-header row it pairs field k+1 with column k, and
 * indicazione places the label at the field's start in UTF-16 units.
 */
#include "app/lsp/nomi_colonne.h"

#include <algorithm>

#include "app/lsp/diagnostiche.h"
#include "app/lsp/limiti_risposte.h"
#include "app/lsp/righe_copione.h"

namespace compattatore::lsp {
namespace {

enum tipo_indicazione { parametro = 2 };

nlohmann::json indicazione(int riga, const riga_copione& r, const campo_riga& campo,
                           const colonna& c) {
  return {{"position", json_posizione({riga, unita_utf16(r.testo, campo.inizio)})},
          {"label", std::string(c.nome) + ":"},
          {"kind", parametro},
          {"paddingRight", true}};
}

}  // namespace

nlohmann::json nomi_colonne(const documento& d, const intervallo& righe) {
  nlohmann::json elenco = nlohmann::json::array();
  const lingua_copione* lingua = lingua_di(d);
  if (!lingua || righe.fine.riga < righe.inizio.riga) return elenco;
  const std::vector<riga_copione> tutte = righe_copione(d.testo, *lingua);
  const int prima = std::max(righe.inizio.riga, 0);
  const int ultima = std::min(righe.fine.riga, static_cast<int>(tutte.size()) - 1);
  for (int n = prima; n <= ultima; ++n) {
    const riga_copione& r = tutte[static_cast<std::size_t>(n)];
    if (!r.tipo || r.intestazione || r.campi.empty()) continue;
    // Field 0 is the keyword, so the values are the fields after it, capped at the kind's columns:
    // a row with two fields and five columns gets one hint at most.
    const std::size_t colonne = std::min(r.campi.size() - 1, r.tipo->colonne.size());
    for (std::size_t k = 0; k < colonne; ++k) {
      const campo_riga& campo = r.campi[k + 1];
      if (campo.testo.empty()) continue;
      // An editor asks again at every scroll: the answer stays bounded.
      if (elenco.size() == massimo_nomi_colonne) return elenco;
      elenco.push_back(indicazione(n, r, campo, r.tipo->colonne[k]));
    }
  }
  return elenco;
}

}  // namespace compattatore::lsp
