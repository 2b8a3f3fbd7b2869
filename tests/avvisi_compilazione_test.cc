// Warnings tell and change nothing: on every fixture `compile` writes the
// bytes, and ends with the exit status, that the reader alone gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "app/comandi/riga_comando.h"
#include "app/servizi/compattazione.h"
#include "compact/file_dati.h"
#include "files/file_sicuro.h"
#include "reader/avvisi.h"
#include "reader/codifica_copione.h"
#include "tests/cartella_temporanea.h"
#include "tests/coppie_copioni.h"
#include "tests/lettura_copioni.h"

namespace compattatore {
namespace {

// Slips change nothing of what compile writes; an error among them makes
// its exit status 1, a warning or a note does not.
TEST(AvvisiCompilazione, SlipsChangeNothingOfWhatCompileWritesAndOnlyErrorsItsExitStatus) {
  std::vector<coppia> coppie = con_avvisi();
  const std::vector<coppia> dal_corpus = corpus();
  ASSERT_FALSE(dal_corpus.empty()) << "the committed corpus is missing";
  coppie.insert(coppie.end(), dal_corpus.begin(), dal_corpus.end());
  std::size_t con_avviso = 0;
  for (const coppia& c : coppie) {
    SCOPED_TRACE(c.nome);
    const esito_codifica linea = converti_copione("l.txt", c.linea, codifica_copione::indovina);
    const esito_codifica treno = converti_copione("t.txt", c.treno, codifica_copione::indovina);
    if (linea.errore || treno.errore) continue;  // refused before any reading
    const std::vector<segnalazione> sviste =
        avvisi_copioni({"l.txt", linea.testo}, {"t.txt", treno.testo});
    con_avviso += !sviste.empty();
    bool svista_grave = false;
    for (const segnalazione& a : sviste) svista_grave = svista_grave || a.grado == gravita::errore;
    for (const segnalazione& a : linea.avvisi) svista_grave = svista_grave || a.grado == gravita::errore;
    for (const segnalazione& a : treno.avvisi) svista_grave = svista_grave || a.grado == gravita::errore;

    // The reader alone.
    scenario s;
    s.nome_linea = "Linea";
    s.numero_treno = "7";
    const esito_compattazione solo = compatta(s, 1, {"l.txt", linea.testo}, {"t.txt", treno.testo});
    const bool scrive = solo.dati_pronti && !solo.fatale;
    const int stato = !scrive || s.codice_errore != 0 || svista_grave ? 1 : 0;

    // The authoring tool, warnings and all.
    cartella_temporanea cartella;
    sostituisci_file(cartella.percorso() / "l.txt", c.linea);
    sostituisci_file(cartella.percorso() / "t.txt", c.treno);
    std::ostringstream uscita, errori;
    const int stato_cli = esegui_riga_comando(
        {"compile", "--line", (cartella.percorso() / "l.txt").string(), "--train",
         (cartella.percorso() / "t.txt").string(), "--out", (cartella.percorso() / "out").string(),
         "--line-name", "Linea", "--train-number", "7"},
        uscita, errori);
    EXPECT_EQ(stato_cli, stato) << errori.str();
    const auto out = cartella.percorso() / "out";
    if (!scrive) {
      EXPECT_FALSE(std::filesystem::exists(out / "Linea_7.dat"));
      continue;
    }
    EXPECT_TRUE(leggi_file(out / "Linea_linea.dat") == codifica_tracciato(s));
    EXPECT_TRUE(leggi_file(out / "Linea_7.sim") == codifica_voci(s));
    EXPECT_TRUE(leggi_file(out / "Linea_7.dat") == codifica_percorso(s));
  }
  EXPECT_GE(con_avviso, con_avvisi().size()) << "the fixtures hold warnings";
}

}  // namespace
}  // namespace compattatore
