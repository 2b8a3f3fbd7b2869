// decompile writes each row from the language table: the kind's keyword,
// then its columns in the table's order, whatever order it has the values in.

#include "decompile/righe_copione.h"

#include <gtest/gtest.h>

#include "reader/gestori_righe.h"
#include "reader/lingua.h"
#include "store/guasto_programma.h"

namespace compattatore {
namespace {

TEST(RigheCopione, ARowTakesItsKeywordAndColumnOrderFromTheTable) {
  const riga_copione r =
      riga_di(tipo_di(riga_rallentamento),
              {{"d_v", 6}, {"f_ta", 5}, {"f_tt", 4}, {"l", 3}, {"v", 2}, {"x", 1}});
  EXPECT_EQ(r.parola, "rallentamento");
  EXPECT_EQ(r.campi, (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
  EXPECT_FALSE(r.ultimo_testo);

  const riga_copione cartello =
      riga_di(tipo_di(riga_cartello), valori_colonne{{"position", 3000}}.con("text", "VALLEMORA"));
  EXPECT_EQ(cartello.parola, "cartello indicatore");
  EXPECT_EQ(cartello.campi, (std::vector<std::string>{"3000", "VALLEMORA"}));
  EXPECT_TRUE(cartello.ultimo_testo) << "a text runs to the end of its line";
}

TEST(RigheCopione, EveryColumnOfTheTableAndNoOtherMustBeGiven) {
  EXPECT_THROW(riga_di(tipo_di(riga_abbattimento), {{"position", 1000}}), guasto_programma);
  EXPECT_THROW(
      riga_di(tipo_di(riga_abbattimento), {{"position", 1000}, {"speed", 60}, {"length", 5}}),
      guasto_programma);
  EXPECT_THROW(tipo_di(nullptr), guasto_programma) << "no kind is read by no handler";
}

// The keywords that carry a choice are written as the reader reads that
// choice back.
TEST(RigheCopione, KeywordsThatCarryAChoiceAreTheReadersOwn) {
  const tipo_riga& curva = tipo_di(riga_curva);
  EXPECT_EQ(parola_curva(true, 4), "curvas4");
  EXPECT_EQ(parola_curva(false, 6), "curvad6");
  EXPECT_TRUE(curva.corrisponde(parola_curva(false, 1)));
  EXPECT_THROW(parola_curva(false, 7), guasto_programma);
  EXPECT_EQ(parola_ripetizione(4), tipo_di(riga_ripetizione_segnali).parola);
  EXPECT_EQ(parola_ripetizione(9), "ripetizione segnali 9 codici");
  EXPECT_TRUE(tipo_di(riga_ripetizione_segnali).corrisponde(parola_ripetizione(9)));
  EXPECT_THROW(parola_ripetizione(5), guasto_programma);
}

}  // namespace
}  // namespace compattatore
