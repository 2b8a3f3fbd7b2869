#include "app/lsp/formattazione.h"

#include <algorithm>
#include <optional>

#include "app/lsp/righe_copione.h"
#include "reader/lessico.h"

namespace compattatore::lsp {
namespace {

// A row whose fields survive any blanks next to their commas.
bool si_allinea(const riga_copione& r) {
  if (!r.tipo || r.campi.size() != r.tipo->colonne.size() + 1) return false;
  for (std::size_t n = 0; n < r.campi.size(); ++n) {
    const campo_riga& c = r.campi[n];
    if (c.virgola != (n + 1 < r.campi.size())) return false;
    if (n == 0) continue;
    const bool numero = r.tipo->colonne[n - 1].tipo != tipo_colonna::testo;
    if (numero && !c.testo.empty() && !numero_intero(c.testo)) return false;
    if (!numero && c.testo.empty() && n + 1 == r.campi.size()) return false;
  }
  // Nothing may follow the last field on its line.
  const std::string_view resto = r.testo.substr(r.campi.back().fine);
  return std::all_of(resto.begin(), resto.end(), spazio);
}

// A run of rows of one kind laid out with the same widths.
std::vector<std::string> allinea(const std::vector<const riga_copione*>& blocco) {
  const tipo_riga& tipo = *blocco.front()->tipo;
  std::vector<std::size_t> larghezze(tipo.colonne.size() + 1, 0);
  for (const riga_copione* r : blocco)
    for (std::size_t n = 0; n < r->campi.size(); ++n)
      larghezze[n] = std::max(larghezze[n], r->campi[n].testo.size());
  std::vector<std::string> righe;
  for (const riga_copione* r : blocco) {
    std::string t(r->campi[0].testo);
    t += "," + std::string(larghezze[0] - r->campi[0].testo.size(), ' ');
    for (std::size_t n = 1; n < r->campi.size(); ++n) {
      const std::string_view v = r->campi[n].testo;
      const bool ultimo = n + 1 == r->campi.size();
      const bool numero = tipo.colonne[n - 1].tipo != tipo_colonna::testo;
      const std::string vuoto(larghezze[n] - v.size(), ' ');
      if (ultimo && v.empty()) {
        // An empty last column stays as written: at the end of the script
        // the blanks after its comma are what makes it a field at all.
        const std::string_view riga = r->testo;
        t += riga.substr(riga.find(',', r->campi[n - 1].fine) + 1);
        break;
      }
      if (numero)
        t += "  " + vuoto + std::string(v);
      else
        t += " " + std::string(v) + (ultimo ? "" : vuoto);
      if (!ultimo) t += ",";
    }
    righe.push_back(std::move(t));
  }
  return righe;
}

}  // namespace

std::string formatta(std::string_view testo, const lingua_copione& lingua) {
  const std::vector<riga_copione> righe = righe_copione(testo, lingua);
  std::vector<std::optional<std::string>> nuove(righe.size());
  for (std::size_t n = 0; n < righe.size();) {
    if (!si_allinea(righe[n])) {
      ++n;
      continue;
    }
    std::vector<const riga_copione*> blocco;
    const std::size_t primo = n;
    while (n < righe.size() && si_allinea(righe[n]) && righe[n].tipo == righe[primo].tipo)
      blocco.push_back(&righe[n++]);
    std::vector<std::string> allineate = allinea(blocco);
    for (std::size_t k = 0; k < allineate.size(); ++k) nuove[primo + k] = std::move(allineate[k]);
  }
  // Everything between the rows laid out again, line ends included, stays
  // byte for byte.
  std::string esito;
  std::size_t copiato = 0;
  for (std::size_t n = 0; n < righe.size(); ++n) {
    if (!nuove[n]) continue;
    const std::size_t inizio = static_cast<std::size_t>(righe[n].testo.data() - testo.data());
    esito.append(testo.substr(copiato, inizio - copiato));
    esito += *nuove[n];
    copiato = inizio + righe[n].testo.size();
  }
  esito.append(testo.substr(copiato));
  return esito;
}

}  // namespace compattatore::lsp
