// A word sought meets a word of the descriptions whole, in any case, and
// past an ending of plural or inflection.

#include "app/servizi/confronto_parole.h"

#include <gtest/gtest.h>

#include <string>

namespace compattatore {
namespace {

TEST(ConfrontoParole, WordsMeetWholeInAnyCaseAndPastTheirEndings) {
  // Each case pairs a sought word with a written one and the expected answer. The false cases show
  // that a word inside another ("rain" in "train"), a cut start ("tim", "f_t") or a shorter
  // written word ("as" against "a") does not meet.
  struct {
    const char* chiesta;
    const char* scritta;
    bool risponde;
  } casi[] = {
      {"time", "time", true},     {"TIME", "Time", true},    {"times", "time", true},
      {"time", "times", true},    {"stop", "stops", true},   {"stations", "station", true},
      {"entries", "entry", true}, {"placed", "place", true}, {"curv", "curves", true},
      {"row", "rows", true},      {"rain", "train", false},  {"tim", "time", false},
      {"1000", "1000000", false}, {"sign", "sign", true},    {"stop", "top", false},
      {"f_ta", "f_ta", true},     {"f_t", "f_ta", false},    {"as", "a", false},
  };
  for (const auto& c : casi)
    EXPECT_EQ(risponde(c.chiesta, c.scritta), c.risponde) << c.chiesta << " / " << c.scritta;
  // Apostrophes, commas and blanks split the text while an underscore stays inside a word. Each
  // start is the word's byte offset, so the "s" after the apostrophe starts at 12 and "m" at 23.
  const std::vector<parola_testo> parole = parole_di("the station's f_ta, 50 m");
  std::vector<std::string> viste;
  for (const parola_testo& p : parole)
    viste.push_back(std::string(p.parola) + "@" + std::to_string(p.inizio));
  EXPECT_EQ(viste,
            (std::vector<std::string>{"the@0", "station@4", "s@12", "f_ta@14", "50@20", "m@23"}));
}

}  // namespace
}  // namespace compattatore
