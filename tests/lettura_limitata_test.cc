// A file read under a limit: only a regular file, after its links, and
// never more than the limit however large the system says it is; what was
// refused is told by its kind.

#include "files/lettura_limitata.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <string>
#include <vector>

#include "files/file_sicuro.h"
#include "tests/cartella_temporanea.h"

namespace compattatore {
namespace {

namespace fs = std::filesystem;

// One file to read and what must come of it: the outcome kind and the exact text motivo_lettura
// gives, which is empty for a file that is read.
struct caso {
  std::string cosa;
  fs::path file;
  come_letto esito;
  std::string motivo;
};

TEST(LetturaLimitata, EachKindOfFileIsReadOrRefusedWithItsReason) {
  cartella_temporanea cartella;
  const fs::path& c = cartella.percorso();
  // A limit of 100 bytes means a file of exactly 100 is read and one of 101 is refused, so the
  // limit itself is allowed.
  const std::size_t limite = 100;
  sostituisci_file(c / "giusto.txt", std::string(limite, 'a'));
  sostituisci_file(c / "lungo.txt", std::string(limite + 1, 'a'));
  // The folder's name ends in ".txt", so its refusal has to come from what it is and not from its
  // name.
  fs::create_directory(c / "cartella_linea.txt");
  std::vector<caso> casi = {
      {"a file of the limit's size", c / "giusto.txt", come_letto::letto, ""},
      {"one byte more", c / "lungo.txt", come_letto::troppo_grande,
       "it is larger than the 100 bytes read"},
      {"no file", c / "nessuno.txt", come_letto::assente, "there is no such file"},
      {"under a missing folder", c / "nessuno" / "x.txt", come_letto::assente,
       "there is no such file"},
      {"a folder", c / "cartella_linea.txt", come_letto::cartella, "it is a folder"},
  };
#ifndef _WIN32
  const std::string speciale = "it is not a regular file (a FIFO, a device or a socket)";
  // The FIFO has no writer, so opening it for reading could wait for one; the case expects it
  // refused without that wait.
  ASSERT_EQ(::mkfifo((c / "fifo.txt").c_str(), 0600), 0);
  casi.push_back({"a FIFO nobody writes: refused at once", c / "fifo.txt", come_letto::non_regolare,
                  speciale});
  // /dev/zero never ends, so the reader must follow the link and judge the target's kind; reading
  // it up to the limit would not do.
  fs::create_symlink("/dev/zero", c / "zero.txt");
  casi.push_back(
      {"a link to a device that never ends", c / "zero.txt", come_letto::non_regolare, speciale});
  fs::create_symlink(c / "giusto.txt", c / "collegato.txt");
  // A link to a regular file is read as that file, giving the same 100 bytes as giusto.txt.
  casi.push_back({"a link to a regular file", c / "collegato.txt", come_letto::letto, ""});
  fs::create_symlink(c / "cartella_linea.txt", c / "a_cartella.txt");
  casi.push_back(
      {"a link to a folder", c / "a_cartella.txt", come_letto::cartella, "it is a folder"});
  // This case is added only where the system has this file, so the table stays the same size
  // elsewhere.
  if (fs::exists("/proc/self/pagemap")) {
    // A regular file that reports 0 bytes and holds far more than the limit.
    fs::create_symlink("/proc/self/pagemap", c / "pagemap.txt");
    casi.push_back({"a file of the system that says 0 bytes and never ends", c / "pagemap.txt",
                    come_letto::troppo_grande, "it is larger than the 100 bytes read"});
  }
#endif
  for (const caso& k : casi) {
    SCOPED_TRACE(k.cosa);
    // Every case uses the same limit, and the expected reason texts name it as 100 bytes.
    const lettura_limitata l = leggi_limitato(k.file, limite);
    EXPECT_EQ(l.esito, k.esito);
    EXPECT_EQ(motivo_lettura(l), k.motivo);
    if (l.letto()) {
      EXPECT_EQ(l.contenuto, std::string(limite, 'a'));
    } else {
      // A file refused for size must also hand on none of the bytes it did read.
      EXPECT_TRUE(l.contenuto.empty()) << "nothing of a refused file is handed on";
    }
  }
}

#ifndef _WIN32
TEST(LetturaLimitata, AFileTheUserMayNotReadIsToldWithTheSystemsReason) {
  // The administrator's reads ignore permission bits, so the refusal this test expects could not
  // happen.
  if (::geteuid() == 0) GTEST_SKIP() << "the administrator reads every file";
  cartella_temporanea cartella;
  const fs::path file = cartella.percorso() / "chiuso.txt";
  sostituisci_file(file, "[generale]\r\n");
  // Removing every permission bit takes away the owner's read right as well.
  fs::permissions(file, fs::perms::none);
  const lettura_limitata l = leggi_limitato(file, limite_copione);
  EXPECT_EQ(l.esito, come_letto::illeggibile);
  // The system's own message is part of the expected reason, in brackets after the fixed text.
  EXPECT_EQ(motivo_lettura(l), "it cannot be opened (Permission denied)");
}
#endif

}  // namespace
}  // namespace compattatore
