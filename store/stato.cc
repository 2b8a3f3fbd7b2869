/*
 * Describes each status code three ways for an author: what it means, what in a script causes it
 * and how to mend it. The descriptions sit in one constant table searched by code. The three text
 * functions share the lookup and fall back to fixed text for a code not in the table. codici_stato
 * walks the same table, so the list of codes and the descriptions can never disagree.
 */
#include "store/stato.h"

namespace compattatore {
namespace {

// One row of the table. significato is never empty, while causa and rimedio are empty only for
// stato_nessuno.
struct descrizione_stato {
  int codice;
  // Short sentence that reports show as the status's meaning.
  const char* significato;
  // What in a script leads to the status.
  const char* causa;
  // What an author changes to mend it.
  const char* rimedio;
};

// Every status the store can record, each with what an author reads of it.
constexpr descrizione_stato stati[] = {
    {stato_nessuno, "no status recorded", "", ""},
    {stato_lunghezza_percorso, "the track length is missing or lies outside 1 to 1000000 metres",
     "the \"lunghezza percorso\" row of the line script is missing, or its length is 0, "
     "negative or above 1000000 m",
     "give the general section one \"lunghezza percorso\" row with a length of 1 to 1000000 m"},
    {stato_progressiva_non_multipla,
     "a kilometric reference's position or chainage is not a multiple of 50",
     "a \"progressiva chilometrica\" row gives a position or a chainage off the 50 m grid "
     "(checked at the end of the train script, after the references are put in order)",
     "make both values multiples of 50"},
    {stato_inizio_ripetizione, "the signal-repetition start is not a multiple of 50",
     "the first number of the \"ripetizione segnali\" row is off the 50 m grid",
     "make the start a multiple of 50"},
    {stato_fine_ripetizione, "the signal-repetition end is not a multiple of 50",
     "the second number of the \"ripetizione segnali\" row is off the 50 m grid",
     "make the end a multiple of 50, or 0 for a line without repeated signals"},
    {stato_codici_ripetizione, "the signal-repetition row names neither 4 nor 9 codes",
     "the keyword field of the \"ripetizione segnali\" row holds neither the digit 4 nor the "
     "digit 9",
     "write \"ripetizione segnali 4 codici\" or \"ripetizione segnali 9 codici\""},
    {stato_cartello_occupato, "the sign's cell already holds an object",
     "a sign goes into the cell after its position's, and an earlier board or sign holds it",
     "move the sign by at least 50 m, or the object that holds its cell"},
    {stato_abbattimento_occupato, "the abatement's cell already holds an object",
     "an earlier row placed a signal, slowdown or abatement in the abatement's cell",
     "move the abatement into a free cell"},
    {stato_stazione_non_multipla, "the station position is not a multiple of 50",
     "a station row's position is off the 50 m grid", "make the position a multiple of 50"},
    {stato_lunghezza_stazione, "the station length is not a multiple of 100",
     "a station row's third column is not a multiple of 100", "make the length a multiple of 100"},
    {stato_stazioni_troppe, "the station rows reach the item rows taken by the sign texts",
     "the stations fill the item rows from 1 upward and the sign texts from 80 downward; the "
     "next station would have no row",
     "use fewer stations or fewer signs: their numbers together must stay below 80"},
    {stato_abbattimento_segnale,
     "no free cell for an abatement point before a signal ahead of a slowdown warning",
     "the compaction places a point one or two cells before every signal in the 20 cells "
     "before a slowdown warning, and both cells are taken",
     "free one of the two cells before that signal, or move the slowdown"},
    {stato_guardia_rallentamento, "no free cell for a guard abatement point before a slowdown",
     "the compaction places guard points 5 to 7, 11 to 13 and 18 to 20 cells before a slowdown's "
     "start, and all three cells of one group are taken",
     "free a cell of that group, or move the slowdown"},
    {stato_punto_rallentamento, "no free cell for an abatement point inside or after a slowdown",
     "inside a slowdown slower than 110 km/h the compaction places a point every 8 cells, and "
     "one before the first signal after it; the cell and its neighbours are taken",
     "free the cells inside the slowdown, or before the signal after it"},
    {stato_fuori_percorso, "the position lies outside the route cells",
     "the row's position (or the cells it needs) lies beyond the route that the track length "
     "sizes, or before its start",
     "move the row within the line, or give a longer track length"},
    {stato_segnale_occupato, "the signal's cell already holds an object",
     "a signal goes into the cell after its position's, and an earlier row placed an object "
     "there (a station's stop point among them)",
     "move the signal by at least 50 m, or the object that holds its cell"},
    {stato_avviso_occupato, "the slowdown warning's cell already holds an object",
     "a slowdown beyond 1500 m puts its warning board 1200 m before its start, and that cell "
     "is taken",
     "move the slowdown, or the object 1200 m before it"},
    {stato_inizio_rallentamento, "the slowdown start's cell already holds an object",
     "the cell after the slowdown's start position is taken", "move the slowdown"},
    {stato_fine_rallentamento, "the slowdown end's cell already holds an object",
     "the cell after the slowdown's end (start plus length) is taken",
     "change the slowdown's length or position"},
    {stato_preavvisi_occupati, "the four cells before the slowdown warning are not all free",
     "the slowdown asks for warning markers (f_ta not 0), and one of the four cells before its "
     "warning board is taken",
     "free those cells, or write 0 for f_ta"},
    {stato_indicatore_occupato, "the speed-indicator board's cell already holds an object",
     "a board goes into the cell after its position's, and an earlier board or sign holds it",
     "move the board by at least 50 m"},
    {stato_stazione_vicina,
     "the station area starts less than 350 m after the end of the previous station's area",
     "two stations stand too close, or the rows are not in the order of the run",
     "move the station, shorten one of the two, or put the rows in order"},
    {stato_fermata_iniziale, "the station's stop point falls on cell 1 or lower",
     "a station that stops the train ends its area at 100 m or less",
     "move the station further along the line"},
    {stato_errore_lettura, "the script could not be read",
     "a field is not a whole number or does not fit its column, a row is cut short by the end "
     "of the script, or a value read cannot be stored; the detail says which",
     "mend the field the diagnostic points at; a row short of a column makes the reader take "
     "its remaining columns from the next line"},
    {stato_linea_mancante, "the line script is missing", "no line script was given or found",
     "give the line script"},
    {stato_generale_mancante, "the line script has no \"[generale]\" field",
     "the reader looks for \"[generale]\" before any row, and the script has none",
     "begin the line script with a \"[generale]\" line"},
    {stato_tracciato,
     "a curve row has no class digit 1 to 6, or the track plan runs past 1000000 metres",
     "the curve's keyword field holds none of the digits 1 to 6, or the curves reach past "
     "the one-millionth metre",
     "write the class digit after the side letter (\"curvas4\"), or end the curves sooner"},
};

const descrizione_stato* trova(int codice) {
  // A linear scan over the 27 rows returns the first row with the code. A code absent from the
  // table, such as 14 or 23, gives nullptr.
  for (const descrizione_stato& d : stati)
    if (d.codice == codice) return &d;
  return nullptr;
}

}  // namespace

std::string significato_stato(int codice) {
  const descrizione_stato* d = trova(codice);
  // A code not in the table gives "unknown status", so this text alone tells an unknown code from
  // stato_nessuno.
  return d ? d->significato : "unknown status";
}

std::string causa_stato(int codice) {
  const descrizione_stato* d = trova(codice);
  // An empty result comes both from an unknown code and from stato_nessuno, so it cannot tell the
  // two apart.
  return d ? d->causa : "";
}

std::string rimedio_stato(int codice) {
  // Falls back to empty text just as causa_stato does.
  const descrizione_stato* d = trova(codice);
  return d ? d->rimedio : "";
}

std::vector<int> codici_stato() {
  std::vector<int> codici;
  for (const descrizione_stato& d : stati)
    if (d.codice != stato_nessuno) codici.push_back(d.codice);
  return codici;
}

}  // namespace compattatore
