// Completion offers the row kinds of the section at the cursor, each as a
// snippet with a placeholder per column, and the section headers. Every
// snippet, filled in, is a row the reader takes.

#include <gtest/gtest.h>

#include "app/lsp/righe_copione.h"
#include "reader/lingua.h"
#include "tests/lettura_copioni.h"
#include "tests/sessione_lsp.h"

namespace compattatore::lsp {
namespace {

using nlohmann::json;

std::vector<std::string> etichette(const json& voci) {
  std::vector<std::string> e;
  for (const json& v : voci) e.push_back(v["label"]);
  return e;
}

TEST(SuggerimentiLsp, TheRowKindsOfTheSectionAndTheHeaders) {
  sessione_lsp s;
  const std::string treno = "file:///p/L_7-.txt";
  s.apri(treno, "[generale]\r\nnumero vetture, 5\r\n[stazioni]\r\n\r\n[segnali]\r\n\r\n");
  const auto suggeriti = [&](int riga) {
    return s.al_punto("textDocument/completion", treno,
                      {{"line", riga}, {"character", 0}})["result"]["items"];
  };
  std::vector<std::string> intestazioni;
  for (const sezione& sz : lingua_treno().sezioni) intestazioni.push_back(sz.intestazione);

  const json stazioni = suggeriti(3);
  std::vector<std::string> attese = {"stazione"};
  attese.insert(attese.end(), intestazioni.begin(), intestazioni.end());
  EXPECT_EQ(etichette(stazioni), attese);
  const std::string frammento = stazioni[0]["insertText"];
  EXPECT_EQ(stazioni[0]["insertTextFormat"], 2);
  EXPECT_EQ(frammento.substr(0, 36), "stazione, ${1:position}, ${2:type}, ");
  const std::string colonne = std::to_string(lingua_treno().tipo("stazione")->colonne.size());
  EXPECT_EQ(frammento.substr(frammento.size() - 12), ", ${" + colonne + ":name}") << frammento;

  EXPECT_EQ(etichette(suggeriti(5))[0], "segnale");
  EXPECT_EQ(etichette(suggeriti(1)).size(), 4 + intestazioni.size()) << "the general rows";
  EXPECT_EQ(etichette(suggeriti(0)), intestazioni) << "before any section, only the headers";
}

// The values of a kind's example row, split as the reader splits them.
std::vector<std::string> valori_esempio(const tipo_riga& tipo) {
  std::vector<std::string> valori;
  const std::vector<campo_riga> campi = campi_di(tipo.esempio, &tipo);
  for (std::size_t n = 1; n < campi.size(); ++n) valori.emplace_back(campi[n].testo);
  return valori;
}

// A snippet as an author fills it in: a choice takes its first choice, and
// the other placeholders, one per column in order, the values of the kind's
// example row.
std::string riempito(std::string_view frammento, const tipo_riga& tipo) {
  const std::vector<std::string> esempio = valori_esempio(tipo);
  std::size_t colonna = 0;
  std::string riga;
  for (std::size_t at = 0; at < frammento.size();) {
    if (frammento.substr(at, 2) != "${") {
      riga += frammento[at++];
      continue;
    }
    at = frammento.find_first_not_of("0123456789", at + 2);
    if (frammento[at] == '|') {
      const std::size_t fine = frammento.find_first_of(",|", at + 1);
      riga += frammento.substr(at + 1, fine - at - 1);
      at = frammento.find("|}", at + 1) + 2;
      continue;
    }
    // "${N:name}": the name may hold an escaped "}".
    for (++at; frammento[at] != '}'; ++at)
      if (frammento[at] == '\\') ++at;
    ++at;
    EXPECT_LT(colonna, esempio.size()) << frammento;
    if (colonna < esempio.size()) riga += esempio[colonna];
    ++colonna;
  }
  EXPECT_EQ(colonna, tipo.colonne.size()) << frammento;
  return riga;
}

// A script with every section of its language, each followed by an empty
// line to complete on; the line script's general section has its track
// length. The lines to complete on, 0-based.
struct copione_vuoto {
  std::vector<std::string> righe;
  std::vector<int> da_completare;

  std::string testo() const {
    std::string t;
    for (const std::string& r : righe) t += r + "\r\n";
    return t;
  }
};
copione_vuoto con_ogni_sezione(const lingua_copione& lingua) {
  copione_vuoto c;
  for (const sezione& sz : lingua.sezioni) {
    c.righe.push_back(sz.intestazione);
    if (&lingua == &lingua_linea() && sz.intestazione == std::string_view("[generale]"))
      c.righe.push_back("lunghezza percorso, 92000");
    c.da_completare.push_back(static_cast<int>(c.righe.size()));
    c.righe.push_back("");
  }
  return c;
}

TEST(SuggerimentiLsp, EverySnippetFilledInIsARowTheReaderTakesWithoutAnError) {
  struct caso {
    const lingua_copione& lingua;
    std::string uri;
  } casi[] = {{lingua_linea(), "file:///p/L_linea.txt"}, {lingua_treno(), "file:///p/L_7-.txt"}};
  int provati = 0;
  for (const caso& k : casi) {
    const copione_vuoto vuoto = con_ogni_sezione(k.lingua);
    sessione_lsp s;
    s.apri(k.uri, vuoto.testo());
    for (const int n : vuoto.da_completare) {
      const json voci =
          s.al_punto("textDocument/completion", k.uri, {{"line", n}, {"character", 0}})["result"];
      for (const json& v : voci["items"]) {
        if (v["insertTextFormat"] != 2) continue;
        const tipo_riga* tipo = k.lingua.tipo(v["label"].get<std::string>());
        ASSERT_TRUE(tipo) << v;
        copione_vuoto con_riga = vuoto;
        con_riga.righe[static_cast<std::size_t>(n)] =
            riempito(v["insertText"].get<std::string>(), *tipo);
        const std::string riga = con_riga.righe[static_cast<std::size_t>(n)];
        SCOPED_TRACE(riga);
        const bool linea = &k.lingua == &lingua_linea();
        const lettura_prova letto = leggi_copioni(linea ? con_riga.testo() : copione_linea(),
                                                  linea ? copione_treno() : con_riga.testo());
        EXPECT_EQ(letto.s.codice_errore, 0);
        EXPECT_TRUE(letto.stati.vuoto());
        // Nor is it a slip: the editor shows the filled-in row no error.
        sessione_lsp riempita;
        riempita.apri(k.uri, con_riga.testo());
        for (const json& d : riempita.diagnostiche(k.uri)) EXPECT_NE(d["severity"], 1) << d;
        ++provati;
      }
    }
  }
  EXPECT_EQ(provati, static_cast<int>(lingua_linea().tipi.size() + lingua_treno().tipi.size()))
      << "every row kind is offered in its section";
}

}  // namespace
}  // namespace compattatore::lsp
