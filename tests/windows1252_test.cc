// The code page of the item-table texts, to UTF-8 and back.

#include "store/windows1252.h"

#include <gtest/gtest.h>

namespace compattatore {
namespace {

bool non_definito(int b) {
  return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

TEST(Windows1252, EveryDefinedByteComesBackThroughUtf8) {
  for (int b = 0; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    const std::string utf8 = da_windows1252(byte);
    EXPECT_TRUE(utf8_valido(utf8)) << b;
    if (non_definito(b)) {
      EXPECT_EQ(utf8, "\xef\xbf\xbd") << b;
      continue;
    }
    const esito_conversione indietro = a_windows1252(utf8);
    EXPECT_FALSE(indietro.errore) << b;
    EXPECT_EQ(indietro.testo, byte) << b;
  }
}

TEST(Windows1252, KnownCharacters) {
  EXPECT_EQ(da_windows1252("Citt\xe0 \x80 \x9c"), "Citt\xc3\xa0 \xe2\x82\xac \xc5\x93");
  EXPECT_EQ(a_windows1252("\xe2\x80\x9c"
                          "A\xe2\x80\x9d")
                .testo,
            "\x93"
            "A\x94");
}

TEST(Windows1252, Utf8RefusedWhereItIsMalformedOrHasNoPlace) {
  struct {
    const char* testo;
    bool valido;
    std::size_t errore;
  } casi[] = {
      {"ok \xce\xa9", true, 3},             // Greek omega: valid, no place
      {"\xf0\x9f\x9a\x82 train", true, 0},  // outside the basic plane
      {"ab\xc3", false, 2},                 // cut short
      {"\xc0\xaf", false, 0},               // overlong
      {"x\xed\xa0\x80", false, 1},          // a surrogate
      {"a\x80", false, 1},                  // a lone continuation byte
      {"x\xc2\x80", true, 1},               // U+0080, a control with no place
      {"x\xc2\x9f", true, 1},               // U+009F, likewise
  };
  for (const auto& c : casi) {
    EXPECT_EQ(utf8_valido(c.testo), c.valido) << c.testo;
    const esito_conversione e = a_windows1252(c.testo);
    ASSERT_TRUE(e.errore) << c.testo;
    EXPECT_EQ(*e.errore, c.errore) << c.testo;
  }
}

TEST(Windows1252, ExactlyFiveBytesAreUndefined) {
  std::string indefiniti;
  for (int b = 0; b < 256; ++b)
    if (byte_indefinito(static_cast<unsigned char>(b))) indefiniti += std::to_string(b) + " ";
  EXPECT_EQ(indefiniti, "129 141 143 144 157 ");
}

}  // namespace
}  // namespace compattatore
