// The columns of a row, read as its kind's table says: once each, in the
// table's order, into fields that hold every value of their width.

#include "reader/valori_riga.h"

#include <gtest/gtest.h>

#include "reader/lingua.h"

namespace compattatore {
namespace {

TEST(ValoriRiga, AColumnIsReadOnceWhenFirstAskedAndOnlyInTheTablesOrder) {
  // The clock row has three numeric columns, here 6, 37 and 45.
  const tipo_riga& orologio = *lingua_treno().tipo("orologio");
  lettore_campi campi("6, 37, 45\r\n");
  valori_riga v;
  v.inizia(orologio);
  EXPECT_EQ(v.lette(), 0u);
  // Asking for column 1 before column 0 throws guasto_programma, and the next check shows that
  // nothing was read from campi.
  EXPECT_THROW(v.numero(campi, 1), guasto_programma) << "minutes before hours";
  EXPECT_EQ(campi.campi_letti(), 0) << "a column asked out of order reads nothing";
  EXPECT_EQ(v.numero(campi, 0).valore(), 6);
  EXPECT_EQ(v.numero(campi, 0).valore(), 6);
  EXPECT_EQ(campi.campi_letti(), 1) << "asked again, a column is not read again";
  EXPECT_EQ(v.numero(campi, 1).valore(), 37);
  EXPECT_EQ(v.numero(campi, 2).valore(), 45);
  EXPECT_THROW(v.numero(campi, 3), guasto_programma) << "the clock has three columns";
  // A new row starts from its first column again.
  lettore_campi altri("7\r\n");
  // inizia starts over from column 0 for the new row, although the previous row stopped after
  // column 2.
  v.inizia(orologio);
  EXPECT_EQ(v.numero(altri, 0).valore(), 7);
}

TEST(ValoriRiga, ANumberGoesOnlyIntoAFieldThatHoldsItsWholeWidth) {
  const tipo_riga& stazione = *lingua_treno().tipo("stazione");
  lettore_campi campi("34250, 22, 300, 0\r\n");
  valori_riga v;
  v.inizia(stazione);
  const numero_colonna posizione = v.numero(campi, 0);  // 32 bits
  const numero_colonna tipo = v.numero(campi, 1);       // 8 bits
  EXPECT_EQ(posizione.come<std::int32_t>(), 34250);
  EXPECT_EQ(posizione.come<std::int64_t>(), 34250);
  // come<T> throws unless T holds every value of the column's width: int16_t is too narrow for 32
  // bits, and uint32_t lacks the negative half.
  EXPECT_THROW(posizione.come<std::int16_t>(), guasto_programma);
  EXPECT_THROW(posizione.come<std::uint32_t>(), guasto_programma);
  std::uint8_t categoria = 0;
  tipo.in(categoria);
  EXPECT_EQ(categoria, 22);
  EXPECT_EQ(tipo.come<std::int16_t>(), 22);
  // The 8-bit column fits uint8_t and int16_t but not int8_t, so its values run past 127.
  EXPECT_THROW(tipo.come<std::int8_t>(), guasto_programma);
}

TEST(ValoriRiga, TextsAndNumbersAreAskedForAsTheTableReadsThem) {
  const tipo_riga& cartello = *lingua_linea().tipo("cartello indicatore");
  lettore_campi campi("3000, VALLEMORA\r\n");
  valori_riga v;
  v.inizia(cartello);
  // The table decides each column's kind. A wrong-kind request throws without using up the column,
  // so column 0 is still read next.
  EXPECT_THROW(v.testo(campi, 0), guasto_programma) << "the position is a number";
  EXPECT_EQ(v.numero(campi, 0).valore(), 3000);
  EXPECT_EQ(v.testo(campi, 1), "VALLEMORA");
  EXPECT_THROW(v.numero(campi, 1), guasto_programma) << "the sign's text is no number";
}

TEST(ValoriRiga, NoColumnIsReadWithoutARowInHand) {
  lettore_campi campi("1\r\n");
  valori_riga v;
  // Without inizia there is no table, so even column 0 throws and nothing is taken from campi.
  EXPECT_THROW(v.numero(campi, 0), guasto_programma);
  EXPECT_EQ(campi.campi_letti(), 0);
}

}  // namespace
}  // namespace compattatore
