// Warnings tell and change nothing: on every fixture `compile` writes the
// bytes, and ends with the exit status, that the reader alone gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/compattazione.h"
#include "app/riga_comando.h"
#include "compact/file_dati.h"
#include "files/file_sicuro.h"
#include "reader/avvisi.h"
#include "reader/codifica_copione.h"
#include "tests/cartella_temporanea.h"
#include "tests/lettura_copioni.h"

namespace compattatore {
namespace {

struct coppia {
  std::string nome, linea, treno;
};

// The fuzz corpus's compile inputs that hold both scripts (line, NUL, train).
std::vector<coppia> corpus() {
  std::vector<coppia> coppie;
  const std::filesystem::path dove = std::filesystem::path(CARTELLA_FUZZ) / "corpus/compila";
  std::vector<std::filesystem::path> file;
  for (const auto& voce : std::filesystem::directory_iterator(dove)) file.push_back(voce.path());
  std::sort(file.begin(), file.end());
  for (const auto& f : file) {
    std::ifstream in(f, std::ios::binary);
    const std::string testo{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::size_t nul = testo.find('\0');
    if (nul != std::string::npos)
      coppie.push_back({f.filename().string(), testo.substr(0, nul), testo.substr(nul + 1)});
  }
  return coppie;
}

// Scripts with the slips the warnings are for.
std::vector<coppia> con_avvisi() {
  const std::string stazione = "stazione, 3000, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, 7,5,0, BORGO\r\n";
  return {
      {"misspelt keyword", copione_linea(), copione_treno("stazion, 3000, 12, 300\r\n" + stazione)},
      {"short row",
       copione_linea("indicatori_vmax, 500, 75, 80, 80, 0, , ,\r\n"
                     "indicatori_vmax, 900, 75, 80, 80, 0, , , , 0\r\n"),
       copione_treno(stazione)},
      {"wrapped values", copione_linea("pendenza, 1000, 1800\r\n"),
       copione_treno("aderenza, 0, -5\r\nvelocita, 0, 82\r\n" + stazione)},
      {"curve side", copione_linea("curvaa4, 550, 100\r\n"), copione_treno(stazione)},
      {"byte-order mark", "\xEF\xBB\xBF" + copione_linea(), copione_treno(stazione)},
      {"150 km",
       "[generale]\r\nlunghezza percorso, 150 km\r\n[curve]\r\npendenza, 0, 0\r\n"
       "pendenza, 5000, 2\r\n[fine]\r\n",
       copione_treno(stazione)},
  };
}

TEST(AvvisiCompilazione, WarningsChangeNothingOfWhatCompileWritesNorItsExitStatus) {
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
    con_avviso += !avvisi_copioni({"l.txt", linea.testo}, {"t.txt", treno.testo}).empty();

    // The reader alone.
    scenario s;
    s.nome_linea = "Linea";
    s.numero_treno = "7";
    const esito_compattazione solo = compatta(s, 1, {"l.txt", linea.testo}, {"t.txt", treno.testo});
    const bool scrive = solo.dati_pronti && !solo.fatale;
    const int stato = !scrive || s.codice_errore != 0 ? 1 : 0;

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
