#include "app/lsp/righe_copione.h"

#include <optional>

#include "reader/parole_chiave.h"
#include "reader/ricerca_generale.h"
#include "reader/righe_testo.h"

namespace compattatore::lsp {
namespace {

bool spazio(char c) {
  return c == ' ' || c == '\t';
}

// The field of its line that holds "[generale]": the header of the
// general section, whatever stands before it.
campo_riga campo_che_apre(std::string_view riga, const campo_generale& apertura) {
  const std::size_t inizio = static_cast<std::size_t>(apertura.luogo.colonna - 1);
  const std::size_t fine = inizio + apertura.lunghezza;
  std::size_t dopo = fine;
  while (dopo < riga.size() && spazio(riga[dopo])) ++dopo;
  return {inizio, fine, riga.substr(inizio, apertura.lunghezza),
          dopo < riga.size() && riga[dopo] == ','};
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
  // The general section opens where the reader's own search finds it, in
  // whichever field of its line; everything above it is preamble.
  const std::optional<campo_generale> apertura = trova_generale(testo);
  const std::size_t riga_generale =
      apertura ? static_cast<std::size_t>(apertura->luogo.riga - 1) : std::string_view::npos;
  bool generale = false;
  fase_lettura fase = linea ? fase_lettura::generale : fase_lettura::treno;
  const sezione* in_sezione = nullptr;
  const std::vector<riga_testo> testo_righe = dividi_righe(testo);
  for (std::size_t n = 0; n < testo_righe.size(); ++n) {
    const std::string_view testo_riga = testo_righe[n].testo;
    riga_copione riga{testo_riga, campi_di(testo_riga, nullptr), in_sezione, false, nullptr};
    const std::string parola(riga.campi.front().testo);
    if (n == riga_generale) {
      riga.campi = {campo_che_apre(testo_riga, *apertura)};
      riga.intestazione = generale = true;
      in_sezione = riga.in_sezione = lingua.sezione_di("[generale]");
    } else if (chiude_sezione(parola)) {
      riga.intestazione = true;
      if (generale && linea) fase = fase_lettura::elementi;
      in_sezione = riga.in_sezione = lingua.sezione_di(parola);
    } else if (generale && !parola.empty() && !campo_disattivato(parola)) {
      const auto tipi = lingua.corrispondenti(parola, true, fase);
      if (tipi.size() == 1) {
        riga.tipo = tipi.front();
        riga.campi = campi_di(testo_riga, riga.tipo);
      }
    }
    righe.push_back(std::move(riga));
  }
  return righe;
}

}  // namespace compattatore::lsp
