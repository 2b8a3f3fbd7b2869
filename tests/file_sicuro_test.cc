// Replacing a file whole, or leaving the earlier one intact on failure.

#include "files/file_sicuro.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "tests/cartella_temporanea.h"
#include "tests/motivi_sistema.h"

namespace compattatore {
namespace {

// The earlier file is 1000 bytes and the new content only 2, so reading back exactly "bc" shows
// the file was replaced whole; a write in place would have left the other 998 'a' bytes after
// "bc".
TEST(FileSicuro, ReplacesALongerEarlierFileWhole) {
  cartella_temporanea cartella;
  auto file = cartella.percorso() / "dati.dat";
  sostituisci_file(file, std::string(1000, 'a'));
  sostituisci_file(file, "bc");
  EXPECT_EQ(leggi_file(file), "bc");
  EXPECT_EQ(cartella.elenco(), "dati.dat") << "no temporary file is left behind";
}

TEST(FileSicuro, FailedWriteKeepsTheEarlierFileAndNamesTheFile) {
  cartella_temporanea cartella;
  auto file = cartella.percorso() / "dati.dat";
  sostituisci_file(file, "earlier");
  // A folder that does not exist cannot take the temporary file.
  auto altrove = cartella.percorso() / "missing" / "dati.dat";
  try {
    sostituisci_file(altrove, "new");
    FAIL() << "writing into a missing folder must fail";
  } catch (const errore_file& e) {
    // The message must carry both the full path that was asked for and the system's reason for a
    // missing folder, so an author can tell which file failed and why.
    EXPECT_NE(std::string(e.what()).find(altrove.string()), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find(motivo_cartella_mancante()), std::string::npos)
        << e.what();
  }
  // The failed write was aimed at another path, so this checks that the failure left the file
  // written before it as it was.
  EXPECT_EQ(leggi_file(file), "earlier");
}

TEST(FileSicuro, FailedRenameRemovesTheTemporaryFile) {
  cartella_temporanea cartella;
  // A folder in the target's place: the content is written, the rename fails.
  auto bersaglio = cartella.percorso() / "occupied";
  std::filesystem::create_directory(bersaglio);
  // The inner folder makes the target a folder that is not empty, so the rename over it cannot
  // succeed, and the check below shows the folder was not removed to make room.
  std::filesystem::create_directory(bersaglio / "inside");
  EXPECT_THROW(sostituisci_file(bersaglio, "content"), errore_file);
  // Only the folder is listed, so the temporary file that had already taken the content was
  // deleted after the rename failed.
  EXPECT_EQ(cartella.elenco(), "occupied");
  EXPECT_TRUE(std::filesystem::is_directory(bersaglio / "inside"));
}

// Each case is a path that exists but is not a regular file: a folder, a device and a FIFO on
// systems that have them. Each must fail with the exact message, not read as empty content.
TEST(FileSicuro, WhatIsNotARegularFileIsNotReadAsOne) {
  cartella_temporanea cartella;
  const auto cartella_al_posto = cartella.percorso() / "folder.txt";
  std::filesystem::create_directory(cartella_al_posto);
  std::vector<std::filesystem::path> casi = {cartella_al_posto};
#ifndef _WIN32
  casi.push_back("/dev/null");
  const auto fifo = cartella.percorso() / "fifo.txt";
  // Mode 0600 lets only the owner read and write the FIFO; ASSERT ends the test at once if it
  // cannot be made.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  casi.push_back(fifo);  // opened without waiting for a writer
#endif
  for (const auto& file : casi) {
    try {
      leggi_file(file);
      ADD_FAILURE() << file << " must be refused";
    } catch (const errore_file& e) {
      EXPECT_EQ(std::string(e.what()), "cannot read " + file.string() + ": is not a regular file");
    }
  }
}

#ifdef __linux__
TEST(FileSicuro, AReadErrorIsReportedWithTheSystemsReason) {
  // The process's own memory file is a regular file whose first page cannot
  // be read.
  try {
    leggi_file("/proc/self/mem");
    ADD_FAILURE() << "reading /proc/self/mem must fail";
  } catch (const errore_file& e) {
    // The message is the path followed by the system's own reason text after a colon.
    EXPECT_EQ(std::string(e.what()), "cannot read /proc/self/mem: Input/output error");
  }
}
#endif

TEST(FileSicuro, ReadAndDelete) {
  cartella_temporanea cartella;
  auto file = cartella.percorso() / "x.txt";
  // A missing file reads as nullopt rather than as an error, and deleting a missing file raises
  // nothing.
  EXPECT_EQ(leggi_file(file), std::nullopt);
  EXPECT_NO_THROW(elimina_se_esiste(file));
  // The content is built with an explicit length of 3, so its NUL byte is kept, and reading it
  // back whole shows that bytes after a NUL survive.
  sostituisci_file(file, std::string("a\0b", 3));
  EXPECT_EQ(leggi_file(file), std::string("a\0b", 3));
  elimina_se_esiste(file);
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(FileSicuro, AFolderWithLettersBeyondAsciiWorks) {
  cartella_temporanea cartella;
  // "Società ferroviaria", written as UTF-8 so that every system reads the
  // same letters.
  const auto sotto = cartella.percorso() / std::filesystem::path(u8"Societ\u00e0 ferroviaria");
  std::filesystem::create_directory(sotto);
  const auto file = sotto / "dati.dat";
  sostituisci_file(file, "first");
  // The set form takes each file with a function that writes its content through scrivi_pezzo, and
  // a label the error messages use, as the "no data file was changed" checks below show.
  sostituisci_insieme({{file, [](const scrivi_pezzo& scrivi) { scrivi("second"); }}}, "data file");
  EXPECT_EQ(leggi_file(file), "second");
  elimina_se_esiste(file);
  // With the only file deleted the folder is empty, so the set replacement left nothing of its own
  // behind in it.
  EXPECT_TRUE(std::filesystem::is_empty(sotto));
  // A failure names the folder with its own letters.
  try {
    sostituisci_file(sotto / "missing" / "x.dat", "x");
    FAIL() << "writing into a missing folder must fail";
  } catch (const errore_file& e) {
    // The expected bytes are the UTF-8 form of the folder's accented letter, so the message is
    // checked to spell the folder in UTF-8, whatever encoding the system uses for paths.
    EXPECT_NE(std::string(e.what()).find("Societ\xc3\xa0 ferroviaria"), std::string::npos)
        << e.what();
  }
}

// Three files of one set, each with an earlier content.
struct insieme_prova {
  cartella_temporanea cartella;
  // Files are replaced in this order; the tests below use index n-1 for the nth write or move.
  std::vector<std::string> nomi = {"a.dat", "b.sim", "c.dat"};

  insieme_prova() {
    // A fresh set reads as "earlier a.dat | earlier b.sim | earlier c.dat" through stato.
    for (const std::string& nome : nomi) sostituisci_file(file(nome), "earlier " + nome);
  }
  std::filesystem::path file(const std::string& nome) const { return cartella.percorso() / nome; }
  // Every file of the set, in many small pieces.
  std::vector<contenuto_file> nuovi() const {
    std::vector<contenuto_file> contenuti;
    for (const std::string& nome : nomi)
      contenuti.push_back({file(nome), [nome](const scrivi_pezzo& scrivi) {
                             for (int i = 0; i < 3; ++i) scrivi("new " + nome + ";");
                           }});
    return contenuti;
  }
  std::string stato() const {
    std::string testo;
    for (const std::string& nome : nomi)
      testo += (testo.empty() ? "" : " | ") + (std::filesystem::is_directory(file(nome))
                                                   ? std::string("<folder>")
                                                   : leggi_file(file(nome)).value_or("-"));
    return testo;
  }
};

TEST(FileSicuro, ASetIsReplacedWhole) {
  insieme_prova prova;
  sostituisci_insieme(prova.nuovi(), "data file");
  EXPECT_EQ(prova.stato(),
            "new a.dat;new a.dat;new a.dat; | new b.sim;new b.sim;new b.sim; | "
            "new c.dat;new c.dat;new c.dat;");
  EXPECT_EQ(prova.cartella.elenco(), "a.dat b.sim c.dat");
}

TEST(FileSicuro, AFolderInThePlaceOfAnyFileOfTheSetChangesNone) {
  for (std::size_t occupato = 0; occupato < 3; ++occupato) {
    insieme_prova prova;
    const std::string nome = prova.nomi[occupato];
    std::filesystem::remove(prova.file(nome));
    // The inner folder keeps the occupying folder non-empty; stato shows it as "<folder>" in the
    // expected state.
    std::filesystem::create_directories(prova.file(nome) / "inside");
    std::string atteso = prova.stato();
    try {
      sostituisci_insieme(prova.nuovi(), "data file");
      ADD_FAILURE() << "a folder in the way of " << nome << " must stop the set";
    } catch (const errore_file& e) {
      // The error names the occupied file whatever its place in the set, even when it is the last
      // one and the two before it were already written.
      EXPECT_EQ(e.file(), prova.file(nome));
      EXPECT_NE(std::string(e.what()).find("; no data file was changed"), std::string::npos)
          << e.what();
    }
    EXPECT_EQ(prova.stato(), atteso) << nome;
    EXPECT_EQ(prova.cartella.elenco(), "a.dat b.sim c.dat") << "no temporary file left, " << nome;
  }
}

TEST(FileSicuro, AFullDiskAtAnyWriteChangesNoFileOfTheSet) {
  // Each file goes out in one write: writes 1 to 3 are the three files.
  for (int scrittura = 1; scrittura <= 3; ++scrittura) {
    insieme_prova prova;
    const std::string atteso = prova.stato();
    // As used here, the number picks which write fails; 0 switches this off again before the next
    // round's fixture writes its own three files.
    simula_disco_pieno(scrittura);
    try {
      sostituisci_insieme(prova.nuovi(), "data file");
      ADD_FAILURE() << "write " << scrittura << " must fail";
    } catch (const errore_file& e) {
      // Write 2, for example, fails on b.sim, the second name, so the error must name that file.
      EXPECT_EQ(e.file(), prova.file(prova.nomi[static_cast<std::size_t>(scrittura - 1)]));
      EXPECT_NE(std::string(e.what()).find(motivo_disco_pieno()), std::string::npos);
    }
    simula_disco_pieno(0);
    EXPECT_EQ(prova.stato(), atteso) << scrittura;
    EXPECT_EQ(prova.cartella.elenco(), "a.dat b.sim c.dat") << scrittura;
  }
}

TEST(FileSicuro, AFailedMoveOfAnyFileOfTheSetPutsTheEarlierOnesBack) {
  // The three new files are of one size, so they are moved in their order:
  // a failure at the second or third move finds files of the set already
  // replaced, and those get their earlier content back.
  for (int spostamento = 1; spostamento <= 3; ++spostamento) {
    // With no earlier files, putting the set back means taking away the new files already moved,
    // not restoring old ones.
    for (bool con_precedenti : {true, false}) {
      SCOPED_TRACE("move " + std::to_string(spostamento) +
                   (con_precedenti ? ", over earlier files" : ", into an empty folder"));
      insieme_prova prova;
      if (!con_precedenti)
        for (const std::string& nome : prova.nomi) std::filesystem::remove(prova.file(nome));
      const std::string atteso = prova.stato();
      // The listing is taken before the failure, so in the empty-folder case it is empty and must
      // stay so.
      const std::string elenco = prova.cartella.elenco();
      simula_spostamento_fallito(spostamento);
      try {
        sostituisci_insieme(prova.nuovi(), "data file");
        ADD_FAILURE() << "the move must fail";
      } catch (const errore_file& e) {
        EXPECT_EQ(e.file(), prova.file(prova.nomi[static_cast<std::size_t>(spostamento - 1)]));
        EXPECT_NE(std::string(e.what()).find("; no data file was changed"), std::string::npos)
            << e.what();
      }
      simula_spostamento_fallito(0);
      EXPECT_EQ(prova.stato(), atteso);
      EXPECT_EQ(prova.cartella.elenco(), elenco) << "no temporary or kept file left";
    }
  }
}

TEST(FileSicuro, ASetIntoAnEmptyFolderLeavesNothingOnFailure) {
  insieme_prova prova;
  for (const std::string& nome : prova.nomi) std::filesystem::remove(prova.file(nome));
  // Here the occupying folder is empty, unlike in the test above, and it is the last file of the
  // set, so a and b are written first.
  std::filesystem::create_directory(prova.file("c.dat"));
  EXPECT_THROW(sostituisci_insieme(prova.nuovi(), "data file"), errore_file);
  EXPECT_EQ(prova.cartella.elenco(), "c.dat") << "the first two, new, are taken away again";
}

#ifndef _WIN32
TEST(FileSicuro, ASymbolicLinkIsNeverReplaced) {
  // A link to a file of the folder, and one leading nowhere.
  for (const char* meta : {"real.dat", "nowhere.dat"}) {
    SCOPED_TRACE(meta);
    insieme_prova prova;
    sostituisci_file(prova.file("real.dat"), "the real file");
    std::filesystem::remove(prova.file("b.sim"));
    std::filesystem::create_symlink(meta, prova.file("b.sim"));
    const std::string atteso = "cannot replace " + prova.file("b.sim").string() +
                               ": is a symbolic link, and no output replaces one";
    try {
      sostituisci_insieme(prova.nuovi(), "data file");
      ADD_FAILURE() << "the set must stop at the link";
    } catch (const errore_file& e) {
      // The set refuses with "cannot replace", the single file with "cannot write"; the set adds
      // its "no data file was changed" ending.
      EXPECT_EQ(std::string(e.what()), atteso + "; no data file was changed");
    }
    try {
      sostituisci_file(prova.file("b.sim"), "new");
      ADD_FAILURE() << "the file must not replace the link";
    } catch (const errore_file& e) {
      EXPECT_EQ(std::string(e.what()), "cannot write " + prova.file("b.sim").string() +
                                           ": is a symbolic link, and no output replaces one");
    }
    EXPECT_TRUE(std::filesystem::is_symlink(prova.file("b.sim")));
    // The real file keeps its content, so neither write went through the link to its target.
    EXPECT_EQ(leggi_file(prova.file("real.dat")), "the real file");
    // The listing shows that no file was created at the dangling link's target and that no
    // temporary file remains.
    EXPECT_EQ(prova.cartella.elenco(), "a.dat b.sim c.dat real.dat");
  }
}
#endif

TEST(FileSicuro, OnlyTheReplacementsOwnLeftoversAreRemoved) {
  insieme_prova prova;
  // Hidden files of an author that look a little like a replacement's.
  const std::vector<std::string> altrui = {".a.dat",
                                           ".a.dat.~nuovo.",
                                           ".a.dat.~nuovo.abc",
                                           ".a.dat.nuovo.abcdef",
                                           "a.dat.~nuovo.abcdef",
                                           ".a.dat.~nuovo.abc-ef"};
  // Each name differs from the form of a.dat's own temporary file that the journal test below
  // shows: no suffix, an empty or short suffix, no tilde, no leading dot, or a dash in the suffix.
  for (const std::string& nome : altrui) sostituisci_file(prova.file(nome), "kept");
  sostituisci_insieme(prova.nuovi(), "data file");
  for (const std::string& nome : altrui) EXPECT_EQ(leggi_file(prova.file(nome)), "kept") << nome;
}

TEST(FileSicuro, AJournalCutShortIsNotActedOn) {
  insieme_prova prova;
  const std::string atteso = prova.stato();
  const auto giornale = prova.cartella.percorso() / ".compattatore.giornale";
  // The journal holds its header line and one entry with tab-separated names, and nothing after
  // that entry.
  sostituisci_file(giornale, "compattatore set journal 1\n.a.dat.~nuovo.abcdef\ta.dat\t\n");
  try {
    riprendi_cartella(prova.cartella.percorso());
    ADD_FAILURE() << "a journal without its end must be refused";
  } catch (const errore_file& e) {
    // The error names the journal itself, not the file its entry points to.
    EXPECT_EQ(e.file(), giornale);
  }
  EXPECT_EQ(prova.stato(), atteso);
  EXPECT_TRUE(std::filesystem::exists(giornale)) << "left for the user to look at";
}

}  // namespace
}  // namespace compattatore
