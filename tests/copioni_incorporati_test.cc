// The scripts the program carries, for a page: named and written as
// `scripts` writes them.

#include "app/servizi/copioni_incorporati.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/comandi/comandi.h"
#include "files/lettura_limitata.h"
#include "tests/cartella_temporanea.h"

namespace compattatore {
namespace {

TEST(CopioniIncorporati, AsScriptsWritesThem) {
  const struct {
    copioni_di quali;
    const char* esempio;  // as --example names it; empty for the built-in scenario
  } casi[] = {{copioni_di::scenario, ""}, {copioni_di::esempio_piccolo, "small"}};
  for (const auto& c : casi) {
    SCOPED_TRACE(c.esempio);
    const cartella_temporanea cartella;
    std::ostringstream uscita;
    ASSERT_EQ(scrivi_copioni(cartella.percorso(), c.esempio, {}, false, uscita), 0);
    const copioni_scritti scritti = copioni_incorporati(c.quali);
    for (const file_compilato* f : {&scritti.linea, &scritti.treno}) {
      SCOPED_TRACE(f->nome);
      EXPECT_EQ(leggi_entro(cartella.percorso() / f->nome, std::size_t{1} << 24), f->byte);
    }
    EXPECT_NE(scritti.linea.nome, scritti.treno.nome);
    EXPECT_TRUE(scritti.linea.nome.ends_with("_linea.txt"));
  }
}

}  // namespace
}  // namespace compattatore
