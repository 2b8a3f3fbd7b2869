// The manual page of the authoring tool, as rilascio/compattatore-cli.h2m
// adds it to what help2man makes of --help: each command has its own
// subsection that names every option its --help names, and the exit
// statuses have a section of their own.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "app/comandi/riga_comando.h"
#include "tests/esito_comando.h"

namespace compattatore {
namespace {

std::string aggiunte_manuale() {
  std::ifstream in(std::string(CARTELLA_RILASCIO) + "/compattatore-cli.h2m", std::ios::binary);
  std::ostringstream testo;
  testo << in.rdbuf();
  return testo.str();
}

// The subsections whose heading begins with the command's name, joined.
std::string sottosezioni(const std::string& pagina, const std::string& comando) {
  std::istringstream righe(pagina);
  std::string sue;
  bool dentro = false;
  for (std::string riga; std::getline(righe, riga);) {
    if (riga.starts_with(".SS ") || riga.starts_with("["))
      dentro = riga.starts_with(".SS \"" + comando + " ") || riga == ".SS \"" + comando + "\"";
    if (dentro) sue += riga + "\n";
  }
  return sue;
}

// An option as roff writes it: every "-" escaped.
std::string in_roff(const std::string& opzione) {
  std::string r;
  for (char c : opzione) r += c == '-' ? std::string("\\-") : std::string(1, c);
  return r;
}

TEST(Manuale, EachCommandHasASubsectionNamingEveryOptionOfItsHelp) {
  const std::string pagina = aggiunte_manuale();
  ASSERT_FALSE(pagina.empty());
  for (const char* comando :
       {"compile", "check", "report", "decompile", "dump", "scripts", "explain", "studio", "lsp"}) {
    const std::string sue = sottosezioni(pagina, comando);
    ASSERT_FALSE(sue.empty()) << comando << " has no subsection";
    const std::string aiuto = esegui_comando(esegui_riga_comando, {comando, "--help"}).uscita;
    const std::regex opzione("--[a-z][a-z-]*");
    for (auto it = std::sregex_iterator(aiuto.begin(), aiuto.end(), opzione);
         it != std::sregex_iterator(); ++it) {
      if (it->str() == "--help") continue;
      EXPECT_NE(sue.find(in_roff(it->str())), std::string::npos)
          << comando << " " << it->str() << " in\n"
          << sue;
    }
  }
}

TEST(Manuale, TheExitStatusesHaveASectionOfTheirOwn) {
  const std::string pagina = aggiunte_manuale();
  const std::size_t sezione = pagina.find("\n[EXIT STATUS]\n");
  ASSERT_NE(sezione, std::string::npos);
  const std::string testo = pagina.substr(sezione, pagina.find("\n[", sezione + 1) - sezione);
  for (const char* stato : {".B 0\n", ".B 1\n", ".B 2\n"})
    EXPECT_NE(testo.find(stato), std::string::npos) << stato;
}

}  // namespace
}  // namespace compattatore
