// The drawing of the longest line the reader takes (1 000 000 m, the
// built-in rows ten times over): report's page and the body the page beside
// the scripts shows, with its rows, pinned by size and digest. The drawing is
// written fast enough to follow an author's typing; these hold it to the very
// bytes it gave before, at the length limit where thinning, long paths and
// large coordinates meet.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "app/servizi/compattazione.h"
#include "app/servizi/disegno_copioni.h"
#include "files/nomi_file.h"
#include "report/pagina.h"
#include "scripts/copioni.h"
#include "tests/banco/scenario_ripetuto.h"
#include "tests/impronta.h"

namespace compattatore {
namespace {

// Taken from the drawing as it was written with printf and a string per
// number.
constexpr std::size_t dimensione_pagina = 1302810;
constexpr std::uint64_t impronta_pagina = 0x315c16a49cd0742bu;
constexpr std::size_t dimensione_disegno = 1361509;
constexpr std::uint64_t impronta_disegno = 0xd3e42dab83728d2bu;

class DisegnoMassimo : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    copioni_ = new banco::copioni_ripetuti(banco::scenario_massimo());
  }
  static void TearDownTestSuite() {
    delete copioni_;
    copioni_ = nullptr;
  }
  static banco::copioni_ripetuti* copioni_;
};
banco::copioni_ripetuti* DisegnoMassimo::copioni_ = nullptr;

TEST_F(DisegnoMassimo, ReportsPageKeepsItsBytes) {
  scenario s;
  s.nome_linea = nome_linea_incorporato;
  s.numero_treno = numero_treno_incorporato;
  const esito_compattazione esito =
      compatta(s, 1, {"linea", copioni_->linea}, {"treno", copioni_->treno});
  ASSERT_TRUE(esito.dati_pronti);
  const std::string pagina = pagina_rapporto(s, esito.stazioni, "");
  EXPECT_EQ(pagina.size(), dimensione_pagina);
  EXPECT_EQ(impronta(pagina), impronta_pagina);
}

TEST_F(DisegnoMassimo, TheBodyBesideTheScriptsKeepsItsBytes) {
  const std::string disegno = disegno_copioni(
      {file_script_linea("", nome_linea_incorporato).string(), copioni_->linea},
      {file_script_treno("", nome_linea_incorporato, numero_treno_incorporato).string(),
       copioni_->treno});
  EXPECT_EQ(disegno.size(), dimensione_disegno);
  EXPECT_EQ(impronta(disegno), impronta_disegno);
}

}  // namespace
}  // namespace compattatore
