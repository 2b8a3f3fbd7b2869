// Warnings of what authors get wrong without noticing, and the code page of
// the scripts.

#include "reader/avvisi.h"

#include <gtest/gtest.h>

#include "scripts/copioni.h"
#include "tests/lettura_copioni.h"

namespace compattatore {
namespace {

std::string elenco(const std::vector<avviso>& avvisi) {
  std::string t;
  for (const avviso& a : avvisi)
    t += a.file + ":" + std::to_string(a.riga) + ":" + std::to_string(a.colonna) + ": " +
         a.messaggio + "\n";
  return t;
}

const std::string stazione_buona =
    "stazione, 3000, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, 7,5,0, BORGO\r\n";

TEST(Avvisi, BuiltInScriptsHaveNone) {
  EXPECT_EQ(
      elenco(avvisi_copioni({"l.txt", righe_linea().testo()}, {"t.txt", righe_treno().testo()})),
      "");
}

TEST(Avvisi, EachMistakeNamed) {
  struct caso {
    const char* cosa;
    std::string linea, treno;
    std::string atteso;  // the one warning, as listed
  } casi[] = {
      {"a comma inside a station name", copione_linea(),
       copione_treno("stazione, 3000, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, 7,5,0, BORGO, NUOVO\r\n"),
       "t.txt:2:1: text left over after the last field of the row: \"NUOVO\" is read as further "
       "fields (a comma inside a name cuts it)\n"},
      {"a comma inside a sign text", copione_linea("  cartello indicatore, 510, PASSO, ALTO\r\n"),
       copione_treno(stazione_buona),
       "l.txt:4:3: text left over after the last field of the row: \"ALTO\" is read as further "
       "fields (a comma inside a name cuts it)\n"},
      {"a number too many", copione_linea("pendenza, 1150, 3, 4\r\n"),
       copione_treno(stazione_buona),
       "l.txt:4:1: text left over after the last field of the row: \"4\" is read as further "
       "fields\n"},
      {"no [generale] in the train script", copione_linea(), stazione_buona,
       "t.txt:0:0: the train script has no \"[generale]\" field: none of its rows is read\n"},
      {"the line script given as the train script", copione_linea(), copione_linea(),
       "t.txt:0:0: the train script has no station row (is it the line script?)\n"},
      {"a byte Windows-1252 leaves undefined", copione_linea(),
       copione_treno("stazione, 3000, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, 7,5,0, BOR\x81GO\r\n"),
       "t.txt:2:60: byte 0x81 is no Windows-1252 character: the simulator shows it as it "
       "pleases\n"},
  };
  for (const caso& c : casi)
    EXPECT_EQ(elenco(avvisi_copioni({"l.txt", c.linea}, {"t.txt", c.treno})), c.atteso) << c.cosa;
}

TEST(Avvisi, RowsThatEndWellAreNotWarned) {
  const std::string treno = copione_treno(
      "orologio, 6 37 45\r\n"
      "velocita, 0, 80,\r\n"
      "- stazione, 1, 2, 3, commented out, with commas\r\n" +
      stazione_buona);
  const std::string linea =
      copione_linea("indicatori_vmax,  500,  75,  80,  80,  0,  ,  ,  ,  0\r\n");
  EXPECT_EQ(elenco(avvisi_copioni({"l.txt", linea}, {"t.txt", treno})), "");
}

TEST(Codifica, Utf8ScriptsConvertedWindows1252LeftAlone) {
  struct caso {
    const char* cosa;
    std::string testo;
    codifica_copione codifica;
    std::string atteso;
    bool convertito;
  } casi[] = {
      {"UTF-8 guessed", "stazione, CITT\xc3\x80 \xe2\x82\xac\r\n", codifica_copione::indovina,
       "stazione, CITT\xc0 \x80\r\n", true},
      {"Windows-1252 kept", "stazione, CITT\xc0\r\n", codifica_copione::indovina,
       "stazione, CITT\xc0\r\n", false},
      {"ASCII kept", "stazione, BORGO\r\n", codifica_copione::utf8, "stazione, BORGO\r\n", false},
      {"forced Windows-1252", "stazione, CITT\xc3\x80\r\n", codifica_copione::windows1252,
       "stazione, CITT\xc3\x80\r\n", false},
  };
  for (const caso& c : casi) {
    const esito_codifica e = converti_copione("t.txt", c.testo, c.codifica);
    EXPECT_FALSE(e.errore) << c.cosa;
    EXPECT_EQ(e.testo, c.atteso) << c.cosa;
    EXPECT_EQ(e.convertito, c.convertito) << c.cosa;
  }
}

TEST(Codifica, CharacterWithoutPlaceRefusedWithItsPlace) {
  // Omega, and the C1 controls U+0080 to U+009F: Windows-1252 puts other
  // characters on the bytes 0x80 to 0x9F, so those controls have no place
  // in it and must never be stored as those bytes.
  struct {
    std::string carattere;
    std::string messaggio;
  } casi[] = {
      {"\xce\xa9", "the character \"\xce\xa9\" has no place in Windows-1252"},
      {"\xc2\x80", "the control character U+0080 has no place in Windows-1252"},
      {"\xc2\x85", "the control character U+0085 has no place in Windows-1252"},
      {"\xc2\x9f", "the control character U+009F has no place in Windows-1252"},
  };
  for (const auto& c : casi) {
    const esito_codifica e =
        converti_copione("t.txt",
                         "[generale]\r\nstazione, 0, 8, 300, 0,0,0, 1,1,0,4,1,1, 1, 6,39,0, " +
                             c.carattere + "MEGA\r\n",
                         codifica_copione::indovina);
    ASSERT_TRUE(e.errore) << c.messaggio;
    EXPECT_EQ(e.errore->riga, 2);
    EXPECT_EQ(e.errore->colonna, 53);
    EXPECT_EQ(e.errore->messaggio, c.messaggio);
    EXPECT_EQ(e.errore->testo_riga.substr(0, 9), "stazione,");
  }

  // Told to read UTF-8, a script that is not UTF-8 is refused where it stops being so.
  const esito_codifica forzato =
      converti_copione("t.txt", "a\r\nb\xe0 c\r\n", codifica_copione::utf8);
  ASSERT_TRUE(forzato.errore);
  EXPECT_EQ(forzato.errore->riga, 2);
  EXPECT_EQ(forzato.errore->colonna, 2);
  EXPECT_EQ(forzato.errore->messaggio, "the script is not valid UTF-8 here");
}

}  // namespace
}  // namespace compattatore
