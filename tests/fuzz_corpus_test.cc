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

TEST(FuzzCorpus, EveryCompileInputPassesItsChecks) {
  const auto file = file_in("corpus/compila");
  ASSERT_FALSE(file.empty()) << "the committed corpus is missing";
  for (const auto& f : file) EXPECT_EQ(fuzz::verifica_compilazione(contenuto(f)), "") << f;
}

TEST(FuzzCorpus, EveryFieldReaderInputPassesItsChecks) {
  const auto file = file_in("corpus/lettore_campi");
  ASSERT_FALSE(file.empty()) << "the committed corpus is missing";
  for (const auto& f : file) EXPECT_EQ(fuzz::verifica_lettore(contenuto(f)), "") << f;
}

TEST(FuzzCorpus, EveryDecompileInputPassesItsChecks) {
  const auto file = file_in("corpus/decompila");
  ASSERT_FALSE(file.empty()) << "the committed corpus is missing";
  for (const auto& f : file) EXPECT_EQ(fuzz::verifica_decompilazione(contenuto(f)), "") << f;
}

TEST(FuzzCorpus, EveryLanguageServerInputPassesItsChecks) {
  const auto file = file_in("corpus/lsp");
  ASSERT_FALSE(file.empty()) << "the committed corpus is missing";
  for (const auto& f : file) EXPECT_EQ(fuzz::verifica_lsp(contenuto(f)), "") << f;
}

}  // namespace
}  // namespace compattatore
