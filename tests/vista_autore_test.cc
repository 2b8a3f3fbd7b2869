// A diagnostic's place and texts as the author sees the script: the reader
// counts bytes of the text it read, the author characters of the text as
// written.

#include "app/servizi/vista_autore.h"

#include <gtest/gtest.h>

#include <string>

namespace compattatore {
namespace {

// A script the reader read in UTF-8 as written (its conversion refused):
// its columns are bytes, each told as the character the author sees there.
TEST(VistaAutore, CountsTheColumnsOfAScriptReadAsWrittenInCharacters) {
  vista_autore vista;
  vista.letto_in_utf8("l.txt",
                      "\xEF\xBB\xBF[generale]\r\n"  // 1: a byte-order mark
                      "cartello, 3000, Sant'Ilario \xC3\xA0 Mare \xE2\x86\x92, x\r\n"  // 2
                      "a\xE0, b\n");  // 3: a stray byte
  struct caso {
    int riga, colonna, attesa;
  } casi[] = {
      {1, 4, 1},    // "[" after the mark the author does not see
      {2, 1, 1},    // "c"
      {2, 29, 29},  // "à", the 29th character
      {2, 31, 30},  // the blank after it: its two bytes are one character
      {2, 37, 36},  // "→"
      {2, 42, 39},  // "x", after the three bytes of "→"
      {2, 44, 41},  // past the line's end, a byte a column
      {3, 4, 4},    // the blank after the stray byte, one column as an editor shows it
  };
  for (const caso& c : casi)
    EXPECT_EQ(vista.colonna("l.txt", c.riga, c.colonna), c.attesa) << c.riga << ":" << c.colonna;
  EXPECT_EQ(vista.riga("l.txt", "Sant'Ilario \xC3\xA0"), "Sant'Ilario \xC3\xA0");
}

// Scripts in the reader's code page hold a character a byte: the column
// stays, the texts become UTF-8.
TEST(VistaAutore, LeavesTheColumnsOfAScriptInTheReadersCodePage) {
  vista_autore vista;
  vista.letto_in_utf8("altro.txt", "\xC3\xA0\xC3\xA0, x\n");
  EXPECT_EQ(vista.colonna("l.txt", 1, 5), 5);
  EXPECT_EQ(vista.riga("l.txt", "Sant'Ilario \xE0 Mare"), "Sant'Ilario \xC3\xA0 Mare");
  EXPECT_EQ(vista.messaggio("l.txt", "\"\xE0\" is not a whole number"),
            "\"\xC3\xA0\" is not a whole number");
  EXPECT_EQ(vista.colonna("altro.txt", 1, 6), 4);
}

}  // namespace
}  // namespace compattatore
