// The longest line the reader takes (1 000 000 m, the built-in rows ten
// times over), compiled in memory. Its three files are pinned by size and
// digest, so that a change to how the plan is drawn, held or written shows
// at the length limit as well as on the built-in line.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "app/servizi/compattazione.h"
#include "compact/file_dati.h"
#include "scripts/copioni.h"
#include "tests/banco/scenario_ripetuto.h"
#include "tests/impronta.h"

namespace compattatore {
namespace {

TEST(ScenarioMassimo, TheLongestLineWritesTheSameFiles) {
  const banco::copioni_ripetuti c = banco::scenario_massimo();
  scenario s;
  s.nome_linea = nome_linea_incorporato;
  s.numero_treno = numero_treno_incorporato;
  const esito_compattazione esito = compatta(s, 1, {"linea", c.linea}, {"treno", c.treno});
  ASSERT_TRUE(esito.dati_pronti);
  EXPECT_EQ(s.codice_errore, 0);
  EXPECT_EQ(s.profilo.metri(), 1000000 + 7001);

  const std::string tracciato = codifica_tracciato(s);
  const std::string voci = codifica_voci(s);
  const std::string percorso = codifica_percorso(s);
  EXPECT_EQ(tracciato.size(), 20139964u);
  EXPECT_EQ(voci.size(), 3319u);
  EXPECT_EQ(percorso.size(), 302115u);
  EXPECT_EQ(impronta(tracciato), 0xcd1f57823abce9e7u);
  EXPECT_EQ(impronta(voci), 0xe25dc0c91e5c38fdu);
  EXPECT_EQ(impronta(percorso), 0x42e69db2696640afu);
}

}  // namespace
}  // namespace compattatore
