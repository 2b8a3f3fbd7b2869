// Script text in diagnostics: control bytes escaped, long text cut.

#include "reader/testo_mostrabile.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace compattatore
