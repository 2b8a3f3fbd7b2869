// Places between the reader's columns, the editor's UTF-8 text and the
// protocol's UTF-16 units, and edits applied at such places.

#include <gtest/gtest.h>

#include <optional>

#include "app/lsp/documenti.h"
#include "app/lsp/posizioni.h"
#include "tests/sessione_lsp.h"

namespace compattatore::lsp {
namespace {

using nlohmann::json;

// "CITTÀ €𝄞 X": À two bytes, € three, 𝄞 four (two UTF-16 units).
const std::string riga = "CITT\xc3\x80 \xe2\x82\xac\xf0\x9d\x84\x9e X";

TEST(PosizioniLsp, Utf16UnitsOfEachCharacter) {
  struct {
    std::size_t byte;
    int unita;
  } casi[] = {{0, 0}, {4, 4}, {6, 5}, {7, 6}, {10, 7}, {14, 9}, {15, 10}, {16, 11}, {99, 11}};
  for (const auto& c : casi) {
    EXPECT_EQ(unita_utf16(riga, c.byte), c.unita) << c.byte;
    if (c.byte <= riga.size()) {
      EXPECT_EQ(byte_di_unita(riga, c.unita), c.byte) << c.unita;
    }
  }
  // A unit inside a character goes to its start; past the line, to its end.
  EXPECT_EQ(byte_di_unita(riga, 8), 10u);
  EXPECT_EQ(byte_di_unita(riga, 50), riga.size());
}

TEST(PosizioniLsp, ReaderColumnsCountCharactersOrBytes) {
  // The reader's column 8 is "€" in the converted script (C I T T À space €),
  // and byte 8 of the script it read as written.
  EXPECT_EQ(byte_di_colonna(riga, 7, colonne_lettore::caratteri), 7u);
  EXPECT_EQ(byte_di_colonna(riga, 8, colonne_lettore::caratteri), 10u);
  EXPECT_EQ(byte_di_colonna(riga, 8, colonne_lettore::byte_utf8), 7u);
  EXPECT_EQ(colonna_di_byte(riga, 10, colonne_lettore::caratteri), 8);
  EXPECT_EQ(colonna_di_byte(riga, 10, colonne_lettore::byte_utf8), 11);
  // A byte-order mark the reader never saw.
  const std::string con_segno = "\xEF\xBB\xBF" + riga;
  EXPECT_EQ(byte_di_colonna(con_segno, 1, colonne_lettore::caratteri, true), 3u);
  EXPECT_EQ(colonna_di_byte(con_segno, 3, colonne_lettore::caratteri, true), 1);
}

TEST(PosizioniLsp, LinesEndAtCrLfLfOrCr) {
  const righe_documento r("uno\r\ndue\nt\xc3\xa8\rquattro");
  ASSERT_EQ(r.numero(), 4);
  EXPECT_EQ(r.riga(2), "t\xc3\xa8");
  EXPECT_EQ(r.offset({1, 2}), 7u);
  EXPECT_EQ(r.offset({2, 2}), 12u);
  EXPECT_EQ(r.posizione_di(12), (posizione{2, 2}));
  EXPECT_EQ(r.posizione_di(13), (posizione{3, 0}));
  EXPECT_EQ(r.fine(), (posizione{3, 7}));
  EXPECT_EQ(r.offset({9, 0}), 20u);
}

TEST(PosizioniLsp, EditsLandWhereTheEditorMeansThem) {
  std::string testo = "stazione, 0, " + riga + "\r\nsegnale, 10\r\n";
  // After "𝄞" (UTF-16 units 20 and 21), then a whole line replaced.
  applica(testo, {intervallo{{0, 22}, {0, 22}}, "!"});
  EXPECT_EQ(testo, "stazione, 0, CITT\xc3\x80 \xe2\x82\xac\xf0\x9d\x84\x9e! X\r\nsegnale, 10\r\n");
  applica(testo, {intervallo{{1, 0}, {2, 0}}, "segnale, 20\n"});
  EXPECT_EQ(testo, "stazione, 0, CITT\xc3\x80 \xe2\x82\xac\xf0\x9d\x84\x9e! X\r\nsegnale, 20\n");
  applica(testo, {std::nullopt, "nuovo"});
  EXPECT_EQ(testo, "nuovo");
}

TEST(PosizioniLsp, UrisOfFiles) {
  // The drive of a Windows URI is a root only where the system has drives.
#ifdef _WIN32
  const std::optional<std::string> con_unita = "c:/Scenari/L_7-.txt";
#else
  const std::optional<std::string> con_unita = std::nullopt;
#endif
  const struct {
    const char* uri;
    std::optional<std::string> percorso;
  } casi[] = {
      {"file:///home/a%20b/L_linea.txt", "/home/a b/L_linea.txt"},
      {"file:///home/citt%C3%A0/L_linea.txt", "/home/citt\xc3\xa0/L_linea.txt"},
      {"file://localhost/x/L_linea.txt", "/x/L_linea.txt"},
      {"file:///c%3A/Scenari/L_7-.txt", con_unita},
      {"file:///C:/Scenari/L_7-.txt",
       con_unita == std::nullopt ? con_unita : "C:/Scenari/L_7-.txt"},
      {"untitled:Untitled-1", std::nullopt},
      {"file://altro/x/L_linea.txt", std::nullopt},
      // A NUL would end the name where the system reads it: /etc/passwd.
      {"file:///etc/passwd%00/X_1-.txt", std::nullopt},
      {"file:///x/a%0Ab/L_7-.txt", std::nullopt},
      {"file:///x/a%1Fb/L_7-.txt", std::nullopt},
      {"file:///x/a%7Fb/L_7-.txt", std::nullopt},
      {"file:///x/a\tb/L_7-.txt", std::nullopt},
      // Escapes that are not "%" and two hex digits.
      {"file:///x/a%2/L_7-.txt", std::nullopt},
      {"file:///x/a%zz/L_7-.txt", std::nullopt},
      {"file:///x/L_7-.txt%", std::nullopt},
      {"file:///x/L_7-.txt%4", std::nullopt},
      // A path the working folder would complete.
      {"file:///C:relativo/L_7-.txt", std::nullopt},
  };
  for (const auto& c : casi) EXPECT_EQ(percorso_da_uri(c.uri), c.percorso) << c.uri;
  EXPECT_EQ(uri_accanto("file:///a%20b/L_7-.txt", "L linea.txt"), "file:///a%20b/L%20linea.txt");
}

TEST(PosizioniLsp, AScriptWhoseUriNamesNoFileOfThisSystemIsNotOpened) {
  sessione_lsp s;
  const std::string uri = "file:///etc/passwd%00/X_1-.txt";
  s.apri(uri, "[generale]\r\nvelocita, 0, 8x0\r\n");
  EXPECT_TRUE(s.diagnostiche(uri).is_null()) << "nothing was opened, nothing checked";
  const json r = s.al_punto("textDocument/hover", uri, {{"line", 1}, {"character", 0}});
  EXPECT_TRUE(r.contains("error")) << r;
}

}  // namespace
}  // namespace compattatore::lsp
