// Every slip an author makes, with the severity the rule gives it: an error
// for what does not reach the data files as written, a warning for what does
// but is rarely meant, a note for what only explains; and what `check` and
// `compile` end with because of it.

#include "reader/sviste.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/comandi/riga_comando.h"
#include "app/servizi/copioni_autore.h"
#include "app/servizi/testo_verifica.h"
#include "app/servizi/verifica.h"
#include "files/file_sicuro.h"
#include "tests/cartella_temporanea.h"
#include "tests/lettura_copioni.h"

namespace compattatore {
namespace {

// Builds one station row with 17 columns after the keyword: the position, 12, 300, the three
// columns given as colonne_4_6, six fixed flags, 60, the three time fields and the name. Cases
// point at columns by counting characters over this layout. For example, "stazione, 5000, 12, 300,
// 0,0," takes 29 characters, so the third of colonne_4_6 starts at column 30.
std::string stazione(const std::string& posizione, const std::string& colonne_4_6 = "0,0,0",
                     const std::string& orario = "7,5,0", const std::string& nome = "BORGO") {
  // Each row ends in CR LF, so station rows can be joined one after another to build a script.
  return "stazione, " + posizione + ", 12, 300, " + colonne_4_6 + ", 1,1,0,4,1,1, 60, " + orario +
         ", " + nome + "\r\n";
}

// One slip to provoke: the two scripts to hand the reader, and what must be told about the slip.
struct caso {
  svista tipo;
  gravita grado;
  // linea is handed over as l.txt and treno as t.txt. The first case puts a train script under
  // linea, which is how the swap is provoked.
  std::string linea, treno;
  std::string dove;       // "FILE:LINE:COLUMN" of the slip, column in characters
  std::string messaggio;  // a piece of what it says
  // uscita does not follow from grado alone. ordine_stazioni is a warning and colonna_mancante a
  // note, yet check ends with 1 for both, because the outcome weighs everything verifica finds.
  int uscita;             // what check ends with
};

// Each case changes the default scripts by one row or line, so the slip it names is the one to
// look for, though others may be told beside it.
std::vector<caso> casi() {
  // The default scripts: a train script with a single station at 3000 m and the plain line script.
  // Each is used unchanged by cases whose slip lies in the other script.
  const std::string treno = copione_treno(stazione("3000"));
  const std::string linea = copione_linea();
  return {
      {svista::copioni_scambiati, gravita::errore, treno, linea, "l.txt:0:0",
       "the scripts are given the wrong way round: l.txt holds the rows of a train script", 1},
      {svista::riga_prima_generale, gravita::errore, "pendenza, 0, 3\r\n" + linea, treno,
       "l.txt:1:1", "this gradient row comes before \"[generale]\": the reader passes it over", 1},
      {svista::generale_storpiato, gravita::errore,
       "[genrale]\r\nlunghezza percorso, 92000\r\n[curve]\r\n[fine]\r\n", treno, "l.txt:1:1",
       "(did you mean \"[generale]\"?)", 1},
      {svista::generale_mancante, gravita::errore, linea,
       "[general]\r\n" + stazione("3000") + "[fine]\r\n", "t.txt:1:1",
       "\"[general]\" is not \"[generale]\"", 1},
      {svista::tabulazione_chiave, gravita::errore, linea,
       copione_treno("stazione\t3000, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, 7,5,0, BORGO\r\n"),
       "t.txt:2:1", "the keyword field holds a tab", 1},
      {svista::chiavi_multiple, gravita::errore, linea,
       copione_treno("velocita aderenza, 0, 100, 0, 100\r\n" + stazione("3000")), "t.txt:2:1",
       "the keyword field holds the keywords of 2 row kinds", 1},
      {svista::sezione_sconosciuta, gravita::avviso, linea,
       copione_treno("[stazoni]\r\n" + stazione("3000")), "t.txt:2:1",
       "(did you mean \"[stazioni]\"?)", 0},
      {svista::parola_sconosciuta, gravita::errore, linea,
       copione_treno(stazione("3000") + "stazine, 5000, 12, 300\r\n"), "t.txt:3:1",
       "\"stazine\" matches no row kind of the train script", 1},
      {svista::riga_fuori_fase, gravita::errore, copione_linea("lunghezza percorso, 5000\r\n"),
       treno, "l.txt:4:1", "a track length row after the first section header is passed over", 1},
      {svista::riga_altro_copione, gravita::errore, linea,
       copione_treno(stazione("3000") + "pendenza, 1000, 3\r\n"), "t.txt:3:1",
       "a gradient row belongs in the line script", 1},
      {svista::lato_curva, gravita::avviso, copione_linea("curvax4, 1000, 100\r\n"), treno,
       "l.txt:4:1", "the curve's side letter \"x\" is neither \"s\" nor \"d\"", 0},
      {svista::riga_corta, gravita::errore, linea,
       copione_treno("stazione, 3000, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, 7,5,0\r\n" +
                     stazione("5000", "0,0,0", "7,9,0", "COLLE")),
       "t.txt:2:1", "the row ends after 16 of its 17 columns", 1},
      {svista::colonna_mancante, gravita::nota, linea,
       copione_treno(stazione("3000") +
                     "stazione, 5000, 12, 300, 0,0,0, 1,1,0,4,1, 60, 7,9,0, COLLE\r\n"),
       "t.txt:3:55",
       "the row ends after 16 of its 17 columns: a column is missing before \"COLLE\", which "
       "the reader takes for the column",
       1},
      {svista::testo_in_piu, gravita::errore, linea,
       copione_treno(stazione("3000", "0,0,0", "7,5,0", "BORGO, NUOVO")), "t.txt:2:64",
       "\"NUOVO\" is read as further fields (a comma inside a name cuts it)", 1},
      {svista::valore_altrimenti, gravita::errore, copione_linea("pendenza, 6000, 180\r\n"), treno,
       "l.txt:4:17", "gradient 180 per mille is stored as 24 (a gradient of -76)", 1},
      {svista::valore_fuori_intervallo, gravita::avviso, linea,
       copione_treno(stazione("3000") + stazione("5000", "0,0,2", "7,9,0", "COLLE")), "t.txt:3:30",
       "area extension 2 lies outside 0 to 1", 0},
      {svista::orario_fuori_giorno, gravita::avviso, linea,
       copione_treno(stazione("3000", "0,0,0", "24,0,0")), "t.txt:2:50",
       "the time 24:00:00 lies outside 0:00:00 to 23:59:59", 0},
      {svista::ordine_tratti, gravita::errore, linea,
       copione_treno("velocita, 13000, 100\r\nvelocita, 11000, 60\r\n" + stazione("3000")),
       "t.txt:3:11",
       "does not come after the previous one (line 2, 13000 m): each row closes the stretch the "
       "previous one opened, so the value of line 2 (100 km/h) reaches one cell only",
       1},
      {svista::ordine_stazioni, gravita::avviso, linea,
       copione_treno(stazione("5000") + stazione("3000", "0,0,0", "7,9,0", "COLLE")), "t.txt:3:11",
       "stations must come in the order of the run", 1},
      {svista::curva_senza_disegno, gravita::errore,
       copione_linea("curvas4, 1000, 500\r\ncurvas4, 1100, 100\r\n"), treno, "l.txt:5:10",
       "this curve draws nothing: the track plan already reaches 1500 m", 1},
      {svista::curva_tagliata, gravita::errore,
       copione_linea("curvas4, 1000, 500\r\ncurvas4, 1200, 500\r\n"), treno, "l.txt:5:10",
       "behind the end of the track plan drawn so far at 1500 m", 1},
      {svista::montagna_senza_celle, gravita::errore, copione_linea("montagna, 1500, 1000, 1\r\n"),
       treno, "l.txt:4:17", "this mountain from 1500 m to 1000 m marks no cell", 1},
      {svista::oltre_fine_linea, gravita::avviso, copione_linea("", 30000),
       copione_treno(stazione("33000")), "t.txt:2:11",
       "this station at 33000 m lies beyond the line's end at 30000 m", 0},
      {svista::treno_senza_stazioni, gravita::avviso, linea, copione_treno("velocita, 0, 100\r\n"),
       "t.txt:0:0", "the train script has no station row (is it the line script?)", 0},
      {svista::treno_senza_velocita, gravita::avviso, linea,
       copione_treno("aderenza, 0, 100\r\n" + stazione("3000")), "t.txt:0:0",
       "no speed limit row (\"velocita\"): every route cell keeps a speed limit of 0 km/h", 0},
      {svista::treno_senza_aderenza, gravita::avviso, linea,
       copione_treno("velocita, 0, 100\r\n" + stazione("3000")), "t.txt:0:0",
       "no adhesion row (\"aderenza\"): every route cell keeps an adhesion of 0 %", 0},
      {svista::opzione_stazione_azzerata, gravita::errore, linea,
       copione_treno(stazione("3000", "0,1,0")), "t.txt:2:28",
       "flag 5 1 is stored as 0: the first station keeps none", 1},
      {svista::byte_indefinito, gravita::avviso,
       copione_linea("cartello indicatore, 3000, A\x81\r\n"), treno, "l.txt:4:29",
       "byte 0x81 is no Windows-1252 character", 0},
      {svista::segno_ordine_byte, gravita::nota, "\xEF\xBB\xBF" + linea, treno, "l.txt:1:1",
       "the script begins with a UTF-8 byte-order mark: passed over", 0},
      {svista::utf8_letto_come_windows1252, gravita::errore,
       copione_linea("cartello indicatore, 3000, CITT\xC3\x80\r\ncartello indicatore, 5000, "
                     "\xE0\r\n"),
       treno, "l.txt:5:28", "the script holds UTF-8 characters but reads as Windows-1252", 1},
  };
}

// Formats a slip's place as FILE:LINE:COLUMN, the form caso::dove uses. A slip about a whole
// script, such as the swap or a missing row kind, has line and column 0.
std::string dove(const segnalazione& a) {
  return a.file + ":" + std::to_string(a.riga) + ":" + std::to_string(a.colonna);
}

// For each case, reads the scripts through prepara_copioni with the encoding guessed and gathers
// every slip told. It checks the first slip of the case's kind for severity, place and wording,
// then runs verifica for the exit outcome.
TEST(Sviste, EachSlipIsToldWithItsSeverityAtItsPlace) {
  // The kinds covered, compared at the end with the full list from sviste().
  std::set<svista> provate;
  for (const caso& c : casi()) {
    const descrizione_svista& d = descrizione_di(c.tipo);
    SCOPED_TRACE(d.frase);
    provate.insert(c.tipo);
    const copioni_autore copioni =
        prepara_copioni({"l.txt", c.linea}, {"t.txt", c.treno}, codifica_copione::indovina);
    // trovata points into dette, which is not changed after the loop, so the pointer stays valid
    // for the checks below.
    const segnalazione* trovata = nullptr;
    std::string tutte;
    std::vector<segnalazione> dette = copioni.avvisi;
    // The swap slip is kept in scambio apart from avvisi; without this line the swap case would
    // find nothing.
    if (copioni.scambio) dette.push_back(*copioni.scambio);
    for (const segnalazione& a : dette) {
      tutte += dove(a) + ": " + a.messaggio + "\n";
      // Only the first slip of the kind counts, so a case must make its intended slip the earliest
      // of its kind.
      if (a.tipo == c.tipo && !trovata) trovata = &a;
    }
    // tutte lists every slip told, so a failing case shows what was said instead of the expected
    // slip.
    ASSERT_NE(trovata, nullptr) << tutte;
    EXPECT_EQ(trovata->grado, c.grado);
    EXPECT_EQ(dove(*trovata), c.dove) << tutte;
    EXPECT_NE(trovata->messaggio.find(c.messaggio), std::string::npos) << trovata->messaggio;

    const esito_verifica v = verifica("Linea", "7", copioni);
    // pulito() decides the exit: a clean check maps to 0 and anything else to 1, compared with the
    // case's uscita.
    EXPECT_EQ(v.pulito() ? 0 : 1, c.uscita) << tutte;
    // Takes the severity from the slip's description rather than from the case, so a case with a
    // wrong grado still meets this rule.
    if (d.grado == gravita::errore) {
      EXPECT_FALSE(v.pulito()) << "an error always fails a check";
    }
  }
  // Every kind that sviste() describes must appear in some case, so a new slip kind without a case
  // here fails the test.
  for (const descrizione_svista& d : sviste())
    EXPECT_TRUE(provate.contains(d.tipo)) << "no case for: " << d.frase;
}

// Rows an author wrote well give no slip of any kind.
TEST(Sviste, WellWrittenRowsGiveNone) {
  // Each row sits just on the good side of a case above. The second curve starts at 1501 m, past
  // the 1500 m the first reaches. The mountain rises from 1000 m to 1050 m. The last station is at
  // 30000 m, the line's end, not beyond it. Speed and adhesion rows are both present.
  const copioni_autore copioni = prepara_copioni(
      {"l.txt", copione_linea("curvas4, 1000, 500\r\ncurvas4, 1501, 100\r\n"
                              "montagna, 1000, 1050, 1\r\n",
                              30000)},
      {"t.txt", copione_treno("velocita, 0, 100\r\naderenza, 0, 100\r\n" + stazione("3000") +
                              stazione("30000", "0,0,1", "7,9,0", "FINE"))},
      codifica_copione::indovina);
  std::string tutte;
  for (const segnalazione& a : copioni.avvisi) tutte += dove(a) + ": " + a.messaggio + "\n";
  // The slips are compared as one string so any slip told appears whole in the failure; scambio is
  // not looked at here.
  EXPECT_EQ(tutte, "");
}

// A short row whose missing column the reader takes from the next line, so
// that the next line is refused, is one slip: told once, by the refusal and
// a note naming the short row.
TEST(Sviste, AShortRowThatCausesARefusalIsOneError) {
  const copioni_autore copioni =
      prepara_copioni({"l.txt", copione_linea("pendenza, 1000\r\npendenza, 2000, 3\r\n")},
                      {"t.txt", copione_treno("velocita, 0, 100\r\naderenza, 0, 100\r\n" +
                                              stazione("3000"))},
                      codifica_copione::indovina);
  const esito_verifica v = verifica("Linea", "7", copioni);
  const std::string detto = testo_diagnostiche(v, "t.txt");
  // Only the refusal counts as an error; the short row must not add a second one.
  EXPECT_EQ(v.numero_errori(), 1) << detto;
  EXPECT_NE(detto.find("l.txt:5:1: error: the script could not be read: column"),
            std::string::npos)
      << detto;
  EXPECT_NE(detto.find("l.txt:4:1: note: the row at line 4 ends before its last column"),
            std::string::npos)
      << detto;
}

// What the slip of a speed limit out of order says the data files hold is
// what the reader stores: the earlier row's value in one cell, or in none
// when the later row stands in cell 0.
TEST(Sviste, ARowOutOfOrderLeavesTheEarlierValueWhereItSays) {
  // Each pair of speed rows, how many route cells keep 100 km/h afterwards, and the phrase the
  // slip must use for that count.
  struct caso {
    const char* righe;
    std::size_t celle_a_100;
    const char* detto;
  } casi[] = {
      {"velocita, 13000, 100\r\nvelocita, 11000, 60\r\n", 1, "reaches one cell only"},
      {"velocita, 13000, 100\r\nvelocita, 13010, 60\r\n", 1, "reaches one cell only"},
      {"velocita, 13000, 100\r\nvelocita, 0, 60\r\n", 0, "reaches no cell"},
  };
  for (const caso& c : casi) {
    SCOPED_TRACE(c.righe);
    // The adhesion row and the station keep the script otherwise complete, so the speed rows alone
    // decide the count.
    const std::string treno =
        copione_treno(std::string(c.righe) + "aderenza, 0, 100\r\n" + stazione("3000"));
    const lettura_prova letta = leggi_copioni(copione_linea(), treno);
    std::size_t a_100 = 0;
    // A 100 km/h row is counted where velocita_limite holds 100 / 5, that is 20.
    for (const cella& k : letta.s.percorso) a_100 += k.velocita_limite == 100 / 5;
    // A row at 11000 m falls behind 13000 m and one at 13010 m lies just 10 m further on, yet both
    // leave 100 km/h in one cell. A later row at 0 m leaves it in none.
    EXPECT_EQ(a_100, c.celle_a_100);
    // The same train script goes through prepara_copioni, so the slip's wording is checked against
    // the count the reader just produced.
    const copioni_autore copioni =
        prepara_copioni({"l.txt", copione_linea()}, {"t.txt", treno}, codifica_copione::indovina);
    const auto detto = std::find_if(copioni.avvisi.begin(), copioni.avvisi.end(),
                                    [](const segnalazione& a) { return a.tipo == svista::ordine_tratti; });
    ASSERT_NE(detto, copioni.avvisi.end());
    EXPECT_NE(detto->messaggio.find(c.detto), std::string::npos) << detto->messaggio;
  }
}

// Scripts given the wrong way round are told alone and first: nothing that
// only follows from the swap, and no data file.
TEST(Sviste, SwappedScriptsAreToldAloneAndFirst) {
  cartella_temporanea cartella;
  const auto l = cartella.percorso() / "l.txt", t = cartella.percorso() / "t.txt";
  // Train rows are written into l.txt and line rows into t.txt, giving the scripts the wrong way
  // round.
  sostituisci_file(l, copione_treno(stazione("3000") + stazione("5000", "0,0,0", "7,9,0", "C")));
  sostituisci_file(t, copione_linea("pendenza, 1000, 3\r\ncurvas4, 2000, 100\r\n"));
  // Both commands must refuse the same way: exit 1, the swap told first against l.txt, and nothing
  // more.
  for (const char* comando : {"check", "compile"}) {
    std::ostringstream uscita, errori;
    std::vector<std::string> argomenti = {comando, "--line", l.string(), "--train", t.string()};
    // Only compile takes --out; folder o is where a data file would land.
    if (std::string_view(comando) == "compile")
      argomenti.insert(argomenti.end(), {"--out", (cartella.percorso() / "o").string()});
    EXPECT_EQ(esegui_riga_comando(argomenti, uscita, errori), 1) << comando;
    const std::string detto = errori.str();
    EXPECT_TRUE(
        detto.starts_with(l.string() + ": error: the scripts are given the wrong way round"))
        << detto;
    // Two line ends in all leave no room for slips that merely follow from the swap.
    EXPECT_EQ(std::count(detto.begin(), detto.end(), '\n'), 2) << detto;
  }
  // compile must leave no data file behind, even with --out given.
  EXPECT_FALSE(std::filesystem::exists(cartella.percorso() / "o" / "Linea_7.dat"));
}

}  // namespace
}  // namespace compattatore
