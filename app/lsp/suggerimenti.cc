#include "app/lsp/suggerimenti.h"

#include "app/lsp/righe_copione.h"
#include "reader/classi_curva.h"

namespace compattatore::lsp {
namespace {

enum tipo_suggerimento { parola_chiave = 14, modulo = 9 };
enum formato_inserimento { testo_semplice = 1, frammento = 2 };

// A placeholder's text may not hold what closes or starts one.
std::string senza_segni(std::string t) {
  std::string esito;
  for (char c : t) {
    if (c == '$' || c == '}' || c == '\\') esito += '\\';
    esito += c;
  }
  return esito;
}

// The keyword a row's snippet begins with. A curve's keyword carries its
// side and its class ("curvas4"): without a class digit the reader refuses
// the row, so both are choices to pick from, the classes as the reader
// tests them.
std::string parola_frammento(const tipo_riga& t, int& n) {
  if (std::string_view(t.parola) != "curva") return t.parola;
  std::string classi;
  for (const classe_curva& c : classi_curva)
    classi += (classi.empty() ? "" : ",") + std::string(c.cifra);
  const std::string lato = "${" + std::to_string(++n) + "|s,d|}";
  return t.parola + lato + "${" + std::to_string(++n) + "|" + classi + "|}";
}

nlohmann::json riga(const tipo_riga& t) {
  int n = 0;
  std::string frammento = parola_frammento(t, n);
  std::string sommario = t.parola;
  for (const colonna& c : t.colonne) {
    frammento += ", ${" + std::to_string(++n) + ":" + senza_segni(c.nome) + "}";
    sommario += ", " + std::string(c.nome);
  }
  return {{"label", t.parola},       {"kind", parola_chiave},
          {"detail", sommario},      {"documentation", std::string(t.nome) + ": " + t.descrizione},
          {"insertText", frammento}, {"insertTextFormat", formato_inserimento::frammento}};
}

}  // namespace

nlohmann::json suggerimenti(const documento& d, posizione p) {
  nlohmann::json voci = nlohmann::json::array();
  const lingua_copione* di_documento = lingua_di(d);
  if (!di_documento) return {{"isIncomplete", false}, {"items", voci}};
  const lingua_copione& lingua = *di_documento;
  const std::vector<riga_copione> righe = righe_copione(d.testo, lingua);
  // The section of the cursor: the one the line above it is in.
  const sezione* in_sezione = nullptr;
  for (int n = std::min(p.riga, static_cast<int>(righe.size())) - 1; n >= 0 && !in_sezione; --n)
    in_sezione = righe[static_cast<std::size_t>(n)].in_sezione;
  if (in_sezione)
    for (const char* parola : in_sezione->tipi)
      if (const tipo_riga* t = lingua.tipo(parola)) voci.push_back(riga(*t));
  for (const sezione& s : lingua.sezioni)
    voci.push_back({{"label", s.intestazione},
                    {"kind", modulo},
                    {"detail", "section"},
                    {"documentation", s.descrizione},
                    {"insertText", s.intestazione},
                    {"insertTextFormat", formato_inserimento::testo_semplice}});
  return {{"isIncomplete", false}, {"items", voci}};
}

}  // namespace compattatore::lsp
