// The code page of the scripts: UTF-8 converted to Windows-1252, a script
// in Windows-1252 left as it is, and what cannot be converted.

#include "reader/codifica_copione.h"

#include <gtest/gtest.h>

namespace compattatore {
namespace {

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

// A refused script is read as it was written, byte-order mark and all: the
// refusal is placed in that same text, as every later diagnostic of it is.
TEST(Codifica, ARefusalIsPlacedInTheTextTheReaderReads) {
  const std::string testo = "\xEF\xBB\xBFstazione, \xce\xa9\r\n";
  const esito_codifica e = converti_copione("t.txt", testo, codifica_copione::indovina);
  ASSERT_TRUE(e.errore);
  EXPECT_EQ(e.errore->riga, 1);
  EXPECT_EQ(e.errore->colonna, 14);
  EXPECT_EQ(e.errore->testo_riga, testo.substr(0, testo.size() - 2));
}

TEST(Codifica, WhatTheScriptsBytesSayOfTheirCodePage) {
  struct caso {
    const char* cosa;
    std::string testo;
    codifica_copione codifica;
    std::string testo_letto;  // the script as the reader takes it
    std::string avvisi;       // LINE:COLUMN: message of each, "note: " for a note
  } casi[] = {
      {"a byte-order mark passed over", "\xEF\xBB\xBF[generale]\r\n", codifica_copione::indovina,
       "[generale]\r\n", "note 1:1: the script begins with a UTF-8 byte-order mark: passed over\n"},
      {"a byte-order mark before UTF-8 letters",
       "\xEF\xBB\xBF"
       "CITT\xc3\x80\r\n",
       codifica_copione::indovina, "CITT\xc0\r\n",
       "note 1:1: the script begins with a UTF-8 byte-order mark: passed over\n"},
      {"a byte-order mark kept when Windows-1252 is asked for", "\xEF\xBB\xBFx\r\n",
       codifica_copione::windows1252, "\xEF\xBB\xBFx\r\n", ""},
      {"UTF-8 with one stray byte", "CITT\xc3\x80\r\nx\r\nBEL\xe0\r\n", codifica_copione::indovina,
       "CITT\xc3\x80\r\nx\r\nBEL\xe0\r\n",
       "3:4: the script holds UTF-8 characters but reads as Windows-1252: line 3 holds a byte "
       "that is not UTF-8, so every non-ASCII letter is read as two or three others (save the "
       "script as UTF-8, or give --encoding)\n"},
      {"Windows-1252 letters alone say nothing", "CITT\xc0\r\n", codifica_copione::indovina,
       "CITT\xc0\r\n", ""},
      {"a byte Windows-1252 leaves undefined, once a line", "BOR\x81GO \x90\r\nA\x9d\r\n",
       codifica_copione::indovina, "BOR\x81GO \x90\r\nA\x9d\r\n",
       "1:4: byte 0x81 is no Windows-1252 character: the simulator shows it as it pleases\n"
       "2:2: byte 0x9D is no Windows-1252 character: the simulator shows it as it pleases\n"},
  };
  for (const caso& c : casi) {
    const esito_codifica e = converti_copione("t.txt", c.testo, c.codifica);
    EXPECT_FALSE(e.errore) << c.cosa;
    EXPECT_EQ(e.testo, c.testo_letto) << c.cosa;
    std::string avvisi;
    for (const segnalazione& a : e.avvisi)
      avvisi += (a.grado == gravita::nota ? "note " : "") + std::to_string(a.riga) + ":" +
                std::to_string(a.colonna) + ": " + a.messaggio + "\n";
    EXPECT_EQ(avvisi, c.avvisi) << c.cosa;
  }
}

TEST(Codifica, ARefusedCharacterIsToldOnceWithoutByteWarnings) {
  // The closing quote U+201D is held by Windows-1252 (0x94), the ellipsis
  // too; an omega is not. Its UTF-8 bytes hold 0x9D, which must not be
  // warned of as a byte of the script.
  const esito_codifica e =
      converti_copione("t.txt", "\xe2\x80\x9d\xce\xa9\xce\xa9\r\n", codifica_copione::indovina);
  ASSERT_TRUE(e.errore);
  EXPECT_EQ(e.errore->colonna, 4);
  EXPECT_TRUE(e.avvisi.empty());
}

// UTF-8 text as UTF-16 in either byte order, each character one unit.
std::string utf16(const std::string& utf8, bool little_endian, bool con_segno) {
  std::u16string unita = con_segno ? u"\uFEFF" : u"";
  for (std::size_t at = 0; at < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[at]);
    if (b < 0x80) {
      unita += static_cast<char16_t>(b);
      ++at;
    } else {  // two bytes: the letters of these tests
      unita += static_cast<char16_t>(((b & 0x1F) << 6) | (utf8[at + 1] & 0x3F));
      at += 2;
    }
  }
  std::string t;
  for (char16_t u : unita) {
    const char alto = static_cast<char>(u >> 8), basso = static_cast<char>(u & 0xFF);
    t += little_endian ? std::string{basso, alto} : std::string{alto, basso};
  }
  return t;
}

// A script saved as UTF-16 is refused whatever code page is asked for, and
// told as such: read byte by byte it would lose every row unseen. Its text
// is still given decoded, for the rest of a check.
TEST(Codifica, Utf16ScriptsAreRefusedAndSaidToBeUtf16) {
  const std::string script = "[generale]\r\nstazione, 0, BORGO CITT\xc3\x80\r\n";
  struct caso {
    std::string testo;
    codifica_copione codifica;
    const char* forma;
  } casi[] = {
      {utf16(script, true, true), codifica_copione::indovina,
       "little-endian, with a byte-order mark"},
      {utf16(script, false, true), codifica_copione::indovina,
       "big-endian, with a byte-order mark"},
      {utf16(script, true, false), codifica_copione::indovina,
       "little-endian, without a byte-order mark"},
      {utf16(script, false, false), codifica_copione::utf8,
       "big-endian, without a byte-order mark"},
      {utf16(script, true, true), codifica_copione::windows1252,
       "little-endian, with a byte-order mark"},
  };
  for (const caso& c : casi) {
    const esito_codifica e = converti_copione("t.txt", c.testo, c.codifica);
    ASSERT_TRUE(e.errore) << c.forma;
    EXPECT_EQ(e.errore->riga, 1);
    EXPECT_EQ(e.errore->colonna, 1);
    EXPECT_EQ(e.errore->messaggio,
              std::string("the script is saved as UTF-16 (") + c.forma +
                  "), which the reader does not read: it would find none of its keywords, so no "
                  "row would be read; save it as UTF-8 or as Windows-1252 (\"ANSI\") and compile "
                  "it again");
    EXPECT_TRUE(e.decodificato) << c.forma;
    EXPECT_EQ(e.testo, "[generale]\r\nstazione, 0, BORGO CITT\xc0\r\n") << c.forma;
  }

  // Not UTF-16: a script of the reader's code pages holds no 0 byte, and a
  // stray one or two are no reason to take it for UTF-16.
  for (const std::string& testo :
       {std::string("[generale]\r\n"), std::string("[generale]\r\n\0x", 14),
        std::string("[gen\0\0rale]\r\n", 14)}) {
    const esito_codifica e = converti_copione("t.txt", testo, codifica_copione::indovina);
    EXPECT_FALSE(e.errore) << testo;
    EXPECT_EQ(e.testo, testo);
  }

  // A UTF-16 script that does not decode is refused all the same, and kept
  // as it was written.
  const std::string troncato = utf16(script, true, true) + "x";
  const esito_codifica e = converti_copione("t.txt", troncato, codifica_copione::indovina);
  ASSERT_TRUE(e.errore);
  EXPECT_FALSE(e.decodificato);
  EXPECT_EQ(e.testo, troncato);
}

}  // namespace
}  // namespace compattatore
