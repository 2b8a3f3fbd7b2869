// The folder that holds the running program, asked of the system.

#include "files/cartella_programma.h"

#include <gtest/gtest.h>

namespace compattatore {
namespace {

TEST(CartellaProgramma, IsTheFolderOfTheRunningExecutable) {
  // The tests run from their own executable, whatever the current folder.
#ifdef _WIN32
  const char* eseguibile = "compattatore_tests.exe";
#else
  const char* eseguibile = "compattatore_tests";
#endif
  const auto cartella = cartella_programma("nowhere/else");
  EXPECT_TRUE(cartella.is_absolute()) << cartella;
  EXPECT_TRUE(std::filesystem::is_regular_file(cartella / eseguibile)) << cartella;
}

}  // namespace
}  // namespace compattatore
