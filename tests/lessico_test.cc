// The lexer every reader of a script shares: where a field begins and ends
// and what ended it, text fields against number fields, the line ends, the
// dash fields, and the one way a whole number is written.

#include "reader/lessico.h"

#include <gtest/gtest.h>

#include <string>

#include "reader/parole_chiave.h"

namespace compattatore {
namespace {

// The fields of `testo` cut in turn as `tipi` says ('t' text, 'n' number),
// each as "[text]start" with "," when a comma ended it and "/" when it took
// its line end.
std::string cuci(std::string_view testo, std::string_view tipi) {
  std::string esito;
  std::size_t at = 0;
  for (char tipo : tipi) {
    const campo_lessicale c = leggi_campo(testo, at, tipo == 'n');
    if (!esito.empty()) esito += ' ';
    esito += "[" + std::string(c.in(testo)) + "]" + std::to_string(c.inizio);
    if (c.virgola) esito += ",";
    if (c.fine_riga) esito += "/";
    at = c.dopo;
  }
  return esito;
}

TEST(Lessico, CutsFieldsWhereTheReaderDoes) {
  struct caso {
    const char* testo;
    const char* tipi;
    const char* campi;
  } casi[] = {
      {"a,b", "tt", "[a]0, [b]2"},
      {"  a \t, b  ", "tt", "[a]2, [b]7"},
      {"\tcurva\t,\t5", "tn", "[curva]1, [5]9"},
      // A text field keeps its inner blanks; a number ends at the first one,
      // and what follows on the line begins the next field.
      {"12 34,x", "tt", "[12 34]0, [x]6"},
      {"12 34,x", "nnt", "[12]0 [34]3, [x]6"},
      {"7  x", "nt", "[7]0 [x]3"},
      {"7\t \r\nx", "nt", "[7]0/ [x]5"},
      // Each line end, and a comma that ends a line leaves one empty field on it.
      {"a\nb", "tt", "[a]0/ [b]2"},
      {"a\rb", "tt", "[a]0/ [b]2"},
      {"a\r\nb", "tt", "[a]0/ [b]3"},
      {"5\r\n6", "nn", "[5]0/ [6]3"},
      {"a,\r\nb", "ttt", "[a]0, []2/ [b]4"},
      {"a,  \n\rb", "tttt", "[a]0, []4/ []5/ [b]6"},
      {"   \nx", "tt", "[]3/ [x]4"},
      // At the end of the text a field is empty and nothing ends it.
      {"a", "tt", "[a]0 []1"},
      {"a,", "tt", "[a]0, []2"},
      // A dash field is cut as any other: only its keyword test sets it apart.
      {"- commento, stazione", "tt", "[- commento]0, [stazione]12"},
      {"-5,+6", "nn", "[-5]0, [+6]3"},
  };
  for (const caso& c : casi) EXPECT_EQ(cuci(c.testo, c.tipi), c.campi) << c.testo;
}

TEST(Lessico, DashFieldsAreCommentsAndHeadersEndSections) {
  const std::string_view testo = "-- nota [pendenze], [pendenze]";
  const campo_lessicale nota = leggi_campo(testo, 0, false);
  const campo_lessicale intestazione = leggi_campo(testo, nota.dopo, false);
  EXPECT_TRUE(campo_disattivato(nota.in(testo)));
  EXPECT_FALSE(chiude_sezione(nota.in(testo)));
  EXPECT_FALSE(campo_disattivato(intestazione.in(testo)));
  EXPECT_TRUE(chiude_sezione(intestazione.in(testo)));
}

TEST(Lessico, FieldEndLeavesOutTheBlanksBeforeItsComma) {
  struct caso {
    const char* riga;
    std::size_t inizio, fine;
  } casi[] = {
      {"abc  ,d", 0, 3}, {"  ,", 0, 0}, {"a b\t", 0, 3}, {"x, y z ", 3, 6}, {"ab\r\n", 0, 2}};
  for (const caso& c : casi) EXPECT_EQ(fine_testo(c.riga, c.inizio), c.fine) << c.riga;
}

TEST(Lessico, BlanksAreSpaceAndTabOnly) {
  EXPECT_TRUE(spazio(' '));
  EXPECT_TRUE(spazio('\t'));
  for (char c : {'\r', '\n', '\v', '\f', ',', '\0', 'a'}) EXPECT_FALSE(spazio(c)) << int(c);
}

TEST(Lessico, OneSyntaxOfWholeNumbers) {
  for (const char* buono : {"0", "12", "+7", "-7", "007", "-0"})
    EXPECT_TRUE(numero_intero(buono)) << buono;
  for (const char* cattivo : {"", "+", "-", "1a", "1 2", "+-5", "--5", " 5", "5 ", "1.5", "0x1"})
    EXPECT_FALSE(numero_intero(cattivo)) << cattivo;
  EXPECT_TRUE(solo_cifre("0123"));
  for (const char* cattivo : {"", "+1", "-1", "1 "}) EXPECT_FALSE(solo_cifre(cattivo)) << cattivo;
}

TEST(Lessico, ValueOfAWholeNumber) {
  struct caso {
    const char* testo;
    std::optional<std::int64_t> valore;
  } casi[] = {
      {"+5", 5},
      {"-12", -12},
      {"0", 0},
      {"9223372036854775807", INT64_MAX},
      {"-9223372036854775808", INT64_MIN},
      {"9223372036854775808", std::nullopt},
      {"-9223372036854775809", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"+-5", std::nullopt},
      {"5x", std::nullopt},
      {"", std::nullopt},
  };
  for (const caso& c : casi) EXPECT_EQ(valore_intero(c.testo), c.valore) << c.testo;
}

}  // namespace
}  // namespace compattatore
