// Warnings of what authors get wrong without noticing, and the code page of
// the scripts.

#include "reader/avvisi.h"

#include <gtest/gtest.h>

#include "scripts/copioni.h"
#include "tests/lettura_copioni.h"

namespace compattatore {
namespace {

std::string elenco(const std::vector<avviso>& avvisi) {
  std::string t;
  for (const avviso& a : avvisi)
    t += a.file + ":" + std::to_string(a.riga) + ":" + std::to_string(a.colonna) + ": " +
         a.messaggio + "\n";
  return t;
}

const std::string stazione_buona =
    "stazione, 3000, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, 7,5,0, BORGO\r\n";

TEST(Avvisi, BuiltInScriptsHaveNone) {
  EXPECT_EQ(
      elenco(avvisi_copioni({"l.txt", righe_linea().testo()}, {"t.txt", righe_treno().testo()})),
      "");
}

TEST(Avvisi, EachMistakeNamed) {
  struct caso {
    const char* cosa;
    std::string linea, treno;
    std::string atteso;  // the one warning, as listed
  } casi[] = {
      {"a comma inside a station name", copione_linea(),
       copione_treno("stazione, 3000, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, 7,5,0, BORGO, NUOVO\r\n"),
       "t.txt:2:64: text left over after the last field of the row: \"NUOVO\" is read as further "
       "fields (a comma inside a name cuts it)\n"},
      {"a comma inside a sign text", copione_linea("  cartello indicatore, 510, PASSO, ALTO\r\n"),
       copione_treno(stazione_buona),
       "l.txt:4:36: text left over after the last field of the row: \"ALTO\" is read as further "
       "fields (a comma inside a name cuts it)\n"},
      {"a number too many", copione_linea("pendenza, 1150, 3, 4\r\n"),
       copione_treno(stazione_buona),
       "l.txt:4:20: text left over after the last field of the row: \"4\" is read as further "
       "fields\n"},
      {"no [generale] in the train script", copione_linea(), stazione_buona,
       "t.txt:0:0: the train script has no \"[generale]\" field: none of its rows is read\n"},
      {"the line script given as the train script", copione_linea(), copione_linea(),
       "t.txt:0:0: the train script has no station row (is it the line script?)\n"},
  };
  for (const caso& c : casi)
    EXPECT_EQ(elenco(avvisi_copioni({"l.txt", c.linea}, {"t.txt", c.treno})), c.atteso) << c.cosa;
}

TEST(Avvisi, RowsThatEndWellAreNotWarned) {
  const std::string treno = copione_treno(
      "orologio, 6 37 45\r\n"
      "velocita, 0, 80,\r\n"
      "- stazione, 1, 2, 3, commented out, with commas\r\n" +
      stazione_buona);
  const std::string linea =
      copione_linea("indicatori_vmax,  500,  75,  80,  80,  0,  ,  ,  ,  0\r\n");
  EXPECT_EQ(elenco(avvisi_copioni({"l.txt", linea}, {"t.txt", treno})), "");
}

}  // namespace
}  // namespace compattatore
