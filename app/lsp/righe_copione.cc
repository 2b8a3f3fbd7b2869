#include "app/lsp/righe_copione.h"

#include "reader/parole_chiave.h"
#include "reader/righe_testo.h"

namespace compattatore::lsp {
namespace {

bool spazio(char c) {
  return c == ' ' || c == '\t';
}

}  // namespace

std::vector<campo_riga> campi_di(std::string_view riga, const tipo_riga* tipo) {
  std::vector<campo_riga> campi;
  std::size_t at = 0;
  bool ancora = true;  // the line holds the next field
  // A text field runs to its comma; a number also stops at a blank, and the
  // blanks after it with one comma go with it.
  auto leggi = [&](bool numero) {
    while (at < riga.size() && spazio(riga[at])) ++at;
    const std::size_t inizio = at;
    while (at < riga.size() && riga[at] != ',' && !(numero && spazio(riga[at]))) ++at;
    std::size_t fine = at;
    while (fine > inizio && spazio(riga[fine - 1])) --fine;
    while (numero && at < riga.size() && spazio(riga[at])) ++at;
    const bool virgola = at < riga.size() && riga[at] == ',';
    campi.push_back({inizio, fine, riga.substr(inizio, fine - inizio), virgola});
    if (virgola) ++at;
    // Anything else after a number begins the next field on the same line.
    ancora = at < riga.size() || virgola;
  };
  leggi(false);
  if (!tipo) return campi;
  for (const colonna& c : tipo->colonne) {
    if (!ancora) break;
    leggi(c.tipo != tipo_colonna::testo);
  }
  return campi;
}

int campo_in(const std::vector<campo_riga>& campi, std::string_view riga, std::size_t byte) {
  for (std::size_t n = 0; n < campi.size(); ++n) {
    const std::size_t fine = n + 1 < campi.size() ? campi[n + 1].inizio : riga.size() + 1;
    if (byte < fine) return static_cast<int>(n);
  }
  return -1;
}

std::vector<riga_copione> righe_copione(std::string_view testo, const lingua_copione& lingua) {
  std::vector<riga_copione> righe;
  const bool linea = lingua.tipi_di(fase_lettura::generale).size() > 0;
  bool generale = false;
  fase_lettura fase = linea ? fase_lettura::generale : fase_lettura::treno;
  const sezione* in_sezione = nullptr;
  for (const riga_testo& r : dividi_righe(testo)) {
    riga_copione riga{r.testo, campi_di(r.testo, nullptr), in_sezione, false, nullptr};
    const std::string parola(riga.campi.front().testo);
    if (chiude_sezione(parola)) {
      riga.intestazione = true;
      if (generale && linea) fase = fase_lettura::elementi;
      generale = generale || contiene_senza_caso(parola, "[generale]");
      in_sezione = riga.in_sezione = lingua.sezione_di(parola);
    } else if (generale && !parola.empty() && !campo_disattivato(parola)) {
      const auto tipi = lingua.corrispondenti(parola, true, fase);
      if (tipi.size() == 1) {
        riga.tipo = tipi.front();
        riga.campi = campi_di(r.testo, riga.tipo);
      }
    }
    righe.push_back(std::move(riga));
  }
  return righe;
}

}  // namespace compattatore::lsp
