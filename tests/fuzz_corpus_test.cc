// Every input of the committed fuzz corpus, and every input a fuzz run ever
// found at fault, replayed through the same checks in the normal suite.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/fuzz/verifica.h"
#include "tests/fuzz/verifica_decompilazione.h"

namespace compattatore {
namespace {

std::vector<std::filesystem::path> file_in(const std::string& cartella) {
  std::vector<std::filesystem::path> file;
  const std::filesystem::path dove = std::filesystem::path(CARTELLA_FUZZ) / cartella;
  if (!std::filesystem::is_directory(dove)) return file;
  for (const auto& voce : std::filesystem::directory_iterator(dove))
    if (voce.is_regular_file()) file.push_back(voce.path());
  std::sort(file.begin(), file.end());
  return file;
}

std::string contenuto(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each fuzz target's corpus and the checks its inputs go through; one test
// a target, so that each stays short under the sanitizers and under Wine.
struct corpus_fuzz {
  const char* cartella;
  std::string (*verifica)(std::string_view ingresso);
};

class FuzzCorpus : public testing::TestWithParam<corpus_fuzz> {};

TEST_P(FuzzCorpus, EveryInputPassesItsChecks) {
  const auto file = file_in(std::string("corpus/") + GetParam().cartella);
  ASSERT_FALSE(file.empty()) << "the committed corpus is missing";
  for (const auto& f : file) EXPECT_EQ(GetParam().verifica(contenuto(f)), "") << f;
}

INSTANTIATE_TEST_SUITE_P(Bersagli, FuzzCorpus,
                         testing::Values(corpus_fuzz{"compila", fuzz::verifica_compilazione},
                                         corpus_fuzz{"lettore_campi", fuzz::verifica_lettore},
                                         corpus_fuzz{"decompila", fuzz::verifica_decompilazione},
                                         corpus_fuzz{"lsp", fuzz::verifica_lsp}),
                         [](const testing::TestParamInfo<corpus_fuzz>& i) {
                           return std::string(i.param.cartella);
                         });

}  // namespace
}  // namespace compattatore
