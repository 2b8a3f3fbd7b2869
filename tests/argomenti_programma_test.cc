// The windowed program's command line: -h/--help and -V/--version answered
// without a run, anything else refused before a file is touched.

#include "app/programma/argomenti_programma.h"

#include <gtest/gtest.h>

#include "app/servizi/versione.h"
#include "tests/esito_comando.h"

namespace compattatore {
namespace {

// Runs rispondi_argomenti through esegui_comando; the tests read the exit status, standard output
// and standard error from the result.
esito_comando rispondi(const std::vector<std::string>& argomenti) {
  return esegui_comando(rispondi_argomenti, argomenti);
}

TEST(ArgomentiProgramma, VersionAndHelpAnswerOnStandardOutputUnderBothSpellings) {
  for (const char* versione_chiesta : {"--version", "-V"}) {
    const esito_comando v = rispondi({versione_chiesta});
    EXPECT_EQ(v.stato, 0) << versione_chiesta;
    // Both spellings give the same line: the program name, a space, the version and a newline.
    EXPECT_EQ(v.uscita, "compattatore " + std::string(versione()) + "\n") << versione_chiesta;
    EXPECT_EQ(v.errori, "");
  }
  for (const char* aiuto : {"--help", "-h"}) {
    const esito_comando h = rispondi({aiuto});
    EXPECT_EQ(h.stato, 0) << aiuto;
    EXPECT_EQ(h.errori, "");
    // The expected text is the help built for this build's own work place, so the test holds
    // whichever place the build chose.
    EXPECT_EQ(h.uscita, aiuto_programma(luogo_lavoro_della_build())) << aiuto;
  }
}

TEST(ArgomentiProgramma, TheHelpTellsWhereThisBuildWrites) {
  const std::string accanto = aiuto_programma(luogo_lavoro::accanto_al_programma);
  const std::string corrente = aiuto_programma(luogo_lavoro::cartella_corrente);
  for (const std::string& h : {accanto, corrente}) {
    // rfind starting at position 0 can only match at the start, so this checks that the help opens
    // with the usage line.
    EXPECT_EQ(h.rfind("Usage: compattatore [-h | --help | -V | --version]\n", 0), 0u) << h;
    // The sections the manual page is made of, and both spellings of each option.
    for (const char* parte : {"\nOptions:\n", "\nExit status:\n", "current folder", "  -h, --help ",
                              "  -V, --version "})
      EXPECT_NE(h.find(parte), std::string::npos) << parte;
  }
  // Only the help for writing beside the program names that folder; the current-folder help says
  // instead that it never writes where the program is installed.
  EXPECT_NE(accanto.find("folder that holds the program"), std::string::npos);
  EXPECT_EQ(corrente.find("folder that holds the program"), std::string::npos);
  EXPECT_NE(corrente.find("never into\nthe folder it is installed in"), std::string::npos);
}

TEST(ArgomentiProgramma, AnythingElseIsRefusedWithoutARun) {
  // Near misses: a typo, other letter cases, merged short flags, two valid options together, a
  // valid one with an extra word, and an empty argument.
  const std::vector<std::string> sbagliati[] = {{"--verison"}, {"-v"},
                                                {"-H"},        {"-hV"},
                                                {"run"},       {"--help", "--version"},
                                                {"-h", "-V"},  {"--version", "extra"},
                                                {""}};
  for (const auto& argomenti : sbagliati) {
    const esito_comando r = rispondi(argomenti);
    EXPECT_EQ(r.stato, 2) << testing::PrintToString(argomenti);
    EXPECT_EQ(r.uscita, "");
    // The message quotes the first argument even when that one is valid on its own, as with a help
    // option followed by a version option.
    EXPECT_EQ(r.errori.rfind("compattatore: unexpected argument '" + argomenti[0] + "'\n", 0), 0u)
        << r.errori;
  }
}

}  // namespace
}  // namespace compattatore
