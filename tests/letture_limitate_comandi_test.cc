// The commands read what they are pointed at within a limit fit for its
// kind: a data file past the largest the compactor writes, or a link to an
// endless file under a script's name, is refused with its name and why,
// never read until the memory runs out.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/comandi/riga_comando.h"
#include "app/servizi/uscita.h"
#include "compact/file_dati.h"
#include "tests/cartella_temporanea.h"

namespace compattatore {
namespace {

struct esito {
  int stato;
  std::string errori;
};

esito esegui(const std::vector<std::string>& argomenti) {
  std::ostringstream uscita, errori;
  const int stato = esegui_riga_comando(argomenti, uscita, errori);
  return {stato, errori.str()};
}

TEST(LettureLimitateComandi, ALargerOrEndlessFileIsRefusedByName) {
  cartella_temporanea d;
  const std::filesystem::path grande = d.percorso() / "X_1.dat";
  std::ofstream(grande, std::ios::binary) << std::string(byte_massimi_percorso + 1, '\0');
  esito e = esegui({"dump", grande.string()});
  EXPECT_EQ(e.stato, uscita_errore);
  EXPECT_NE(e.errori.find("X_1.dat"), std::string::npos) << e.errori;
  EXPECT_NE(e.errori.find("larger than"), std::string::npos) << e.errori;
#ifndef _WIN32
  const std::filesystem::path senza_fine = d.percorso() / "X_linea.txt";
  std::filesystem::create_symlink("/dev/zero", senza_fine);
  std::ofstream(d.percorso() / "X_1-.txt") << "[generale]\r\n[fine]\r\n";
  e = esegui(
      {"check", "--line", senza_fine.string(), "--train", (d.percorso() / "X_1-.txt").string()});
  EXPECT_EQ(e.stato, uscita_errore);
  EXPECT_NE(e.errori.find("X_linea.txt"), std::string::npos) << e.errori;
  EXPECT_NE(e.errori.find("not a regular file"), std::string::npos) << e.errori;
#endif
}

}  // namespace
}  // namespace compattatore
