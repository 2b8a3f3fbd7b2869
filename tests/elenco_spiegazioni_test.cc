// explain, given no word, lists every word it explains.

#include "app/servizi/elenco_spiegazioni.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "app/comandi/riga_comando.h"
#include "reader/lingua.h"
#include "reader/sviste.h"
#include "store/stato.h"
#include "tests/esito_comando.h"

namespace compattatore {
namespace {

// explain alone lists every row kind under its script, every section under
// its script and every status with its sentence, as the table has them.
TEST(ElencoSpiegazioni, ExplainAloneListsEveryWordUnderItsHeading) {
  const esito_comando e = esegui_comando(esegui_riga_comando, {"explain"});
  ASSERT_EQ(e.stato, 0) << e.errori;
  EXPECT_EQ(e.uscita, elenco_spiegabile());
  EXPECT_TRUE(e.errori.empty()) << e.errori;
  std::map<std::string, std::vector<std::string>> gruppi;
  std::string titolo;
  std::istringstream righe(e.uscita);
  for (std::string riga; std::getline(righe, riga);)
    if (riga.starts_with("  "))
      gruppi[titolo].push_back(riga);
    else if (riga.ends_with(":"))
      titolo = riga;
  // The lines of a group that name `parola` and tell the start of `testo`,
  // whole or cut to the line.
  const auto elenca = [&](const std::string& gruppo, const std::string& parola,
                          const std::string& testo) {
    const std::vector<std::string>& g = gruppi[gruppo];
    return std::count_if(g.begin(), g.end(), [&](const std::string& r) {
      if (!r.starts_with("  " + parola + " ")) return false;
      std::string detto = r.substr(std::min(r.size(), r.find_first_not_of(' ', 2 + parola.size())));
      if (detto.ends_with("...")) detto.resize(detto.size() - 3);
      return testo.starts_with(detto) && detto.size() >= std::min<std::size_t>(testo.size(), 20);
    });
  };
  for (const lingua_copione* l : {&lingua_linea(), &lingua_treno()}) {
    const std::string tipi = std::string("Row kinds of the ") + l->nome + " (" + l->file + "):";
    ASSERT_EQ(gruppi[tipi].size(), l->tipi.size()) << tipi << "\n" << e.uscita;
    for (const tipo_riga& t : l->tipi)
      EXPECT_EQ(elenca(tipi, t.parola, std::string(t.nome) + ": " + t.descrizione), 1) << t.parola;
    const std::string sezioni = std::string("Sections of the ") + l->nome + ":";
    ASSERT_EQ(gruppi[sezioni].size(), l->sezioni.size()) << sezioni << "\n" << e.uscita;
    for (const sezione& s : l->sezioni)
      EXPECT_EQ(elenca(sezioni, s.intestazione, s.descrizione), 1) << s.intestazione;
  }
  ASSERT_EQ(gruppi["Statuses:"].size(), codici_stato().size()) << e.uscita;
  for (int codice : codici_stato())
    EXPECT_EQ(elenca("Statuses:", std::to_string(codice), significato_stato(codice)), 1) << codice;
  const std::string sviste_titolo = "Slips, each with its severity:";
  ASSERT_EQ(gruppi[sviste_titolo].size(), sviste().size()) << e.uscita;
  for (const descrizione_svista& d : sviste())
    EXPECT_EQ(elenca(sviste_titolo, nome_gravita(d.grado), d.frase), 1) << d.frase;
}

}  // namespace
}  // namespace compattatore
