// The examples `scripts --example` writes: the small one has every row kind
// of both scripts, each row under a comment row that the reader passes over,
// it checks clean even when warnings count, and the command writes it as
// `scripts` writes the built-in pair, with the same refusals.

#include "scripts/esempi.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "app/comandi/riga_comando.h"
#include "files/file_sicuro.h"
#include "reader/righe_lette.h"
#include "scripts/copioni.h"
#include "tests/cartella_temporanea.h"

namespace compattatore {
namespace {

// Splits a text into lines, dropping one trailing '\r' from each so CRLF and LF texts give the
// same lines: "a\r\nb" gives {"a", "b"}.
std::vector<std::string> righe_di(const std::string& testo) {
  std::vector<std::string> righe;
  std::istringstream in(testo);
  for (std::string riga; std::getline(in, riga);) {
    if (riga.ends_with('\r')) riga.pop_back();
    righe.push_back(riga);
  }
  return righe;
}

// For both scripts of the small example: every row the reader reads sits under a "-- " comment,
// every row kind of the language appears, and no line falls outside comments, headers and rows.
TEST(Esempi, TheSmallOneHasEveryRowKindEachUnderAComment) {
  const esempio_copioni& e = *esempio("small");
  const struct {
    std::string testo;
    const lingua_copione& lingua;
  } copioni[] = {{e.linea().testo(), lingua_linea()}, {e.treno().testo(), lingua_treno()}};
  for (const auto& c : copioni) {
    SCOPED_TRACE(c.lingua.nome);
    const std::vector<std::string> righe = righe_di(c.testo);
    // The text is parsed with the language's own reader; `generale` must hold before the rows are
    // inspected.
    const copione_letto letto = righe_lette(c.testo, c.lingua);
    ASSERT_TRUE(letto.generale);
    std::set<const tipo_riga*> visti;
    int lette = 0;
    for (const riga_letta& r : letto.righe) {
      if (r.tipi.empty()) continue;  // a section header
      ++lette;
      visti.insert(r.tipi.begin(), r.tipi.end());
      ASSERT_GT(r.parola.riga, 0);
      const std::string& sopra = righe[r.parola.riga - 1];
      // A comment above a row starts with "-- " and holds no comma.
      EXPECT_TRUE(sopra.starts_with("-- ") && sopra.find(',') == std::string::npos)
          << "no comment above line " << r.parola.riga + 1 << ": " << righe[r.parola.riga];
    }
    // The set holds addresses of row kinds, so the count is 1 for a kind that was seen and 0
    // otherwise; each kind of the language must be seen.
    for (const tipo_riga& t : c.lingua.tipi) EXPECT_EQ(visti.count(&t), 1u) << t.parola;
    // Every line is a comment, a section header or a row the reader reads.
    int altre = 0;
    // Lines that are neither comments nor section headers must number the same as the rows read,
    // so a blank line or a row the reader skipped breaks the equality.
    for (const std::string& riga : righe)
      altre += !riga.starts_with("-- ") && !riga.starts_with("[");
    EXPECT_EQ(lette, altre);
  }
}

// Runs the command-line entry point against a temporary folder.
struct cartella_cli {
  cartella_temporanea cartella;
  std::string file(const std::string& nome) const { return (cartella.percorso() / nome).string(); }
  int cli(std::vector<std::string> argomenti, std::string* errori = nullptr) const {
    for (std::string& a : argomenti)
      if (a.starts_with("@/")) a = file(a.substr(2));
    std::ostringstream uscita, err;
    // Standard output is discarded; the error text is handed back only when asked for.
    const int stato = esegui_riga_comando(argomenti, uscita, err);
    if (errori) *errori = err.str();
    return stato;
  }
};

// The example written by `scripts` must pass `check` and `compile` under --strict, and the compile
// must write the item file into its --out folder.
TEST(Esempi, TheSmallOneChecksAndCompilesCleanEvenStrict) {
  cartella_cli c;
  ASSERT_EQ(c.cli({"scripts", "--example", "small", "--out", "@/s"}), 0);
  const std::vector<std::string> copioni = {"--line", "@/s/Lago_Verde_linea.txt", "--train",
                                            "@/s/Lago_Verde_101-.txt"};
  std::vector<std::string> check = {"check", "--strict"}, compile = {"compile", "--strict"};
  check.insert(check.end(), copioni.begin(), copioni.end());
  compile.insert(compile.end(), copioni.begin(), copioni.end());
  compile.insert(compile.end(), {"--out", "@/d"});
  std::string errori;
  EXPECT_EQ(c.cli(check, &errori), 0) << errori;
  EXPECT_EQ(c.cli(compile, &errori), 0) << errori;
  // leggi_file yields a value only when the file could be read.
  EXPECT_TRUE(leggi_file(c.file("d/Lago_Verde_101.sim")));
}

TEST(Esempi, ScriptsWritesAnExampleAsItWritesTheBuiltInPair) {
  const esempio_copioni& e = *esempio("small");
  cartella_cli c;
  ASSERT_EQ(c.cli({"scripts", "--example", "small", "--out", "@/w"}), 0);
  EXPECT_EQ(leggi_file(c.file("w/Lago_Verde_linea.txt")), e.linea().testo());
  EXPECT_EQ(leggi_file(c.file("w/Lago_Verde_101-.txt")), e.treno().testo());

  // An author's edits are kept unless --force is given.
  sostituisci_file(c.file("w/Lago_Verde_101-.txt"), "edited");
  std::string errori;
  // Writing again over an edited script is refused with status 2 and the edit survives; --force
  // then overwrites it.
  EXPECT_EQ(c.cli({"scripts", "--example", "small", "--out", "@/w"}, &errori), 2);
  EXPECT_NE(errori.find("it exists already; give --force"), std::string::npos) << errori;
  EXPECT_EQ(leggi_file(c.file("w/Lago_Verde_101-.txt")), "edited");
  EXPECT_EQ(c.cli({"scripts", "--example", "small", "--out", "@/w", "--force"}), 0);
  EXPECT_EQ(leggi_file(c.file("w/Lago_Verde_101-.txt")), e.treno().testo());

  // Names given stand for the example's own; without --example the built-in pair.
  EXPECT_EQ(c.cli({"scripts", "--example", "small", "--out", "@/n", "--line-name", "Valle",
                   "--train-number", "7"}),
            0);
  EXPECT_EQ(leggi_file(c.file("n/Valle_linea.txt")), e.linea().testo());
  EXPECT_EQ(leggi_file(c.file("n/Valle_7-.txt")), e.treno().testo());
  EXPECT_EQ(c.cli({"scripts", "--out", "@/b"}), 0);
  EXPECT_EQ(leggi_file(c.file("b/Castoria_Belvento_linea.txt")), righe_linea().testo());

  const struct {
    std::vector<std::string> argomenti;
    const char* messaggio;
  } rifiuti[] = {
      {{"scripts", "--example", "large", "--out", "@/x"}, "--example: large not in {small}"},
      {{"scripts", "--example", "small", "--out", "@/x", "--line-name", "a/b"}, "--line-name"},
      {{"scripts", "--example", "small", "--out", "@/x", "--train-number", " "}, "--train-number"},
  };
  // Each bad argument gives status 2 and an error naming it; that none of them creates the output
  // folder is checked once after the loop.
  for (const auto& r : rifiuti) {
    EXPECT_EQ(c.cli(r.argomenti, &errori), 2) << r.messaggio;
    EXPECT_NE(errori.find(r.messaggio), std::string::npos) << errori;
  }
  EXPECT_FALSE(std::filesystem::exists(c.file("x")));
}

}  // namespace
}  // namespace compattatore
