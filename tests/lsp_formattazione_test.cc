// Formatting aligns the columns of each run of rows and changes nothing the
// reader takes: every fixture compiles to the same bytes before and after.

#include <gtest/gtest.h>

#include "app/lsp/formattazione.h"
#include "app/servizi/compattazione.h"
#include "compact/file_dati.h"
#include "reader/codifica_copione.h"
#include "scripts/copioni.h"
#include "tests/coppie_copioni.h"

namespace compattatore::lsp {
namespace {

// What `compile` writes of two scripts as an author's files hold them,
// after a line on how it ends.
std::string compilato(const std::string& linea, const std::string& treno) {
  // Both scripts go through the encoding guess first; if either is refused, the result is the
  // single line "refused", and that must then hold after formatting too.
  const esito_codifica l = converti_copione("l.txt", linea, codifica_copione::indovina);
  const esito_codifica t = converti_copione("t.txt", treno, codifica_copione::indovina);
  if (l.errore || t.errore) return "refused\n";
  scenario s;
  s.nome_linea = "Linea";
  s.numero_treno = "7";
  const esito_compattazione e = compatta(s, 1, {"l.txt", l.testo}, {"t.txt", t.testo});
  // The status line packs dati_pronti, the fatal code or 0, the scenario's codice_errore and the
  // count of stati: ready data, no fatal code, error code 0 and three states give "10 0 3".
  std::string esito =
      std::to_string(e.dati_pronti) + std::to_string(e.fatale ? static_cast<int>(*e.fatale) : 0) +
      " " + std::to_string(s.codice_errore) + " " + std::to_string(e.stati.stati().size()) + "\n";
  // Without ready data only the status line is compared; otherwise the track, the entries and the
  // route encodings follow it, so any byte the reader takes differently shows up.
  if (!e.dati_pronti) return esito;
  return esito + codifica_tracciato(s) + codifica_voci(s) + codifica_percorso(s);
}

TEST(Formattazione, EveryFixtureCompilesToTheSameBytesFormatted) {
  // Pairs with warnings, the committed corpus and the built-in scripts are all checked, so
  // formatting is tried on faulty rows as well as sound ones.
  std::vector<coppia> coppie = con_avvisi();
  const std::vector<coppia> dal_corpus = corpus();
  ASSERT_FALSE(dal_corpus.empty()) << "the committed corpus is missing";
  coppie.insert(coppie.end(), dal_corpus.begin(), dal_corpus.end());
  coppie.push_back({"built-in", righe_linea().testo(), righe_treno().testo()});
  std::size_t cambiati = 0;
  for (const coppia& c : coppie) {
    SCOPED_TRACE(c.nome);
    const std::string linea = formatta(c.linea, lingua_linea());
    const std::string treno = formatta(c.treno, lingua_treno());
    // A pair counts as changed when either of its scripts was rewritten.
    cambiati += linea != c.linea || treno != c.treno;
    const std::string prima = compilato(c.linea, c.treno), dopo = compilato(linea, treno);
    // The status lines are compared on their own first, so a different outcome is reported briefly
    // before the full comparison, which prints the formatted scripts rather than the bytes.
    EXPECT_EQ(prima.substr(0, prima.find('\n')), dopo.substr(0, dopo.find('\n')));
    EXPECT_TRUE(prima == dopo) << "the data files differ; formatted:\n" << linea << "\n" << treno;
    // Formatting a formatted script changes nothing more.
    EXPECT_EQ(formatta(linea, lingua_linea()), linea);
    EXPECT_EQ(formatta(treno, lingua_treno()), treno);
  }
  // More than half the pairs must have changed: with 20 pairs, 20 / 2 is 10, so at least 11 must.
  EXPECT_GT(cambiati, coppie.size() / 2) << "formatting changed almost nothing";
}

TEST(Formattazione, AlignsTheColumnsOfARunAndLeavesOtherLinesAlone) {
  struct caso {
    const char* cosa;
    std::string prima, dopo;
  } casi[] = {
      {"numbers to the right, the name after one blank",
       "[generale]\r\n[stazioni]\r\n"
       "stazione,0,8,300,0,0,0,1,1,0,4,1,1,1,6,39,0,  FONTEBRUNA \r\n"
       "stazione, 1800 ,12,  300,0,0,0,1,1,0,4,1,1,30,6,41,30,BORGO CHIARO\r\n",
       "[generale]\r\n[stazioni]\r\n"
       "stazione,     0,   8,  300,  0,  0,  0,  1,  1,  0,  4,  1,  1,   1,  6,  39,   0, "
       "FONTEBRUNA\r\n"
       "stazione,  1800,  12,  300,  0,  0,  0,  1,  1,  0,  4,  1,  1,  30,  6,  41,  30, "
       "BORGO CHIARO\r\n"},
      {"a run ends at another kind; line ends kept",
       "[generale]\nvelocita,0,80\nvelocita,1600,105\naderenza,0,100\r\n",
       "[generale]\nvelocita,     0,   80\nvelocita,  1600,  105\naderenza,  0,  100\r\n"},
      {"a short row, blanks between numbers, a comment and a header stay",
       "[generale]\nvelocita,0\n80\norologio, 6  37  45\n-- velocita,0,80\n[segnali]\n",
       "[generale]\nvelocita,0\n80\norologio, 6  37  45\n-- velocita,0,80\n[segnali]\n"},
      {"empty columns kept empty, a trailing one as written",
       "[generale]\nrallentamento, 100, 30, 200, , ,\n",
       "[generale]\nrallentamento,  100,  30,  200,  ,  ,\n"},
      {"the blanks of an empty last column at the end of the script kept",
       "[generale]\nvelocita,0,   ", "[generale]\nvelocita,  0,   "},
  };
  // Every case is formatted with the train script's language, which decides which rows share a
  // kind and so form a run.
  for (const caso& c : casi) EXPECT_EQ(formatta(c.prima, lingua_treno()), c.dopo) << c.cosa;
}

}  // namespace
}  // namespace compattatore::lsp
