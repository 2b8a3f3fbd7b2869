/*
 * Builds the outline of a script as an array of LSP DocumentSymbol values. Each section header
 * becomes a namespace entry whose children are the stations, signals and curves below it; its
 * range grows row by row until the next header. Rows before any header go at the top level. Past
 * massimo_simboli entries the rest are only counted, and one closing entry at the first row left
 * out tells how many. A document with no script language gives an empty array.
 */
#include "app/lsp/simboli.h"

#include "app/lsp/diagnostiche.h"
#include "app/lsp/limiti_risposte.h"
#include "app/lsp/righe_copione.h"
#include "reader/lessico.h"

namespace compattatore::lsp {
namespace {

// LSP SymbolKind numbers: Namespace 3, Function 12, String 15, Struct 23, Event 24.
enum tipo_simbolo { spazio_nomi = 3, funzione = 12, evento = 24, struttura = 23, stringa = 15 };

// A name in the outline is a line's worth at most.
constexpr std::size_t massimo_nome = 200;

// "km 34.250" for 34250 m; the field as written when it is no number.
std::string chilometro(std::string_view metri) {
  std::string cifre(metri);
  // A field with anything but digits is shown after "at" as written, with no kilometre split.
  if (!solo_cifre(cifre)) return "at " + cifre;
  while (cifre.size() < 4) cifre.insert(0, "0");
  // Padding to four digits keeps a digit before the point: "5" becomes "0005", then "km 0.005".
  return "km " + cifre.substr(0, cifre.size() - 3) + "." + cifre.substr(cifre.size() - 3);
}

// The whole of row n, its end counted in UTF-16 units as LSP positions are.
intervallo di_riga(int n, std::string_view testo) {
  return {{n, 0}, {n, unita_utf16(testo, testo.size())}};
}

nlohmann::json simbolo(std::string nome, std::string dettaglio, int tipo, const intervallo& tutto,
                       const intervallo& scelto) {
  // An empty name is replaced so that the entry still has a readable label.
  if (nome.empty()) nome = "(no name)";
  return {{"name", accorciato(std::move(nome), massimo_nome)},
          {"detail", accorciato(std::move(dettaglio), massimo_nome)},
          {"kind", tipo},
          {"range", json_intervallo(tutto)},
          {"selectionRange", json_intervallo(scelto)}};
}

// Whether a row has an entry in the outline: a section header, a station,
// a signal or a curve.
bool ha_voce(const riga_copione& r) {
  if (r.intestazione) return true;
  // A row of no known kind, or with no field past its keyword, has no position to show.
  if (!r.tipo || r.campi.size() < 2) return false;
  const std::string_view parola = r.tipo->parola;
  return parola == "stazione" || parola == "segnale" || parola == "curva";
}

// The symbol of a row, or null for a row kind the outline leaves out.
nlohmann::json di_riga_copione(const riga_copione& r, int n) {
  const std::string_view parola = r.tipo->parola;
  if (r.campi.size() < 2) return nullptr;
  const intervallo tutto = di_riga(n, r.testo);
  const campo_riga& primo = r.campi[1];
  if (parola == "stazione") {
    const campo_riga& nome = r.campi.back();
    // The last field is taken as the name only when the keyword and every column are present; the
    // selection covers the last field either way.
    const bool con_nome = r.campi.size() == r.tipo->colonne.size() + 1;
    return simbolo(con_nome ? std::string(nome.testo) : "station", chilometro(primo.testo),
                   struttura, tutto,
                   {{n, unita_utf16(r.testo, nome.inizio)}, {n, unita_utf16(r.testo, nome.fine)}});
  }
  if (parola == "segnale" || parola == "curva") {
    // Signals and curves are named by their kilometre; the keyword field, such as a curve's side
    // and class, is the detail and the selection.
    const campo_riga& chiave = r.campi[0];
    return simbolo(
        std::string(parola == "segnale" ? "signal " : "curve ") + chilometro(primo.testo),
        std::string(chiave.testo), parola == "segnale" ? evento : funzione, tutto,
        {{n, unita_utf16(r.testo, chiave.inizio)}, {n, unita_utf16(r.testo, chiave.fine)}});
  }
  return nullptr;
}

}  // namespace

nlohmann::json simboli(const documento& d) {
  nlohmann::json elenco = nlohmann::json::array();
  const lingua_copione* lingua = lingua_di(d);
  if (!lingua) return elenco;
  const std::vector<riga_copione> righe = righe_copione(d.testo, *lingua);
  // This points into elenco. Elenco grows only while it is null, or by a header that points it at
  // the new back at once, so it never points at a moved element.
  nlohmann::json* sezione = nullptr;
  std::size_t voci = 0, taciute = 0;
  int prima_taciuta = 0;
  for (std::size_t k = 0; k < righe.size(); ++k) {
    const riga_copione& r = righe[k];
    const int n = static_cast<int>(k);
    const bool voce = ha_voce(r);
    // Past the most entries told, the rest are only counted.
    if (voce && voci == massimo_simboli && taciute++ == 0) prima_taciuta = n;
    // Once an entry is held back, every later row is skipped, so no section range grows past it.
    if (taciute > 0) continue;
    voci += voce;
    if (r.intestazione) {
      const intervallo tutto = di_riga(n, r.testo);
      elenco.push_back(
          simbolo(std::string(r.campi[0].testo), "section", spazio_nomi, tutto, tutto));
      sezione = &elenco.back();
      (*sezione)["children"] = nlohmann::json::array();
      continue;
    }
    // Every row under a section, entry or not, moves the section's end to that row's end.
    if (sezione) (*sezione)["range"]["end"] = json_posizione(di_riga(n, r.testo).fine);
    if (!voce) continue;
    nlohmann::json s = di_riga_copione(r, n);
    if (sezione)
      (*sezione)["children"].push_back(std::move(s));
    else
      elenco.push_back(std::move(s));
  }
  // One String entry at the first row held back, both its ranges covering that row.
  if (taciute > 0) {
    const intervallo dove = di_riga(prima_taciuta, righe[prima_taciuta].testo);
    elenco.push_back(simbolo(std::to_string(taciute) + " more entries not shown", "from here on",
                             stringa, dove, dove));
  }
  return elenco;
}

}  // namespace compattatore::lsp
