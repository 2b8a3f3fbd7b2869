// The studio's rules apart from the server: which scripts the page opens,
// which names it may save under, when a save would lose another's edit,
// which hosts and page paths are served.

#include <gtest/gtest.h>

#include "app/comandi/pagina_studio.h"
#include "app/comandi/regole_studio.h"
#include "tests/cartella_temporanea.h"

#include <fstream>

namespace compattatore {
namespace {

TEST(RegoleStudio, ScriptNamesOfEachKind) {
  struct caso {
    tipo_copione tipo;
    std::string nome;
    bool valido;
  };
  // A line name ends in "_linea.txt" after a non-empty, non-blank name; a train name ends in
  // "_<number>-.txt"; separators, drive letters, "..", a leading dot, bytes outside ASCII, NUL and
  // extra suffixes are all refused.
  const caso casi[] = {
      {tipo_copione::linea, "Castoria_Belvento_linea.txt", true},
      {tipo_copione::linea, "A_linea.txt", true},
      {tipo_copione::linea, "_linea.txt", false},       // no line name
      {tipo_copione::linea, " _linea.txt", false},      // a blank line name
      {tipo_copione::linea, "A_7-.txt", false},         // a train script
      {tipo_copione::linea, "../A_linea.txt", false},   // leads out of the folder
      {tipo_copione::linea, "sub/A_linea.txt", false},
      {tipo_copione::linea, "sub\\A_linea.txt", false},
      {tipo_copione::linea, "C:A_linea.txt", false},    // a drive of Windows
      {tipo_copione::linea, "A.._linea.txt", false},
      {tipo_copione::linea, ".A_linea.txt", false},     // hidden, like a replacement's files
      {tipo_copione::linea, "Citt\xc3\xa0_linea.txt", false},
      {tipo_copione::linea, std::string("A\0_linea.txt", 12), false},
      {tipo_copione::linea, "A_linea.txt.bak", false},
      {tipo_copione::treno, "Castoria_Belvento_46183-.txt", true},
      {tipo_copione::treno, "A_7-.txt", true},
      {tipo_copione::treno, "A-.txt", false},           // no train number
      {tipo_copione::treno, "A_-.txt", false},          // an empty train number
      {tipo_copione::treno, "_7-.txt", false},          // an empty line name
      {tipo_copione::treno, "A_linea.txt", false},
      {tipo_copione::treno, "../A_7-.txt", false},
      {tipo_copione::treno, "", false},
  };
  // A name is valid when no fault is returned; the kind and the name are printed so that a failing
  // row can be found.
  for (const caso& c : casi)
    EXPECT_EQ(!difetto_nome_copione(c.tipo, c.nome).has_value(), c.valido)
        << (c.tipo == tipo_copione::linea ? "line " : "train ") << c.nome;
}

TEST(RegoleStudio, KindsAreNamedByTheApiPaths) {
  // Only the Italian words of the API paths name a kind; "line" is refused.
  EXPECT_EQ(tipo_copione_di("linea"), tipo_copione::linea);
  EXPECT_EQ(tipo_copione_di("treno"), tipo_copione::treno);
  EXPECT_FALSE(tipo_copione_di("line").has_value());
}

TEST(RegoleStudio, OneScenarioInTheFolderIsOpened) {
  // Files that fit neither pattern, such as .sim, .dat and note.txt, are ignored; with one of each
  // kind both open and the note stays empty.
  const scelta_copioni s =
      scegli_copioni({"note.txt", "A_7-.txt", "A_linea.txt", "A_7.sim", "A_linea.dat"});
  EXPECT_EQ(s.linea, "A_linea.txt");
  EXPECT_EQ(s.treno, "A_7-.txt");
  EXPECT_EQ(s.nota, "");
}

TEST(RegoleStudio, AKindNotToldApartIsNotOpenedAndTheNoteSaysWhy) {
  // Two lines cannot be told apart, so neither opens, nor the train beside them; the note lists
  // the names that clash.
  const scelta_copioni linee = scegli_copioni({"A_linea.txt", "B_linea.txt", "A_7-.txt"});
  EXPECT_FALSE(linee.linea.has_value());
  EXPECT_FALSE(linee.treno.has_value());
  EXPECT_NE(linee.nota.find("A_linea.txt, B_linea.txt"), std::string::npos) << linee.nota;

  // Two trains of the one line: the line still opens, the train does not.
  const scelta_copioni treni = scegli_copioni({"A_linea.txt", "A_7-.txt", "A_8-.txt"});
  EXPECT_EQ(treni.linea, "A_linea.txt");
  EXPECT_FALSE(treni.treno.has_value());
  EXPECT_NE(treni.nota.find("A_7-.txt, A_8-.txt"), std::string::npos) << treni.nota;
}

TEST(RegoleStudio, OnlyTheTrainOfTheLineIsOpenedBesideIt) {
  // B's train is another scenario's: it neither pairs with A's line nor
  // makes A's train ambiguous.
  const scelta_copioni s = scegli_copioni({"A_linea.txt", "B_9-.txt", "A_7-.txt"});
  EXPECT_EQ(s.linea, "A_linea.txt");
  EXPECT_EQ(s.treno, "A_7-.txt");
  // Without a train of line A, no train is opened.
  const scelta_copioni altra = scegli_copioni({"A_linea.txt", "B_9-.txt"});
  EXPECT_EQ(altra.linea, "A_linea.txt");
  EXPECT_FALSE(altra.treno.has_value());
  // A train script alone is opened alone.
  const scelta_copioni sola = scegli_copioni({"B_9-.txt"});
  EXPECT_FALSE(sola.linea.has_value());
  EXPECT_EQ(sola.treno, "B_9-.txt");
}

TEST(RegoleStudio, TheVersionFollowsEveryByte) {
  // The version follows the bytes: an empty text and a single NUL differ, and so does the same
  // text in another order.
  EXPECT_EQ(versione_di("stazione, 1800"), versione_di("stazione, 1800"));
  EXPECT_NE(versione_di("stazione, 1800"), versione_di("stazione, 1825"));
  EXPECT_NE(versione_di(""), versione_di(std::string(1, '\0')));
  EXPECT_NE(versione_di("ab"), versione_di("ba"));
}

TEST(RegoleStudio, ASaveGoesAheadOnlyOverWhatThePageOpened) {
  const std::string v = versione_di("x");
  // The requests apart from the table: g++ takes an optional copied into an
  // aggregate of a table for one maybe left uninitialised.
  const richiesta_scrittura sull_aperto{v, false}, nuovo{std::nullopt, true},
      nessuna{std::nullopt, false}, entrambe{v, true};
  struct caso {
    const char* quale;
    // A reference to one of the four requests above, which outlive the table.
    const richiesta_scrittura& r;
    sul_disco presente;
    std::optional<std::string> versione_presente;
    int stato;  // 0: the save goes ahead
  };
  // 409 when the disk no longer holds what the request assumes; 400 when the request gives both a
  // version and new, or neither.
  const caso casi[] = {
      {"the version opened", sull_aperto, sul_disco::file, v, 0},
      {"a stale version", sull_aperto, sul_disco::file, versione_di("y"), 409},
      {"a file removed meanwhile", sull_aperto, sul_disco::nulla, std::nullopt, 409},
      {"a link under the name", sull_aperto, sul_disco::collegamento, std::nullopt, 409},
      {"a folder under the name", sull_aperto, sul_disco::altro, std::nullopt, 409},
      {"a new script", nuovo, sul_disco::nulla, std::nullopt, 0},
      {"a new script over a file", nuovo, sul_disco::file, v, 409},
      {"a new script over a link", nuovo, sul_disco::collegamento, std::nullopt, 409},
      {"neither version nor new", nessuna, sul_disco::nulla, std::nullopt, 400},
      {"both version and new", entrambe, sul_disco::file, v, 400},
  };
  for (const caso& c : casi) {
    const std::optional<rifiuto_studio> no = decidi_scrittura("A_linea.txt", c.r, c.presente,
                                                       c.versione_presente);
    EXPECT_EQ(no ? no->stato : 0, c.stato) << c.quale;
    if (no) {
      // Every refusal gives a reason that is not empty and fits on one line.
      EXPECT_EQ(no->motivo.find('\n'), std::string::npos) << c.quale;
      EXPECT_FALSE(no->motivo.empty()) << c.quale;
    }
  }
}

TEST(RegoleStudio, OnlyTheLoopbackNamesWithThePortAreHosts) {
  // The host must be a loopback name, in any case, followed by exactly the server's port; a
  // missing port, another port or a name that only starts with localhost are refused.
  EXPECT_TRUE(host_ammesso("127.0.0.1:8123", 8123));
  EXPECT_TRUE(host_ammesso("localhost:8123", 8123));
  EXPECT_TRUE(host_ammesso("LocalHost:8123", 8123));
  EXPECT_FALSE(host_ammesso("127.0.0.1:8124", 8123));
  EXPECT_FALSE(host_ammesso("127.0.0.1", 8123));
  EXPECT_FALSE(host_ammesso("evil.example:8123", 8123));
  EXPECT_FALSE(host_ammesso("localhost.evil.example:8123", 8123));
  EXPECT_FALSE(host_ammesso("", 8123));
}

TEST(RegoleStudio, APagePathNamesAFileInsideThePageFolderOnly) {
  // "/" and a path ending in "/" give that folder's index.html; the leading slash is removed.
  EXPECT_EQ(file_della_pagina("/"), "index.html");
  EXPECT_EQ(file_della_pagina("/index.html"), "index.html");
  EXPECT_EQ(file_della_pagina("/js/app.js"), "js/app.js");
  EXPECT_EQ(file_della_pagina("/docs/"), "docs/index.html");
  // Dot segments, empty segments, backslashes, drive letters, a missing leading slash and an empty
  // path are all refused.
  for (const char* fuori : {"/../secret", "/a/../../secret", "/..", "/./index.html", "//etc/passwd",
                            "/a//b", "/..\\secret", "/C:/secret", "index.html", ""})
    EXPECT_FALSE(file_della_pagina(fuori).has_value()) << fuori;
  EXPECT_FALSE(file_della_pagina(std::string("/a\0b", 4)).has_value());
}

TEST(RegoleStudio, ContentTypesByExtension) {
  EXPECT_EQ(tipo_contenuto("index.html"), "text/html; charset=utf-8");
  // The extension is matched in any case, so ".JS" is JavaScript.
  EXPECT_EQ(tipo_contenuto("js/app.JS"), "text/javascript; charset=utf-8");
  EXPECT_EQ(tipo_contenuto("motore.wasm"), "application/wasm");
  EXPECT_EQ(tipo_contenuto("stile.css"), "text/css; charset=utf-8");
  // A name without a known extension is served as plain bytes.
  EXPECT_EQ(tipo_contenuto("senza_estensione"), "application/octet-stream");
}

TEST(PaginaStudio, TheFolderGivenElseTheFirstPlaceHoldingIndexHtml) {
  cartella_temporanea t;
  const std::filesystem::path programma = t.percorso() / "bin";
  const std::filesystem::path variabile = t.percorso() / "variabile";
  // Candidates, looked in in order: the folder given, the folder in the variable, "studio" beside
  // the program, then share/compattatore/studio beside the program's folder.
  const std::filesystem::path accanto = programma / "studio";
  const std::filesystem::path condivisa = t.percorso() / "share" / "compattatore" / "studio";
  for (const auto& c : {programma, variabile, accanto, condivisa})
    std::filesystem::create_directories(c);
  const auto con_indice = [](const std::filesystem::path& c) {
    std::ofstream(c / "index.html") << "<!doctype html>";
  };
  const std::string v = variabile.string();
  // No folder holds an index.html yet, so nothing is found.
  EXPECT_FALSE(trova_pagina(candidati_pagina("", v.c_str(), programma)).has_value());
  con_indice(condivisa);
  // equivalent compares the folders themselves, not how their paths are spelled.
  EXPECT_TRUE(std::filesystem::equivalent(
      *trova_pagina(candidati_pagina("", v.c_str(), programma)), condivisa));
  con_indice(accanto);
  EXPECT_EQ(trova_pagina(candidati_pagina("", v.c_str(), programma)), accanto);
  // A null variable is skipped, and the next candidate is used.
  EXPECT_EQ(trova_pagina(candidati_pagina("", nullptr, programma)), accanto);
  con_indice(variabile);
  // The variable's folder, once it holds a page, comes before the one beside the program.
  EXPECT_EQ(trova_pagina(candidati_pagina("", v.c_str(), programma)), variabile);
  // The folder given is the only one looked in.
  EXPECT_FALSE(trova_pagina(candidati_pagina((t.percorso() / "vuota").string(), v.c_str(),
                                             programma))
                   .has_value());
  // A folder named index.html is no page.
  std::filesystem::remove(accanto / "index.html");
  // A folder named index.html does not count, so the search falls back to the shared folder.
  std::filesystem::create_directory(accanto / "index.html");
  EXPECT_TRUE(std::filesystem::equivalent(
      *trova_pagina(candidati_pagina("", nullptr, programma)), condivisa));
}

}  // namespace
}  // namespace compattatore
