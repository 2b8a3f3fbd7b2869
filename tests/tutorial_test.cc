// docs/tutorial.md read as an author reads it: the rows of each step, put
// into the sections they name on top of the steps before, make scripts that
// compile without an error; every command shown prints what the page says it
// prints, run on that step's scripts; the last step's scripts are those that
// `scripts --example small` writes; and the page of its report is the one
// committed beside the tutorial.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/comandi/riga_comando.h"
#include "app/servizi/testo_verifica.h"
#include "app/servizi/verifica.h"
#include "files/file_sicuro.h"
#include "report/pagina.h"
#include "scripts/esempi.h"
#include "tests/cartella_temporanea.h"

namespace compattatore {
namespace {

const std::filesystem::path documenti = CARTELLA_DOCUMENTI;

std::string leggi_testo(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream testo;
  testo << in.rdbuf();
  return testo.str();
}

// A script as sections, each a header and its lines, in the script's order.
struct copione_a_sezioni {
  std::vector<std::vector<std::string>> sezioni;

  // Lines of a block: a header selects its section, made before "[fine]"
  // when the script has none yet; other lines go at the end of the section
  // selected last. A block's first line is a header.
  void aggiungi(const std::vector<std::string>& righe) {
    std::vector<std::string>* sezione = nullptr;
    for (const std::string& riga : righe) {
      if (riga.starts_with("[") && riga.ends_with("]")) {
        sezione = &di(riga);
        continue;
      }
      ASSERT_NE(sezione, nullptr) << "a block begins with its section header: " << riga;
      sezione->push_back(riga);
    }
  }

  std::string testo() const {
    std::string t;
    for (const auto& sezione : sezioni)
      for (const std::string& riga : sezione) t += riga + "\r\n";
    return t;
  }

 private:
  std::vector<std::string>& di(const std::string& intestazione) {
    for (auto& sezione : sezioni)
      if (sezione.front() == intestazione) return sezione;
    auto dove = sezioni.end();
    if (!sezioni.empty() && sezioni.back().front() == "[fine]") --dove;
    return *sezioni.insert(dove, {intestazione});
  }
};

struct blocco {
  std::string tipo;  // "linea", "treno", "console"
  std::vector<std::string> righe;
};

struct passo {
  std::string titolo;
  std::vector<blocco> blocchi;
};

// The steps of the page: each "## Step" heading and the fenced blocks under it.
std::vector<passo> passi_tutorial(const std::string& pagina) {
  std::vector<passo> passi;
  std::istringstream righe(pagina);
  std::optional<blocco> aperto;
  for (std::string riga; std::getline(righe, riga);) {
    if (aperto) {
      if (riga == "```") {
        if (!passi.empty()) passi.back().blocchi.push_back(*aperto);
        aperto.reset();
      } else {
        aperto->righe.push_back(riga);
      }
    } else if (riga.starts_with("## Step ")) {
      passi.push_back({riga.substr(3), {}});
    } else if (riga.starts_with("```")) {
      aperto = blocco{riga.substr(3), {}};
    }
  }
  return passi;
}

std::vector<std::string> parole(const std::string& comando) {
  std::istringstream in(comando);
  std::vector<std::string> tutte;
  for (std::string p; in >> p;) tutte.push_back(p);
  return tutte;
}

// A command run in `cartella` as the author runs it there, both streams as
// the terminal shows them, one after the other as they were written.
std::string esegui_in(const std::filesystem::path& cartella, const std::string& comando) {
  const std::filesystem::path prima = std::filesystem::current_path();
  std::filesystem::current_path(cartella);
  std::vector<std::string> argomenti = parole(comando);
  EXPECT_EQ(argomenti.front(), "compattatore-cli") << comando;
  argomenti.erase(argomenti.begin());
  std::ostringstream terminale;
  esegui_riga_comando(argomenti, terminale, terminale);
  std::filesystem::current_path(prima);
  std::string testo = terminale.str();
#ifdef _WIN32
  // The page shows the paths the tool prints as a POSIX system prints them.
  std::replace(testo.begin(), testo.end(), '\\', '/');
#endif
  return testo;
}

// Each "$ " line of a console block run, its output compared with the lines
// under it.
void prova_comandi(const blocco& b, const std::filesystem::path& cartella) {
  for (std::size_t k = 0; k < b.righe.size();) {
    ASSERT_TRUE(b.righe[k].starts_with("$ ")) << b.righe[k];
    const std::string comando = b.righe[k].substr(2);
    std::string atteso;
    for (++k; k < b.righe.size() && !b.righe[k].starts_with("$ "); ++k) atteso += b.righe[k] + "\n";
    EXPECT_EQ(esegui_in(cartella, comando), atteso) << comando;
  }
}

class Tutorial : public ::testing::Test {
 protected:
  const esempio_copioni& piccolo = *esempio("small");
  const std::string file_linea = std::string(piccolo.nome_linea) + "_linea.txt";
  const std::string file_treno =
      std::string(piccolo.nome_linea) + "_" + piccolo.numero_treno + "-.txt";
  const std::vector<passo> passi = passi_tutorial(leggi_testo(documenti / "tutorial.md"));
};

TEST_F(Tutorial, EachStepCompilesAndShowsWhatTheToolPrints) {
  ASSERT_GE(passi.size(), 8u);
  copione_a_sezioni linea, treno;
  for (const passo& p : passi) {
    SCOPED_TRACE(p.titolo);
    cartella_temporanea cartella;
    for (const blocco& b : p.blocchi) {
      if (b.tipo == "linea") linea.aggiungi(b.righe);
      if (b.tipo == "treno") treno.aggiungi(b.righe);
    }
    sostituisci_file(cartella.percorso() / file_linea, linea.testo());
    sostituisci_file(cartella.percorso() / file_treno, treno.testo());
    const esito_verifica e =
        verifica(piccolo.nome_linea, piccolo.numero_treno,
                 prepara_copioni({file_linea, linea.testo()}, {file_treno, treno.testo()},
                                 codifica_copione::indovina));
    EXPECT_EQ(e.numero_errori(), 0) << testo_verifica(e, file_treno);
    EXPECT_TRUE(e.non_letti.empty());
    for (const blocco& b : p.blocchi)
      if (b.tipo == "console") prova_comandi(b, cartella.percorso());
  }
  EXPECT_EQ(linea.testo(), piccolo.linea().testo()) << "the last step is the small example";
  EXPECT_EQ(treno.testo(), piccolo.treno().testo()) << "the last step is the small example";
}

// The page shown at the end of the tutorial is the small example's, as
// `report` draws it today; the picture beside it is taken from it.
TEST_F(Tutorial, TheCommittedPageOfTheExampleIsFresh) {
  const esito_verifica e =
      verifica(piccolo.nome_linea, piccolo.numero_treno,
               prepara_copioni({file_linea, piccolo.linea().testo()},
                               {file_treno, piccolo.treno().testo()}, codifica_copione::indovina));
  ASSERT_TRUE(e.pulito()) << testo_verifica(e, file_treno);
  const std::string pagina =
      pagina_rapporto(e.finale, e.esito_finale.stazioni, testo_verifica(e, file_treno), false);
  EXPECT_EQ(leggi_testo(documenti / "tutorial_rapporto.html"), pagina)
      << "docs/tutorial_rapporto.html is stale: cmake --build build --target riferimento";
}

}  // namespace
}  // namespace compattatore
