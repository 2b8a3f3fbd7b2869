#include "app/lsp/righe_copione.h"

#include "reader/lessico.h"
#include "reader/parole_chiave.h"
#include "reader/righe_lette.h"
#include "reader/righe_testo.h"

namespace compattatore::lsp {
namespace {

// A field of the script placed on its line, which begins at byte `inizio_riga`.
campo_riga sulla_riga(const campo_letto& c, std::string_view riga, std::size_t inizio_riga) {
  const std::size_t inizio = c.inizio - inizio_riga;
  return {inizio, c.fine - inizio_riga, riga.substr(inizio, c.fine - c.inizio), c.virgola};
}

}  // namespace

std::vector<campo_riga> campi_di(std::string_view riga, const tipo_riga* tipo) {
  std::vector<campo_riga> campi;
  // Only this line is read: its end is the end of the text.
  auto leggi = [&](std::size_t at, bool numero) {
    const campo_lessicale c = leggi_campo(riga, at, numero);
    campi.push_back({c.inizio, c.fine, c.in(riga), c.virgola});
    // After a comma that ends the line one more field, empty; after a
    // field the line end closes, none.
    return c.dopo < riga.size() || c.virgola ? std::optional<std::size_t>(c.dopo) : std::nullopt;
  };
  std::optional<std::size_t> dopo = leggi(0, false);
  if (!tipo) return campi;
  for (const colonna& c : tipo->colonne) {
    if (!dopo) break;
    dopo = leggi(*dopo, c.tipo != tipo_colonna::testo);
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
  const std::vector<riga_testo> testo_righe = dividi_righe(testo);
  // The rows as the reader reads them; a line tells the first row whose
  // keyword field stands on it.
  const copione_letto letto = righe_lette(testo, lingua);
  std::vector<const riga_letta*> riga_di(testo_righe.size(), nullptr);
  for (const riga_letta& r : letto.righe) {
    const std::size_t n = static_cast<std::size_t>(r.parola.riga);
    if (n < riga_di.size() && !riga_di[n]) riga_di[n] = &r;
  }
  const std::size_t riga_generale =
      letto.generale ? static_cast<std::size_t>(letto.generale->riga) : std::string_view::npos;

  std::vector<riga_copione> righe;
  const sezione* in_sezione = nullptr;
  for (std::size_t n = 0; n < testo_righe.size(); ++n) {
    const riga_testo& t = testo_righe[n];
    riga_copione riga{t.testo, campi_di(t.testo, nullptr), in_sezione, false, nullptr};
    const std::string parola(riga.campi.front().testo);
    if (n == riga_generale) {
      // The header of the general section, whatever stands before it.
      riga.campi = {sulla_riga(*letto.generale, t.testo, t.inizio)};
      riga.intestazione = true;
      in_sezione = riga.in_sezione = lingua.sezione_di("[generale]");
    } else if (chiude_sezione(parola)) {
      riga.intestazione = true;
      in_sezione = riga.in_sezione = lingua.sezione_di(parola);
    } else if (const riga_letta* r = riga_di[n]; r && r->tipi.size() == 1) {
      riga.tipo = r->tipi.front();
      // The keyword field and the columns read from this same line.
      riga.campi = {sulla_riga(r->parola, t.testo, t.inizio)};
      for (const campo_letto& c : r->colonne) {
        if (c.riga != r->parola.riga) break;
        riga.campi.push_back(sulla_riga(c, t.testo, t.inizio));
      }
    }
    righe.push_back(std::move(riga));
  }
  return righe;
}

}  // namespace compattatore::lsp
