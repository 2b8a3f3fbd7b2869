// Many edits of one change message, applied in one pass over pieces of the
// text, give the text that applying each in turn gives, wherever they fall:
// across the cuts between pieces, joining or splitting a CR LF there,
// outside the text, with their range backwards.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "app/lsp/modifiche.h"

namespace compattatore::lsp {
namespace {

// Texts of line ends of every kind and letters of one to four bytes.
std::string a_caso(std::mt19937& caso, int quanti) {
  static const char* const parti[] = {
      "a", "b,", " ", "\r", "\n", "\r\n", "\xc3\x80", "\xe2\x82\xac", "\xf0\x9d\x84\x9e"};
  std::uniform_int_distribution<int> quale(0, std::size(parti) - 1);
  std::string testo;
  for (int n = 0; n < quanti; ++n) testo += parti[quale(caso)];
  return testo;
}

posizione posto_a_caso(std::mt19937& caso, int righe) {
  return {std::uniform_int_distribution<int>(-1, righe + 1)(caso),
          std::uniform_int_distribution<int>(-1, 12)(caso)};
}

TEST(ModificheLsp, ManyEditsInOnePassGiveWhatEachInTurnGives) {
  std::mt19937 caso(20240611);
  for (int prova = 0; prova < 300; ++prova) {
    const std::string iniziale = a_caso(caso, 60);
    std::vector<modifica> modifiche;
    const int quante = std::uniform_int_distribution<int>(2, 40)(caso);
    for (int n = 0; n < quante; ++n) {
      if (n == quante / 2 && prova % 25 == 0) {
        modifiche.push_back({std::nullopt, a_caso(caso, 30)});
        continue;
      }
      const int lunghezza = std::uniform_int_distribution<int>(0, 4)(caso);
      modifiche.push_back(
          {intervallo{posto_a_caso(caso, 30), posto_a_caso(caso, 30)}, a_caso(caso, lunghezza)});
    }
    std::string atteso = iniziale;
    for (const modifica& m : modifiche) applica(atteso, m);
    for (std::size_t misura : {1u, 3u, 8u, 4096u}) {
      std::string testo = iniziale;
      applica_tutte(testo, modifiche, misura);
      ASSERT_EQ(testo, atteso) << "trial " << prova << ", pieces of " << misura;
    }
  }
}

TEST(ModificheLsp, ACrAndAnLfThatMeetAcrossACutMakeOneLineEnd) {
  // "x\r" | "y\n" | "z": the y removed, the CR and the LF make one line end,
  // so line 1 is "z" and the next edit lands there.
  std::string testo = "x\ry\nz";
  applica_tutte(testo, {{intervallo{{1, 0}, {1, 1}}, ""}, {intervallo{{1, 0}, {1, 0}}, ">"}}, 1);
  EXPECT_EQ(testo, "x\r\n>z");
}

}  // namespace
}  // namespace compattatore::lsp
