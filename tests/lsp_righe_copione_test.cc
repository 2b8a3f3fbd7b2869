// The editor sees a script's rows where the reader reads them: for every
// script of the repository and small ones made to show one rule each, hover
// over each row's keyword field names the row kind the reader hands it to,
// and the outline lists the stations, signals and curves the reader reads,
// on the same lines, in the same order.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "app/servizi/spiegazione.h"
#include "reader/righe_testo.h"
#include "scripts/copioni.h"
#include "tests/lettura_copioni.h"
#include "tests/righe_del_lettore.h"
#include "tests/sessione_lsp.h"

namespace compattatore::lsp {
namespace {

using nlohmann::json;

const std::string uri_linea = "file:///p/L_linea.txt", uri_treno = "file:///p/L_7-.txt";

// "kind@LINE" for each line whose keyword field the reader hands to exactly
// one row kind: the first such field of the line.
std::vector<std::string> del_lettore(const std::vector<riga_del_lettore>& righe) {
  std::vector<std::string> viste;
  int ultima = 0;
  for (std::size_t k = 0; k < righe.size(); ++k) {
    const riga_del_lettore& r = righe[k];
    if (r.riga == ultima) continue;
    ultima = r.riga;
    const bool sola =
        (k + 1 == righe.size() || righe[k + 1].riga != r.riga || righe[k + 1].colonna != r.colonna);
    if (sola) viste.push_back(std::string(r.tipo->parola) + "@" + std::to_string(r.riga));
  }
  return viste;
}

// The row kind hover names over each line of a script: at the reader's
// keyword field where it read one, at the line's start elsewhere.
std::vector<std::string> dal_sorvolo(sessione_lsp& s, const std::string& uri,
                                     const std::string& testo, const lingua_copione& lingua,
                                     const std::vector<riga_del_lettore>& lette) {
  std::map<std::string, std::string> spiegazioni;
  for (const tipo_riga& t : lingua.tipi)
    spiegazioni["```text\n" + spiega_tipo(lingua, t) + "```"] = t.parola;
  std::map<int, int> colonna_di;
  for (const riga_del_lettore& r : lette) colonna_di.emplace(r.riga, r.colonna);
  std::vector<std::string> viste;
  const int righe = static_cast<int>(dividi_righe(testo).size());
  for (int n = 1; n <= righe; ++n) {
    const auto colonna = colonna_di.find(n);
    const int carattere = colonna == colonna_di.end() ? 0 : colonna->second - 1;
    const json r =
        s.al_punto("textDocument/hover", uri, {{"line", n - 1}, {"character", carattere}});
    if (r["result"].is_null()) continue;
    // A station's hover goes on to what the last check stored of it.
    const std::string testo = r["result"]["contents"]["value"];
    for (const auto& [spiegazione, parola] : spiegazioni)
      if (testo.starts_with(spiegazione)) viste.push_back(parola + "@" + std::to_string(n));
  }
  return viste;
}

bool nel_sommario(const std::string& parola) {
  return parola == "stazione" || parola == "segnale" || parola == "curva";
}

// The stations, signals and curves of the outline, as "kind@LINE".
std::vector<std::string> dal_sommario(sessione_lsp& s, const std::string& uri) {
  const std::map<int, std::string> per_tipo = {{23, "stazione"}, {24, "segnale"}, {12, "curva"}};
  std::vector<std::string> viste;
  const auto annota = [&](const json& v) {
    const auto tipo = per_tipo.find(v["kind"].get<int>());
    if (tipo != per_tipo.end())
      viste.push_back(tipo->second + "@" +
                      std::to_string(v["selectionRange"]["start"]["line"].get<int>() + 1));
  };
  const json simboli =
      s.richiesta("textDocument/documentSymbol", {{"textDocument", {{"uri", uri}}}})["result"];
  for (const json& v : simboli) {
    annota(v);
    if (v.contains("children"))
      for (const json& figlio : v["children"]) annota(figlio);
  }
  return viste;
}

void confronta(const std::string& cosa, const std::string& linea, const std::string& treno) {
  SCOPED_TRACE(cosa);
  const righe_del_lettore lette = dal_lettore(linea, treno);
  ASSERT_TRUE(lette.tutto_letto);
  sessione_lsp s;
  s.apri(uri_linea, linea);
  s.apri(uri_treno, treno);
  for (const auto& [uri, testo, lingua, righe] :
       {std::tuple{uri_linea, linea, &lingua_linea(), &lette.linea},
        std::tuple{uri_treno, treno, &lingua_treno(), &lette.treno}}) {
    // The places are the reader's columns: one a byte, one a character here.
    ASSERT_TRUE(std::all_of(testo.begin(), testo.end(),
                            [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
    const std::vector<std::string> attese = del_lettore(*righe);
    EXPECT_EQ(dal_sorvolo(s, uri, testo, *lingua, *righe), attese) << uri;
    std::vector<std::string> nel_sommario_attese;
    for (const std::string& v : attese)
      if (nel_sommario(v.substr(0, v.find('@')))) nel_sommario_attese.push_back(v);
    EXPECT_EQ(dal_sommario(s, uri), nel_sommario_attese) << uri;
  }
}

TEST(RigheCopioneLsp, TheBuiltInScriptsShowTheRowsTheReaderReads) {
  confronta("built-in", righe_linea().testo(), righe_treno().testo());
}

const std::string stazione = "stazione, 3000, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, 7,5,0, CASE";
const std::string stazione_due = "stazione, 9000, 27, 300, 0,0,0, 0,0,0,0,0,0, 0, 0,0,0, BORGO";

TEST(RigheCopioneLsp, SmallScriptsShowTheRowsTheReaderReads) {
  const std::string generale = righe({"prima, [generale]", "lunghezza percorso, 92000"});
  struct caso {
    const char* cosa;
    std::string linea, treno;
  } casi[] = {
      {"a field before the one that opens the section",
       generale + righe({"[curve]", "curvas4, 550, 100", "[pendenze]", "pendenza, 1000, 5"}),
       righe({"x, [generale]", "[stazioni]", stazione.c_str()})},
      {"rows whose columns run onto the next lines",
       generale + righe({"[pendenze]", "pendenza", "1000", "5", "pendenza, 2000, 0"}),
       righe({"[generale]", "stazione, 3000, 12, 300, 0,0,0, 1,1,0,4,1,1", "60, 7,5,0, CASE",
              stazione_due.c_str()})},
      {"comments passed over and one tried",
       generale + righe({"[curve]", "- a", "- b", "- curvas4, 550, 100"}),
       righe({"[generale]", "- a", "- b", ("- " + stazione).c_str(), stazione_due.c_str()})},
      {"a number ended by a blank with a row after it",
       generale + righe({"[curve]", "curvas4, 550, 100 curvad4, 700, 100", "curvas4, 900, 100"}),
       righe({"[generale]", stazione.c_str()})},
  };
  for (const caso& c : casi) confronta(c.cosa, c.linea, c.treno);
}

}  // namespace
}  // namespace compattatore::lsp
