// Readings that keep the store after each line script give what a whole
// reading gives: the same refusals, item table and route cells on every
// fixture, whichever train script is read over the kept line script.

#include "app/servizi/lettura_ricordata.h"

#include <gtest/gtest.h>

#include "app/servizi/verifica.h"
#include "compact/file_dati.h"
#include "reader/codifica_copione.h"
#include "tests/coppie_copioni.h"
#include "tests/lettura_copioni.h"

namespace compattatore {
namespace {

// Renders a verification as one string so two readings compare in a single check and a mismatch
// prints as readable text. Each refusal becomes its code, file:row:column, detail and position
// ("-" when it has none). Then come the unread names, and last the fatal notice (0 when there is
// none) with the data-ready and train-open values.
std::string in_breve(const esito_verifica& v) {
  std::string t;
  for (const stato_registrato& s : v.rifiuti)
    t += std::to_string(s.codice) + " " + s.luogo.file + ":" + std::to_string(s.luogo.riga) + ":" +
         std::to_string(s.luogo.colonna) + " " + s.luogo.dettaglio + " " +
         (s.posizione ? std::to_string(*s.posizione) : "-") + "\n";
  for (const std::string& n : v.non_letti) t += n + "\n";
  return t + "notice " + std::to_string(v.fatale ? static_cast<int>(*v.fatale) : 0) + " ready " +
         std::to_string(v.esito_finale.dati_pronti) + " train " +
         std::to_string(v.esito_finale.treno_aperto);
}

// Statuses are compared only by count, while the refusals, the encoded item table, the encoded
// route cells and the stations must match exactly.
void uguali(const esito_verifica& intera, const esito_verifica& ricordata) {
  EXPECT_EQ(in_breve(intera), in_breve(ricordata));
  EXPECT_EQ(codifica_voci(intera.finale), codifica_voci(ricordata.finale));
  EXPECT_EQ(codifica_percorso(intera.finale), codifica_percorso(ricordata.finale));
  EXPECT_EQ(intera.esito_finale.stati.stati().size(), ricordata.esito_finale.stati.stati().size());
  EXPECT_EQ(intera.esito_finale.stazioni, ricordata.esito_finale.stazioni);
}

// Runs the fixtures with warnings and then the committed corpus through both a whole reading and a
// kept reading.
TEST(LetturaRicordata, GivesWhatAWholeReadingGivesOnEveryFixture) {
  std::vector<coppia> coppie = con_avvisi();
  const std::vector<coppia> dal_corpus = corpus();
  // An empty corpus would leave only the fixtures with warnings, so the test stops here instead.
  ASSERT_FALSE(dal_corpus.empty()) << "the committed corpus is missing";
  coppie.insert(coppie.end(), dal_corpus.begin(), dal_corpus.end());
  // One memory serves every pair, so each pair after the first is read with whatever the memory
  // kept from the pairs before it.
  lettura_ricordata memoria(4);
  for (const coppia& c : coppie) {
    SCOPED_TRACE(c.nome);
    const copione linea{"Linea_linea.txt", c.linea}, treno{"Linea_7-.txt", c.treno};
    // Wraps the kept reading in the shape of reader that verifica takes as its last argument. The
    // same scripts and names go both ways, so only the reading path differs.
    const auto ricordata = [&](scenario& s, const copione& l, const copione& t) {
      return memoria.leggi(s, 1, l, t);
    };
    uguali(verifica("Linea", "7", linea, treno), verifica("Linea", "7", linea, treno, ricordata));
  }
}

TEST(LetturaRicordata, ATrainScriptReadAgainReadsOnlyItself) {
  const copione linea{"Linea_linea.txt", copione_linea("curvas4, 550, 100\r\n")};
  const std::string stazione = "stazione, 3000, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, 7,5,0, BORGO\r\n";
  const std::vector<std::string> treni = {
      copione_treno(stazione),
      copione_treno("stazione, 3025, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, 7,5,0, BORGO\r\n"),
      copione_treno(stazione + "segnale, 95000, 1, 4, 1, 1, 0, 0, 0,0,0, 0\r\n"),
      copione_treno(stazione + "stazione, 3100, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, 7,9,0, ALTO\r\n"),
  };
  // Four train scripts go over one line script: the base station, the same station moved to 3025,
  // the base with a signal added, and the base with a second station.
  lettura_ricordata memoria;
  for (const std::string& t : treni) {
    SCOPED_TRACE(t);
    const copione treno{"Linea_7-.txt", t};
    uguali(
        verifica("Linea", "7", linea, treno),
        verifica("Linea", "7", linea, treno, [&](scenario& s, const copione& l, const copione& tr) {
          return memoria.leggi(s, 1, l, tr);
        }));
  }
  // Only the kept readings go through memoria, so after four trains a count of 1 shows the line
  // script was read once and then reused.
  EXPECT_EQ(memoria.letture_linea(), 1u) << "the line script was read once for every train";

  // A changed line script is read anew.
  const copione altra{"Linea_linea.txt", copione_linea("curvas4, 650, 100\r\n")};
  // The line script now has its curve at 650 instead of 550, which makes it a different script, so
  // the count rises. The fresh scenario lives until the end of the statement.
  memoria.leggi(*std::make_unique<scenario>(), 1, altra, {"Linea_7-.txt", treni[0]});
  EXPECT_EQ(memoria.letture_linea(), 2u);
}

}  // namespace
}  // namespace compattatore
