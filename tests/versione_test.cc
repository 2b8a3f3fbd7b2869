// The one release number that --version of both programs shows.

#include "app/versione.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "app/riga_comando.h"

namespace compattatore {
namespace {

TEST(Versione, IsMajorMinorPatch) {
  const std::string v(versione());
  EXPECT_TRUE(
      std::regex_match(v, std::regex("(0|[1-9][0-9]*)\\.(0|[1-9][0-9]*)\\.(0|[1-9][0-9]*)")))
      << v;
}

TEST(Versione, TheAuthoringToolShowsItAlone) {
  std::ostringstream uscita, errori;
  EXPECT_EQ(esegui_riga_comando({"--version"}, uscita, errori), 0);
  EXPECT_EQ(uscita.str(), "compattatore-cli " + std::string(versione()) + "\n");
  EXPECT_EQ(errori.str(), "");
}

}  // namespace
}  // namespace compattatore
