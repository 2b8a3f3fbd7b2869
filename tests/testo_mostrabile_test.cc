// Script text in diagnostics: control bytes escaped, long text cut, and
// shown in UTF-8 whichever code page held it.

#include "reader/testo_mostrabile.h"

#include <gtest/gtest.h>

#include <string>

#include "files/testo_utf8.h"

namespace compattatore {
namespace {

TEST(TestoMostrabile, EscapesControlBytesAndCutsLongText) {
  struct caso {
    std::string testo;
    std::size_t massimo;
    std::string atteso;
  } casi[] = {
      {"pendenza, 100", 160, "pendenza, 100"},
      {std::string("12\0"
                   "3",
                   4),
       160, "12\\03"},
      {"a\x1b[31mb", 160, "a\\x1b[31mb"},
      {"a\tb\x7f", 160, "a\\tb\\x7f"},
      {"BORGO \xC8", 160, "BORGO \xC8"},  // a Windows-1252 letter stays
      {"abcdef", 4, "abcd..."},
      {"abcd", 4, "abcd"},
      {"", 4, ""},
  };
  for (const caso& c : casi) EXPECT_EQ(testo_mostrabile(c.testo, c.massimo), c.atteso) << c.testo;
}

// The same text for a terminal or a page that reads UTF-8: each character
// as the author wrote it, whichever code page held it.
TEST(TestoMostrabile, ShowsEachCodePageAsUtf8WithWhatIsNoCharacterEscaped) {
  struct caso {
    std::string testo;
    codifica_testo codifica;
    std::size_t massimo;
    std::string atteso;
  } casi[] = {
      {"Sant'Ilario \xE0 Mare", codifica_testo::windows1252, 160, "Sant'Ilario \xC3\xA0 Mare"},
      {"\x80 \x9C \x8A \xFF", codifica_testo::windows1252, 160,
       "\xE2\x82\xAC \xC5\x93 \xC5\xA0 \xC3\xBF"},
      // The five bytes the code page leaves undefined are no character: shown
      // by their value, never as a replacement character.
      {"a\x81\x8D\x8F\x90\x9D", codifica_testo::windows1252, 160, "a\\x81\\x8d\\x8f\\x90\\x9d"},
      {"a\x1b[31m\tb", codifica_testo::windows1252, 160, "a\\x1b[31m\\tb"},
      {"\xE0\xE0\xE0", codifica_testo::windows1252, 2, "\xC3\xA0\xC3\xA0..."},
      {"Sant'Ilario \xC3\xA0 Mare \xE2\x86\x92", codifica_testo::utf8, 160,
       "Sant'Ilario \xC3\xA0 Mare \xE2\x86\x92"},
      // A byte outside any sequence, and a C1 control a terminal may act on.
      {"a\xE0 b\xC2\x9B"
       "2J",
       codifica_testo::utf8, 160, "a\\xe0 b\\u009b2J"},
      {std::string("a\0b", 3), codifica_testo::utf8, 160, "a\\0b"},
      // Cut before the character the width would split, never inside it.
      {"ab\xC3\xA0", codifica_testo::utf8, 3, "ab..."},
      {"ab\xC3\xA0", codifica_testo::utf8, 4, "ab\xC3\xA0"},
      {"", codifica_testo::utf8, 4, ""},
  };
  for (const caso& c : casi) {
    const std::string mostrato = testo_mostrabile(c.testo, c.codifica, c.massimo);
    EXPECT_EQ(mostrato, c.atteso) << c.testo;
    EXPECT_TRUE(utf8_valido(mostrato)) << c.testo;
  }
}

}  // namespace
}  // namespace compattatore
