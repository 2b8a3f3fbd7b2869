// A description cut to a line keeps the word sought in view.

#include "app/servizi/riga_tagliata.h"

#include <gtest/gtest.h>

#include <string>

namespace compattatore {
namespace {

TEST(RigaTagliata, ALineIsCutAroundTheWordSought) {
  const std::string testo = "the quick brown fox jumps over the lazy dog and runs far away";
  EXPECT_EQ(riga_tagliata(testo, testo.size()), testo);
  // Cut between words, the word sought in view with a few words before it.
  EXPECT_EQ(riga_tagliata(testo, 30), "the quick brown fox jumps...");
  EXPECT_EQ(riga_tagliata(testo, 30, testo.find("lazy")), "...the lazy dog and runs...");
  EXPECT_EQ(riga_tagliata(testo, 30, testo.find("away")), "...lazy dog and runs far away");
  for (std::size_t larghezza = 7; larghezza < testo.size(); ++larghezza)
    for (const char* parola : {"the", "fox", "over", "dog", "away"}) {
      const std::string riga = riga_tagliata(testo, larghezza, testo.find(parola));
      EXPECT_LE(riga.size(), larghezza) << riga;
      if (larghezza >= 20) {
        EXPECT_NE(riga.find(parola), std::string::npos) << larghezza << riga;
      }
    }
  // A letter of two bytes is never split by the cut.
  const std::string accenti = "citt\xc3\xa0 citt\xc3\xa0 citt\xc3\xa0 citt\xc3\xa0";
  const std::string tagliata = riga_tagliata(accenti, 8);
  EXPECT_EQ(tagliata, "citt...") << tagliata;
}

}  // namespace
}  // namespace compattatore
