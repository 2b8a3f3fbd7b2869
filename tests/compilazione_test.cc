// A compile in memory decides as `compile` does: which data files, under
// which names, with which bytes, what it tells and how it ends. The browser
// build gives the page exactly this; .ci/wasm holds it to the native tool.

#include "app/servizi/compilazione.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/servizi/compattazione.h"
#include "compact/file_dati.h"
#include "scripts/copioni.h"
#include "tests/lettura_copioni.h"

namespace compattatore {
namespace {

// The built-in line and train scripts as text, so a request can hand them over under any file
// name.
const std::string linea_incorporata = righe_linea().testo();
const std::string treno_incorporato = righe_treno().testo();
// A station off the 50 m grid (status 8), a fault of the train script alone.
const std::string treno_stazione_fuori_passo =
    copione_treno_percorribile("stazione, 1825, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, 7,5,0, BORGO\r\n");

// A request of two scripts, the rest as by default.
richiesta_compilazione richiesta_di(copione linea, copione treno) {
  // Every field except the two scripts keeps the default of richiesta_compilazione, so each case
  // below changes only what it tests.
  richiesta_compilazione r;
  r.linea = std::move(linea);
  r.treno = std::move(treno);
  return r;
}

// The written files' names, in the order compila_in_memoria lists them, for comparison with each
// case's expected list.
std::vector<std::string> nomi_di(const esito_compilazione& e) {
  std::vector<std::string> nomi;
  for (const file_compilato& f : e.file) nomi.push_back(f.nome);
  return nomi;
}

TEST(Compilazione, DecidesFilesNamesAndStatusAsCompileDoes) {
  richiesta_compilazione incorporato =
      richiesta_di({"w/Castoria_Belvento_linea.txt", linea_incorporata},
                   {"w/Castoria_Belvento_46183-.txt", treno_incorporato});
  // Explicit names with the track plan left out: only a .sim and a .dat come back, named from
  // nome_linea and numero_treno, with no note about the script names.
  richiesta_compilazione nomi_dati = incorporato;
  nomi_dati.linea.nome = "a.txt";
  nomi_dati.treno.nome = "b.txt";
  nomi_dati.nome_linea = "Riva";
  nomi_dati.numero_treno = "9";
  nomi_dati.senza_tracciato = true;
  // Script file names that carry no line name or train number. The case expects the built-in names
  // and no note.
  richiesta_compilazione senza_nomi = incorporato;
  senza_nomi.linea.nome = "l.txt";
  senza_nomi.treno.nome = "t.txt";
  // The line script passed as the train and the train script as the line. This is expected to end
  // with status 1 and no file.
  richiesta_compilazione scambiati = richiesta_di(incorporato.treno, incorporato.linea);
  richiesta_compilazione fuori_passo = richiesta_di({"Linea_linea.txt", copione_linea()},
                                                    {"Linea_7-.txt", treno_stazione_fuori_passo});
  richiesta_compilazione senza_velocita =
      richiesta_di({"Linea_linea.txt", copione_linea()}, {"Linea_7-.txt", copione_treno()});
  // The same scripts as the warning-only case, which writes its files with status 0. Under severo
  // the same warning stops every file and gives status 1.
  richiesta_compilazione severo = senza_velocita;
  severo.severo = true;
  richiesta_compilazione nome_errato = incorporato;
  // A '/' in the line name ends the compile with status 2 and no file, and the name diagnostic is
  // the only text expected.
  nome_errato.nome_linea = "a/b";

  const std::string dai_nomi =
      "compattatore-cli: line name \"Castoria_Belvento\" and train number \"46183\" taken from "
      "the script names\n";
  const struct {
    const char* cosa;
    richiesta_compilazione r;
    int uscita;
    std::vector<std::string> file;
    std::string nota;
    std::string nelle_diagnostiche;  // empty: no diagnostics at all
  } casi[] = {
      {"the built-in scripts, named by their files",
       incorporato,
       0,
       {"Castoria_Belvento_linea.dat", "Castoria_Belvento_46183.sim",
        "Castoria_Belvento_46183.dat"},
       dai_nomi,
       ""},
      {"names given, without the track plan", nomi_dati, 0, {"Riva_9.sim", "Riva_9.dat"}, "", ""},
      {"script names that name nothing: the built-in names",
       senza_nomi,
       0,
       {"Castoria_Belvento_linea.dat", "Castoria_Belvento_46183.sim",
        "Castoria_Belvento_46183.dat"},
       "",
       ""},
      {"the scripts the wrong way round", scambiati, 1, {}, "", "no data file written\n"},
      {"a refused row: written, with errors",
       fuori_passo,
       1,
       {"Linea_linea.dat", "Linea_7.sim", "Linea_7.dat"},
       "compattatore-cli: line name \"Linea\" and train number \"7\" taken from the script names\n",
       "(status 8"},
      {"a warning alone writes",
       senza_velocita,
       0,
       {"Linea_linea.dat", "Linea_7.sim", "Linea_7.dat"},
       "compattatore-cli: line name \"Linea\" and train number \"7\" taken from the script names\n",
       "warning:"},
      {"a warning under --strict writes nothing",
       severo,
       1,
       {},
       "compattatore-cli: line name \"Linea\" and train number \"7\" taken from the script names\n",
       "compattatore-cli: --strict: no data file written\n"},
      {"a line name that cannot name a file",
       nome_errato,
       2,
       {},
       "",
       "compattatore-cli: the line name must be printable ASCII without '/' or '\\'\n"},
  };
  // An empty nelle_diagnostiche demands that there be no diagnostic at all. Otherwise the text
  // only has to appear somewhere in the diagnostics.
  for (const auto& c : casi) {
    SCOPED_TRACE(c.cosa);
    const esito_compilazione e = compila_in_memoria(c.r);
    EXPECT_EQ(e.uscita, c.uscita) << e.diagnostiche;
    EXPECT_EQ(nomi_di(e), c.file);
    EXPECT_EQ(e.nota_nomi, c.nota);
    if (c.nelle_diagnostiche.empty())
      EXPECT_EQ(e.diagnostiche, "");
    else
      EXPECT_NE(e.diagnostiche.find(c.nelle_diagnostiche), std::string::npos) << e.diagnostiche;
  }
}

// Each file of the in-memory compile must match, byte for byte, the encoding of a direct compatta
// call on the same two scripts, both with and without the track plan.
TEST(Compilazione, TheBytesAreTheCompactionsOwn) {
  for (const bool senza_tracciato : {false, true}) {
    SCOPED_TRACE(senza_tracciato ? "without the track plan" : "with the track plan");
    richiesta_compilazione r = richiesta_di({"Castoria_Belvento_linea.txt", linea_incorporata},
                                            {"Castoria_Belvento_46183-.txt", treno_incorporato});
    r.senza_tracciato = senza_tracciato;
    const esito_compilazione e = compila_in_memoria(r);

    scenario s;
    // The built-in names are set on the store because the request's script names carry them.
    // compatta's second argument follows senza_tracciato: 1 with the track plan, 0 without.
    s.nome_linea = nome_linea_incorporato;
    s.numero_treno = numero_treno_incorporato;
    ASSERT_TRUE(compatta(s, senza_tracciato ? 0 : 1, r.linea, r.treno).dati_pronti);
    std::vector<std::string> attesi = {codifica_voci(s), codifica_percorso(s)};
    // The track plan's encoding goes first when present, so the expected list lines up index by
    // index with e.file.
    if (!senza_tracciato) attesi.insert(attesi.begin(), codifica_tracciato(s));
    ASSERT_EQ(e.file.size(), attesi.size());
    for (std::size_t i = 0; i < attesi.size(); ++i) {
      // A non-empty size keeps two empty encodings from passing the comparison by being equal.
      EXPECT_GT(attesi[i].size(), 0u);
      // Comparing with == inside EXPECT_TRUE reports only the file name on a mismatch, not the
      // bytes.
      EXPECT_TRUE(e.file[i].byte == attesi[i]) << e.file[i].nome;
    }
  }
}

}  // namespace
}  // namespace compattatore
