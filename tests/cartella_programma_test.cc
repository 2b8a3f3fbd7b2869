// The folder that holds the running program, asked of the system.

#include "files/cartella_programma.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <typeinfo>

#include "files/nomi_file.h"
#include "files/piattaforma_predefinita.h"
#ifdef _WIN32
#include "files/piattaforma_win32.h"
#else
#include "files/piattaforma_terminale.h"
#endif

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

TEST(CartellaProgramma, FileNamesUseTheSystemsOwnSeparator) {
#ifdef _WIN32
  EXPECT_EQ(file_di_scenario("C:\\Simulatore", "Linea", "7", coda_dati_voci).wstring(),
            L"C:\\Simulatore\\Linea_7.sim");
#else
  EXPECT_EQ(file_di_scenario("/simulatore", "Linea", "7", coda_dati_voci).string(),
            "/simulatore/Linea_7.sim");
#endif
}

TEST(PiattaformaPredefinita, TheSystemsOwnPlatformOrTheTerminalWithoutDisplay) {
#ifdef _WIN32
  auto p = crea_piattaforma("compattatore.exe");
  EXPECT_NE(dynamic_cast<piattaforma_win32*>(p.get()), nullptr) << typeid(*p).name();
#else
  // No display to open: the program still runs, on the terminal.
  const char* prima = std::getenv("DISPLAY");
  const std::string schermo = prima ? prima : "";
  ::unsetenv("DISPLAY");
  auto p = crea_piattaforma("compattatore");
  if (prima) ::setenv("DISPLAY", schermo.c_str(), 1);
  EXPECT_NE(dynamic_cast<piattaforma_terminale*>(p.get()), nullptr) << typeid(*p).name();
#endif
  EXPECT_TRUE(std::filesystem::is_directory(p->cartella_programma()));
}

}  // namespace
}  // namespace compattatore
