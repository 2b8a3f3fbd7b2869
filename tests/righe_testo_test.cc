#include "reader/righe_testo.h"

#include <gtest/gtest.h>

#include <string>

namespace compattatore {
namespace {

// Each line as "offset:text", in order, for one comparison per case.
std::string righe_in_chiaro(std::string_view testo) {
  std::string fuori;
  for (const riga_testo& r : dividi_righe(testo))
    fuori += std::to_string(r.inizio) + ":" + std::string(r.testo) + "|";
  return fuori;
}

TEST(RigheTesto, CrLfALoneCrAndALoneLfEachEndOneLine) {
  struct caso {
    const char* testo;
    const char* righe;
  } casi[] = {
      {"", ""},
      {"a", "0:a|"},
      {"a\n", "0:a|"},
      {"a\r\nb", "0:a|3:b|"},
      {"a\rb\nc", "0:a|2:b|4:c|"},
      {"a\n\r\nb", "0:a|2:|4:b|"},
      {"a\r\rb", "0:a|2:|3:b|"},  // two lone CRs are two line ends
      {"a\n\rb", "0:a|2:|3:b|"},  // LF CR is not one line end
      {"\r\n", "0:|"},
  };
  for (const caso& c : casi) EXPECT_EQ(righe_in_chiaro(c.testo), c.righe) << c.testo;
}

TEST(RigheTesto, ALineByItsNumberAgreesWithTheSplitAndIsAbsentOutside) {
  const std::string_view testo = "uno\r\ndue\rtre\n";
  const auto righe = dividi_righe(testo);
  ASSERT_EQ(righe.size(), 3u);
  for (int n = 1; n <= 3; ++n) {
    const auto r = riga_numero(testo, n);
    ASSERT_TRUE(r) << n;
    EXPECT_EQ(r->testo, righe[n - 1].testo);
    EXPECT_EQ(r->inizio, righe[n - 1].inizio);
  }
  EXPECT_FALSE(riga_numero(testo, 0));
  EXPECT_FALSE(riga_numero(testo, 4));
  EXPECT_FALSE(riga_numero("", 1));
}

}  // namespace
}  // namespace compattatore
