#include <gtest/gtest.h>

#include "app/lsp/documenti.h"

namespace compattatore::lsp {
namespace {

// A script is told by its name, and otherwise by its rows as the reader
// would match them after "[generale]".
TEST(DocumentiLsp, AScriptIsToldByItsNameOrByItsRows) {
  struct caso {
    const char* nome;
    const char* testo;
    tipo_copione tipo;
  } casi[] = {
      {"A_linea.txt", "", tipo_copione::linea},
      {"A_7-.txt", "", tipo_copione::treno},
      {"a.txt", "[generale]\r\nlunghezza percorso, 5000\r\n", tipo_copione::linea},
      // The reader matches the two keywords apart, whatever the case.
      {"a.txt", "[generale]\r\nLunghezza  del percorso, 5000\r\n", tipo_copione::linea},
      {"a.txt", "[generale]\r\n-lunghezza percorso, 5000\r\n", tipo_copione::sconosciuto},
      {"a.txt", "lunghezza percorso, 5000\r\n[generale]\r\n", tipo_copione::sconosciuto},
      // "[generale]" opens the section in whichever field of its line the
      // reader finds it.
      {"a.txt", "prima, [generale]\r\nlunghezza percorso, 5000\r\n", tipo_copione::linea},
      {"a.txt", "prima, [generale]\r\nstazione, 0, 8, 300, 0,0,0, 1,1,0,4,1,1, 1, 6,39,0, A\r\n",
       tipo_copione::treno},
      {"a.txt", "[generale]\r\nstazione, 0, 8, 300, 0,0,0, 1,1,0,4,1,1, 1, 6,39,0, A\r\n",
       tipo_copione::treno},
      {"a.txt", "[generale]\r\n[fine]\r\n", tipo_copione::sconosciuto},
  };
  for (const caso& c : casi)
    EXPECT_EQ(riconosci(c.nome, c.testo), c.tipo) << c.nome << ": " << c.testo;
}

}  // namespace
}  // namespace compattatore::lsp
