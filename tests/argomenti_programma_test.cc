// The windowed program's command line: --help and --version answered
// without a run, anything else refused before a file is touched.

#include "app/argomenti_programma.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/versione.h"

namespace compattatore {
namespace {

struct risposta {
  int stato;
  std::string uscita, errori;
};

risposta rispondi(const std::vector<std::string>& argomenti) {
  std::ostringstream uscita, errori;
  const int stato = rispondi_argomenti(argomenti, uscita, errori);
  return {stato, uscita.str(), errori.str()};
}

TEST(ArgomentiProgramma, VersionAndHelpAnswerOnStandardOutput) {
  const risposta v = rispondi({"--version"});
  EXPECT_EQ(v.stato, 0);
  EXPECT_EQ(v.uscita, "compattatore " + std::string(versione()) + "\n");
  EXPECT_EQ(v.errori, "");

  const risposta h = rispondi({"--help"});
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
    const risposta r = rispondi(argomenti);
    EXPECT_EQ(r.stato, 2) << testing::PrintToString(argomenti);
    EXPECT_EQ(r.uscita, "");
    EXPECT_EQ(r.errori.rfind("compattatore: unexpected argument '" + argomenti[0] + "'\n", 0), 0u)
        << r.errori;
  }
}

}  // namespace
}  // namespace compattatore
