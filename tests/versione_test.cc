// The one release number that --version of both programs shows.

#include "app/servizi/versione.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "app/comandi/riga_comando.h"
#include "tests/esito_comando.h"

namespace compattatore {
namespace {

// Each of the three dot-separated parts is 0 or a whole number without a leading zero, so "1.20.3"
// passes and "01.2.3" fails.
TEST(Versione, IsMajorMinorPatch) {
  const std::string v(versione());
  EXPECT_TRUE(
      std::regex_match(v, std::regex("(0|[1-9][0-9]*)\\.(0|[1-9][0-9]*)\\.(0|[1-9][0-9]*)")))
      << v;
}

TEST(Versione, TheAuthoringToolShowsItAlone) {
  const esito_comando esito = esegui_comando(esegui_riga_comando, {"--version"});
  EXPECT_EQ(esito.stato, 0);
  // The whole output is the tool's name, one blank, the number and a newline, with nothing else.
  EXPECT_EQ(esito.uscita, "compattatore-cli " + std::string(versione()) + "\n");
  EXPECT_EQ(esito.errori, "");
}

}  // namespace
}  // namespace compattatore
