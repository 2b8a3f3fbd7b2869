// Warnings of what authors get wrong without noticing, and the code page of
// the scripts.

#include "reader/avvisi.h"

#include <gtest/gtest.h>

#include "scripts/copioni.h"
#include "tests/lettura_copioni.h"

namespace compattatore {
namespace {

// Lists each warning as file:line:column: message plus a newline, so a whole list compares as one
// string and no warnings give an empty one. Unlike the listing in the misspelt-word test, it
// leaves out any suggested replacement.
std::string elenco(const std::vector<segnalazione>& avvisi) {
  std::string t;
  for (const segnalazione& a : avvisi)
    t += a.file + ":" + std::to_string(a.riga) + ":" + std::to_string(a.colonna) + ": " +
         a.messaggio + "\n";
  return t;
}

// A station row with nothing to warn about. It serves as the train script's row wherever the
// mistake under test lies elsewhere; its time fields 7,5,0 lie inside the day.
const std::string stazione_buona =
    "stazione, 3000, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, 7,5,0, BORGO\r\n";

// The built-in scripts, each joined by its line table with CR LF, are the baseline: any warning on
// them fails this test.
TEST(Avvisi, BuiltInScriptsHaveNone) {
  EXPECT_EQ(
      elenco(avvisi_copioni({"l.txt", righe_linea().testo()}, {"t.txt", righe_treno().testo()})),
      "");
}

// Each case yields exactly one warning. Columns are 1-based and point at the first character of
// the field after its leading space. In the first case, "stazione," fills columns 1 to 9 and the
// fields through " BORGO," end at 62, so the space falls at 63 and "NUOVO" starts at 64. A train
// script without "[generale]", or with it only as its last field, gets the same message at line
// and column 0.
TEST(Avvisi, EachMistakeNamed) {
  struct caso {
    const char* cosa;
    std::string linea, treno;
    std::string atteso;  // the one warning, as listed
  } casi[] = {
      {"a comma inside a station name", copione_linea(),
       copione_treno_percorribile("stazione, 3000, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, 7,5,0, BORGO, NUOVO\r\n"),
       "t.txt:2:64: text left over after the last field of the row: \"NUOVO\" is read as further "
       "fields (a comma inside a name cuts it)\n"},
      {"a comma inside a sign text", copione_linea("  cartello indicatore, 510, PASSO, ALTO\r\n"),
       copione_treno_percorribile(stazione_buona),
       "l.txt:4:36: text left over after the last field of the row: \"ALTO\" is read as further "
       "fields (a comma inside a name cuts it)\n"},
      {"a number too many", copione_linea("pendenza, 1150, 3, 4\r\n"),
       copione_treno_percorribile(stazione_buona),
       "l.txt:4:20: text left over after the last field of the row: \"4\" is read as further "
       "fields\n"},
      {"no [generale] in the train script", copione_linea(), stazione_buona,
       "t.txt:0:0: the train script has no \"[generale]\" field: none of its rows is read\n"},
      {"[generale] as the train script's last field, which opens no row", copione_linea(),
       stazione_buona + "[generale]",
       "t.txt:0:0: the train script has no \"[generale]\" field: none of its rows is read\n"},
      {"the line script given as the train script", copione_linea(), copione_linea(),
       "t.txt:0:0: the train script has no station row (is it the line script?)\n"},
  };
  // Each listing goes through elenco, so a case passes only when the file, line and column match
  // as well as the message.
  for (const caso& c : casi)
    EXPECT_EQ(elenco(avvisi_copioni({"l.txt", c.linea}, {"t.txt", c.treno})), c.atteso) << c.cosa;
}

// Misspelt keywords and sections: each told at its field, with the word
// meant where one is near.
TEST(Avvisi, MisspeltWordsGetTheNearestKnownOne) {
  struct caso {
    std::string linea, treno;
    std::string atteso;
  } casi[] = {
      {copione_linea(),
       copione_treno_percorribile("stazion, 3000, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, 7,5,0, B\r\n"),
       "t.txt:0:0: the train script has no station row (is it the line script?)\n"
       "t.txt:2:1: \"stazion\" matches no row kind of the train script: the reader passes the row "
       "over (did you mean \"stazione\"?) [stazione]\n"},
      {copione_linea(), copione_treno_percorribile("  segnal, 5000, 2, 4,1,0,0,0,0,0,0,0\r\n" + stazione_buona),
       "t.txt:2:3: \"segnal\" matches no row kind of the train script: the reader passes the row "
       "over (did you mean \"segnale\"?) [segnale]\n"},
      {copione_linea(), copione_treno_percorribile("numero vettura, 5\r\n" + stazione_buona),
       "t.txt:2:1: \"numero vettura\" matches no row kind of the train script: the reader passes "
       "the row over (did you mean \"numero vetture\"?) [numero vetture]\n"},
      {copione_linea(), copione_treno_percorribile("massa, 130\r\n" + stazione_buona),
       "t.txt:2:1: \"massa\" matches no row kind of the train script: the reader passes the row "
       "over (did you mean \"percentuale massa frenata\"?) [percentuale massa frenata]\n"},
      {copione_linea("pendnza, 0, 0\r\n"), copione_treno_percorribile(stazione_buona),
       "l.txt:4:1: \"pendnza\" matches no row kind of the line script: the reader passes the row "
       "over (did you mean \"pendenza\"?) [pendenza]\n"},
      {copione_linea("mountain, 1000, 1500, 2\r\n"), copione_treno_percorribile(stazione_buona),
       "l.txt:4:1: \"mountain\" matches no row kind of the line script: the reader passes the "
       "row over\n"},
      {copione_linea(), copione_treno_percorribile("[stazoni]\r\n" + stazione_buona),
       "t.txt:2:1: \"[stazoni]\" is not a section of the train script; the reader passes it "
       "over (did you mean \"[stazioni]\"?) [[stazioni]]\n"},
      {"[genrale]\r\nlunghezza percorso, 92000\r\n[fine]\r\n", copione_treno_percorribile(stazione_buona),
       "l.txt:1:1: \"[genrale]\" is not \"[generale]\": the reader looks for \"[generale]\" "
       "before any row (did you mean \"[generale]\"?) [[generale]]\n"
       "l.txt:2:1: this track length row comes before \"[generale]\": the reader passes it "
       "over\n"},
      {copione_linea(), copione_treno_percorribile("lunghezza percorso, 92000\r\n" + stazione_buona),
       "t.txt:2:1: a track length row belongs in the line script; the train script passes it "
       "over\n"},
  };
  for (const caso& c : casi) {
    std::string trovati;
    // Unlike elenco, this listing adds the suggested replacement in brackets, so the word offered
    // is checked as well as the message.
    for (const segnalazione& a : avvisi_copioni({"l.txt", c.linea}, {"t.txt", c.treno}))
      trovati += a.file + ":" + std::to_string(a.riga) + ":" + std::to_string(a.colonna) + ": " +
                 a.messaggio + (a.sostituzione.empty() ? "" : " [" + a.sostituzione + "]") + "\n";
    EXPECT_EQ(trovati, c.atteso);
  }
}

// Rows the reader takes otherwise than they look, each told at the field at
// fault.
TEST(Avvisi, RowsReadOtherwiseThanTheyLook) {
  // The expected numbers follow from the rows. 1800 plus 100 is 1900, whose low byte is 108, read
  // back as a gradient of 8. -5 keeps its low 8 bits as 251. 25:73:99 is 25 x 3600 + 73 x 60 + 99
  // = 94479 s, which splits back into 26 h, 14 min and 39 s. The first curve reaches 14000 + 500 =
  // 14500 m, so a curve ending at 14300 draws nothing, and one starting at 14400 loses 100 m. The
  // short indicatori_vmax row holds 8 values after its keyword, so its ninth column comes from the
  // next line.
  struct caso {
    const char* cosa;
    std::string linea, treno;
    std::string atteso;
  } casi[] = {
      {"a side letter that is neither s nor d", copione_linea("curvaa4, 550, 100\r\n"),
       copione_treno_percorribile(stazione_buona),
       "l.txt:4:1: the curve's side letter \"a\" is neither \"s\" nor \"d\": it is read as a "
       "right-hand curve\n"},
      {"no side letter", copione_linea("curva3, 550, 100\r\n"), copione_treno_percorribile(stazione_buona),
       "l.txt:4:1: the curve has no side letter, \"s\" or \"d\", after \"curva\": it is read as a "
       "right-hand curve\n"},
      {"a row short by one column",
       copione_linea("indicatori_vmax,  500,  75,  80,  80,  0,  ,  ,\r\n"
                     "indicatori_vmax,  900,  75,  80,  80,  0,  ,  ,  ,  0\r\n"),
       copione_treno_percorribile(stazione_buona),
       "l.txt:4:1: the row ends after 8 of its 9 columns: the reader takes \"strisced\" from the "
       "next line\n"},
      {"a tab in place of a comma", copione_linea(),
       copione_treno_percorribile("stazione\t3000\t12\r\n" + stazione_buona),
       "t.txt:2:1: the keyword field holds a tab: fields are separated by commas, so "
       "\"stazione\" and what follows it on the line are one field, and the row's columns are "
       "taken from the next line\n"},
      {"a gradient the cell cannot hold", copione_linea("pendenza, 1000, 1800\r\n"),
       copione_treno_percorribile(stazione_buona),
       "l.txt:4:17: gradient 1800 per mille is stored as 108 (a gradient of 8): each cell keeps "
       "the gradient plus 100 in one byte, so only -100 to 155 are held as written\n"},
      {"a negative adhesion", copione_linea(),
       copione_treno_percorribile("aderenza, 0, -5\r\n" + stazione_buona),
       "t.txt:2:14: adhesion -5 % is stored as 251: the store keeps its low 8 bits, so only 0 to "
       "255 are held as written\n"},
      {"a time outside the day", copione_linea(),
       copione_treno_percorribile("stazione, 3000, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, 25,73,99, BORGO\r\n"),
       "t.txt:2:50: the time 25:73:99 lies outside 0:00:00 to 23:59:59: it is kept as 94479 s, "
       "which reads as 26:14:39\n"},
      {"a signal digit that no longer reads back", copione_linea(),
       copione_treno_percorribile("segnale, 5000, 2, 12,1,0,0,0,0,0,0,0\r\n" + stazione_buona),
       "t.txt:2:19: s1 12 lies outside 0 to 9: first left digit; the cell keeps 10 x s1 + d1\n"},
      {"speed limits out of order", copione_linea(),
       copione_treno_percorribile("velocita, 1600, 80\r\nvelocita, 1000, 85\r\n" + stazione_buona),
       "t.txt:3:11: this speed limit row at 1000 m does not come after the previous one (line 2, "
       "1600 m): each row closes the stretch the previous one opened, so the value of line 2 "
       "(80 km/h) reaches one cell only, and this row's value follows from the next cell on\n"},
      {"stations out of order", copione_linea(),
       copione_treno_percorribile(stazione_buona +
                     "stazione, 1000, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, 7,5,0, B\r\n"),
       "t.txt:3:11: this station row at 1000 m does not come after the previous one (line 2, "
       "3000 m): stations must come in the order of the run\n"},
      {"a curve behind what is drawn",
       copione_linea("curvas4, 14000, 500\r\ncurvad2, 14200, 100\r\n"),
       copione_treno_percorribile(stazione_buona),
       "l.txt:5:10: this curve draws nothing: the track plan already reaches 14500 m\n"},
      {"a curve cut at its start", copione_linea("curvas4, 14000, 500\r\ncurvad2, 14400, 300\r\n"),
       copione_treno_percorribile(stazione_buona),
       "l.txt:5:10: this curve begins at 14400 m, behind the end of the track plan drawn so far "
       "at 14500 m: its first 100 m are cut\n"},
      {"one field, two row kinds", copione_linea(),
       copione_treno_percorribile("segnale stazione, 5000, 2, 4,1,0,0,0,0,0,0,0, 6000, 12, 300, 0,0,0, "
                     "1,1,0,4,1,1, 60, 7,5,0, B\r\n"),
       "t.txt:2:1: the keyword field holds the keywords of 2 row kinds (\"segnale\" and "
       "\"stazione\"): the reader reads a row of each, one after the other\n"},
      {"a feature row in the general section",
       "[generale]\r\nlunghezza percorso, 92000\r\npendenza, 0, 0\r\n[curve]\r\n[fine]\r\n",
       copione_treno_percorribile(stazione_buona),
       "l.txt:3:1: a gradient row in the general section is passed over: the feature rows come "
       "after the first section header\n"},
      {"a general row among the feature rows", copione_linea("sfondo uno, 3\r\n"),
       copione_treno_percorribile(stazione_buona),
       "l.txt:4:1: a scenery setting one row after the first section header is passed over: the "
       "general rows come before it\n"},
  };
  // Each case prints its name on failure, since several of the expected messages share one form.
  for (const caso& c : casi)
    EXPECT_EQ(elenco(avvisi_copioni({"l.txt", c.linea}, {"t.txt", c.treno})), c.atteso) << c.cosa;
}

// Builds stazione_buona with its three time fields replaced; the time warning points at column 50,
// where the hours begin.
std::string stazione_alle(const char* ore, const char* minuti, const char* secondi) {
  return std::string("stazione, 3000, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, ") + ore + "," + minuti +
         "," + secondi + ", BORGO\r\n";
}

// The edges of two warnings: a station time is warned from 24:00:00 on, past
// the hour too, and two speed limits are warned when they fall in one 50 m
// cell (rounded as the cells are, halves to the even one), not one cell apart.
TEST(Avvisi, EdgesOfTheDayAndOfACell) {
  // Cells follow from position / 50, rounded half to even. 1000 and 1010 both give cell 20, and
  // 1025 gives 20.5, rounded to 20, so both are warned. 1026 gives 20.52, which is cell 21, and
  // 1050 gives 21, so neither is warned. Equal positions get the out-of-order message instead of
  // the same-cell one. 24:00:00 is kept as 86400 s and 24:30:00 as 88200 s.
  struct caso {
    const char* cosa;
    std::string treno;
    std::string atteso;
  } casi[] = {
      {"the last second of the day", copione_treno_percorribile(stazione_alle("23", "59", "59")), ""},
      {"midnight at the start of the day", copione_treno_percorribile(stazione_alle("0", "0", "0")), ""},
      {"midnight at the end of the day", copione_treno_percorribile(stazione_alle("24", "0", "0")),
       "t.txt:2:50: the time 24:00:00 lies outside 0:00:00 to 23:59:59: it is kept as 86400 s, "
       "which reads as 24:00:00\n"},
      {"half an hour into the next day", copione_treno_percorribile(stazione_alle("24", "30", "0")),
       "t.txt:2:50: the time 24:30:00 lies outside 0:00:00 to 23:59:59: it is kept as 88200 s, "
       "which reads as 24:30:00\n"},
      {"speed limits 10 m apart",
       copione_treno_percorribile("velocita, 1000, 80\r\nvelocita, 1010, 85\r\n" + stazione_buona),
       "t.txt:3:11: this speed limit row at 1010 m falls in the same 50 m cell as the previous "
       "one (line 2, 1000 m): each row closes the stretch the previous one opened, so the value "
       "of line 2 (80 km/h) reaches one cell only, and this row's value follows from the next "
       "cell on\n"},
      {"speed limits half a cell apart, rounded down to the even cell",
       copione_treno_percorribile("velocita, 1000, 80\r\nvelocita, 1025, 85\r\n" + stazione_buona),
       "t.txt:3:11: this speed limit row at 1025 m falls in the same 50 m cell as the previous "
       "one (line 2, 1000 m): each row closes the stretch the previous one opened, so the value "
       "of line 2 (80 km/h) reaches one cell only, and this row's value follows from the next "
       "cell on\n"},
      {"speed limits at one position",
       copione_treno_percorribile("velocita, 1000, 80\r\nvelocita, 1000, 85\r\n" + stazione_buona),
       "t.txt:3:11: this speed limit row at 1000 m does not come after the previous one (line 2, "
       "1000 m): each row closes the stretch the previous one opened, so the value of line 2 "
       "(80 km/h) reaches one cell only, and this row's value follows from the next cell on\n"},
      {"speed limits a cell apart",
       copione_treno_percorribile("velocita, 1000, 80\r\nvelocita, 1050, 85\r\n" + stazione_buona), ""},
      {"speed limits just over half a cell apart",
       copione_treno_percorribile("velocita, 1000, 80\r\nvelocita, 1026, 85\r\n" + stazione_buona), ""},
  };
  // The line script stays the built-in one, so every warning listed comes from the train script.
  for (const caso& c : casi)
    EXPECT_EQ(elenco(avvisi_copioni({"l.txt", copione_linea()}, {"t.txt", c.treno})), c.atteso)
        << c.cosa;
}

// Rows that only look odd: a clock row whose time is spaced rather than comma-separated, a
// trailing comma after a speed limit, a row commented out by a leading dash whose commas split
// nothing, and an indicatori_vmax row with all nine columns although three of them are empty.
TEST(Avvisi, RowsThatEndWellAreNotWarned) {
  const std::string treno = copione_treno_percorribile(
      "orologio, 6 37 45\r\n"
      "velocita, 0, 80,\r\n"
      "- stazione, 1, 2, 3, commented out, with commas\r\n" +
      stazione_buona);
  const std::string linea =
      copione_linea("indicatori_vmax,  500,  75,  80,  80,  0,  ,  ,  ,  0\r\n");
  // Nothing at all is expected, so any warning on these rows fails the test.
  EXPECT_EQ(elenco(avvisi_copioni({"l.txt", linea}, {"t.txt", treno})), "");
}

}  // namespace
}  // namespace compattatore

namespace compattatore {
namespace {

// A script from anyone is shown, never obeyed: a keyword holding an escape
// sequence that would clear the screen and set the terminal's title, or
// one of megabytes, is quoted escaped and cut.
TEST(Avvisi, QuotedScriptTextNeitherActsOnNorFloodsTheTerminal) {
  // Escape and bell bytes sit inside the keyword, so the quoted name would carry control bytes if
  // it were left unescaped.
  const std::string ostile =
      "segn\x1b[2J\x1b]0;TITLE\x07"
      "ale, 1000\r\n";
  // A ten-million-byte keyword: its quote has to be cut, or this one warning alone would exceed
  // the 2000-byte bound below.
  const std::string lunga = std::string(10'000'000, 'q') + ", 1000\r\n";
  // Each row is added to the built-in line script, alongside a train script that needs no warning.
  for (const std::string& riga : {ostile, lunga}) {
    const std::string t = elenco(
        avvisi_copioni({"l.txt", copione_linea(riga)}, {"t.txt", copione_treno_percorribile(stazione_buona)}));
    // Each row must still be warned about, and the whole listing must stay under 2000 bytes with
    // no byte below 0x20 except the newline that closes each warning; +c prints a failing byte as
    // a number.
    ASSERT_FALSE(t.empty());
    EXPECT_LT(t.size(), 2000u);
    for (unsigned char c : t) EXPECT_FALSE(c < 0x20 && c != '\n') << +c;
  }
}

}  // namespace
}  // namespace compattatore
