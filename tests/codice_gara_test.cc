// The scenario codes and the stamp that puts them, with their markers, into
// the item table and route cell 1.

#include "compact/codice_gara.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace compattatore {
namespace {

// A store as the reader leaves it: names copied into the header rows and a
// few route cells.
scenario con_nomi(const std::string& treno, const std::string& linea) {
  scenario s;
  s.voci[voce_treno].testo = treno;
  s.voci[voce_linea].testo = linea;
  // With fine_percorso 4 and five cells, the route holds cells 0 to 4, so cell 1, which the stamp
  // writes, lies inside it.
  s.fine_percorso = 4;
  s.percorso.assign(5, cella{});
  return s;
}

// Both codes for one pair of names, each taken from a fresh store made by con_nomi.
struct codici {
  std::int32_t st;
  std::int16_t og;
};

codici calcola(const std::string& treno, const std::string& linea) {
  scenario s = con_nomi(treno, linea);
  codici c;
  c.st = codice_gara_st(s);
  c.og = codice_gara_og(s);
  return c;
}

TEST(CodiceGara, WorkedExamples) {
  struct caso {
    const char* treno;
    const char* linea;
    const char* primi_25;
    std::int16_t og;
    std::int32_t st;
  } casi[] = {
      {"1", "A", "1aaabbccddeeffgghhiillmmn", 2508, 33907},
      {"46183", "Castoria_Belvento", "46183castoria_belventoaab", 2366, 33290},
      // Empty names: the filler alone.
      {"", "", "aabbccddeeffgghhiillmmnno", 2583, 34355},
      // Names of 25 characters or more never reach the filler.
      {"abcdefghijklmnopqrstuvwxyz", "", "abcdefghijklmnopqrstuvwxy", 2725, 36725},
  };
  // Each case computes the st code, then reads the first 25 characters that call left in riga,
  // then computes the og code on the same store.
  for (const caso& c : casi) {
    scenario s = con_nomi(c.treno, c.linea);
    EXPECT_EQ(codice_gara_st(s), c.st) << c.treno << "/" << c.linea;
    EXPECT_EQ(s.riga.substr(0, 25), c.primi_25);
    EXPECT_EQ(codice_gara_og(s), c.og) << c.treno << "/" << c.linea;
  }
}

TEST(CodiceGara, CodeTextIsLeftInRiga) {
  scenario s = con_nomi("46183", "Castoria_Belvento");
  codice_gara_og(s);
  EXPECT_EQ(s.riga, "46183castoria_belventoaabbccddeeffgghhiillmmnnoo");
}

TEST(CodiceGara, CaseDoesNotChangeTheCodes) {
  const codici basso = calcola("46183", "castoria_belvento");
  for (const char* linea : {"Castoria_Belvento", "CASTORIA_BELVENTO", "cAsToRiA_bElVeNtO"}) {
    const codici c = calcola("46183", linea);
    EXPECT_EQ(c.st, basso.st) << linea;
    EXPECT_EQ(c.og, basso.og) << linea;
  }
}

TEST(CodiceGara, WindowsLettersLowerAndCountAsUnsignedBytes) {
  struct caso {
    unsigned char maiuscola;
    unsigned char minuscola;
  } casi[] = {
      {0xC9, 0xE9},
      {0xC0, 0xE0},
      {0xDE, 0xFE},
      {0x8A, 0x9A},
      {0x8C, 0x9C},
      {0x8E, 0x9E},
      {0x9F, 0xFF},
      // The multiplication sign and the sharp s have no case.
      {0xD7, 0xD7},
      {0xDF, 0xDF},
      {0xE9, 0xE9},
  };
  for (const caso& c : casi) {
    scenario s = con_nomi(std::string(1, static_cast<char>(c.maiuscola)), "");
    const std::int32_t st = codice_gara_st(s);
    ASSERT_FALSE(s.riga.empty());
    // The single upper-case byte must come back lowered in riga, read as an unsigned byte.
    EXPECT_EQ(static_cast<unsigned char>(s.riga[0]), c.minuscola) << int{c.maiuscola};
    // The same text with an "a" in first place: the codes differ by exactly
    // the byte value minus 97, at weight 1.
    const codici a = calcola("a", "");
    // For example, 0xC9 lowers to 0xE9 = 233, so its st code exceeds that of "a" by 233 - 97 =
    // 136. The og code differs by the same amount.
    EXPECT_EQ(st - a.st, c.minuscola - 97) << int{c.maiuscola};
    EXPECT_EQ(codice_gara_og(s) - a.og, c.minuscola - 97) << int{c.maiuscola};
  }
}

TEST(CodiceGara, StampPutsMarkersAndCodes) {
  scenario s = con_nomi("1", "A");
  s.cella_in(1).valore3 = 77;
  // valore3 of cell 1 is set beforehand so the test shows the stamp writes valore1 and valore2 of
  // that cell but leaves valore3 at 77.
  ASSERT_EQ(timbra_codice_gara(s), std::nullopt);
  EXPECT_EQ(s.voci[voce_linea].intero1, 610);
  EXPECT_EQ(s.voci[voce_linea].valore_d, 33907);
  EXPECT_EQ(s.cella_in(1).valore1, 5121);
  EXPECT_EQ(s.cella_in(1).valore2, 2508);
  EXPECT_EQ(s.cella_in(1).valore3, 77);
  EXPECT_EQ(s.riga.substr(0, 25), "1aaabbccddeeffgghhiillmmn");
}

// The "both markers and a code" case expects marcatore_occupato, so a taken marker is reported
// ahead of a taken code.
TEST(CodiceGara, TakenSlotsRefuseTheStampAndChangeNothing) {
  struct caso {
    const char* nome;
    std::int16_t intero1;
    std::int16_t valore1;
    std::int32_t valore_d;
    std::int16_t valore2;
    errore_fatale atteso;
  } casi[] = {
      {"item marker taken", 1, 0, 0, 0, errore_fatale::marcatore_occupato},
      {"cell marker taken", 0, 180, 0, 0, errore_fatale::marcatore_occupato},
      {"both markers and a code", 5, 5, 0, 5, errore_fatale::marcatore_occupato},
      {"cell code taken", 0, 0, 0, -3, errore_fatale::codice_occupato},
      {"item code taken", 0, 0, 12, 0, errore_fatale::codice_occupato},
  };
  for (const caso& c : casi) {
    scenario s = con_nomi("1", "A");
    // riga is pre-set so the test can see that a refused stamp leaves its code text out of it.
    s.riga = "earlier field";
    s.voci[voce_linea].intero1 = c.intero1;
    s.voci[voce_linea].valore_d = c.valore_d;
    s.cella_in(1).valore1 = c.valore1;
    s.cella_in(1).valore2 = c.valore2;
    EXPECT_EQ(timbra_codice_gara(s), c.atteso) << c.nome;
    EXPECT_EQ(s.voci[voce_linea].intero1, c.intero1) << c.nome;
    EXPECT_EQ(s.voci[voce_linea].valore_d, c.valore_d) << c.nome;
    EXPECT_EQ(s.cella_in(1).valore1, c.valore1) << c.nome;
    EXPECT_EQ(s.cella_in(1).valore2, c.valore2) << c.nome;
    EXPECT_EQ(s.riga, "earlier field") << c.nome;
  }
}

}  // namespace
}  // namespace compattatore
