// The windowed program's command line: --help and --version answered
// without a run, anything else refused before a file is touched.

#include "app/argomenti_programma.h"

#include <gtest/gtest.h>

#include "app/versione.h"
#include "tests/esito_comando.h"

namespace compattatore {
namespace {

esito_comando rispondi(const std::vector<std::string>& argomenti) {
  return esegui_comando(rispondi_argomenti, argomenti);
}

TEST(ArgomentiProgramma, VersionAndHelpAnswerOnStandardOutput) {
  const esito_comando v = rispondi({"--version"});
  EXPECT_EQ(v.stato, 0);
  EXPECT_EQ(v.uscita, "compattatore " + std::string(versione()) + "\n");
  EXPECT_EQ(v.errori, "");

  const esito_comando h = rispondi({"--help"});
  EXPECT_EQ(h.stato, 0);
  EXPECT_EQ(h.errori, "");
  EXPECT_EQ(h.uscita.rfind("Usage: compattatore [--help | --version]\n", 0), 0u) << h.uscita;
  // The sections the manual page is made of, and where the files go.
  for (const char* parte : {"\nOptions:\n", "\nExit status:\n", "current folder"})
    EXPECT_NE(h.uscita.find(parte), std::string::npos) << parte;
}

TEST(ArgomentiProgramma, AnythingElseIsRefusedWithoutARun) {
  const std::vector<std::string> sbagliati[] = {
      {"--verison"}, {"-v"}, {"run"}, {"--help", "--version"}, {"--version", "extra"}, {""}};
  for (const auto& argomenti : sbagliati) {
    const esito_comando r = rispondi(argomenti);
    EXPECT_EQ(r.stato, 2) << testing::PrintToString(argomenti);
    EXPECT_EQ(r.uscita, "");
    EXPECT_EQ(r.errori.rfind("compattatore: unexpected argument '" + argomenti[0] + "'\n", 0), 0u)
        << r.errori;
  }
}

}  // namespace
}  // namespace compattatore
