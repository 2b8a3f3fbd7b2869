/*
 * Holds the one table of every slip the reader can report, each with its severity and the sentence
 * that explains it. sviste() hands the table out as a read-only view in table order.
 * descrizione_di finds one slip's entry by a linear search. nome_gravita gives the word each
 * severity is printed with. The table has exactly one entry for each of the 30 enumerators of
 * svista, in declaration order: 18 errors, 10 warnings and 2 notes.
 */
#include "reader/sviste.h"

#include <array>

#include "store/guasto_programma.h"

namespace compattatore {
namespace {

// One-letter severity names, used only inside the table rows below.
constexpr gravita E = gravita::errore;
constexpr gravita W = gravita::avviso;
constexpr gravita N = gravita::nota;

// The element type and the count of 30 are deduced from the initialisers. Adding an enumerator
// without a row here makes descrizione_di throw for it.
constexpr std::array elenco = {
    descrizione_svista{svista::copioni_scambiati, E,
                       "the line script given as the train script and the other way round: "
                       "told alone, since every other fault would only follow from it"},
    descrizione_svista{svista::riga_prima_generale, E,
                       "a row before \"[generale]\": the reader passes it over"},
    descrizione_svista{svista::generale_storpiato, E,
                       "a misspelt \"[generale]\": the reader reads none of the script's rows"},
    descrizione_svista{svista::generale_mancante, E,
                       "a train script without \"[generale]\": none of its rows is read"},
    descrizione_svista{svista::tabulazione_chiave, E,
                       "a tab for the comma after a keyword: the keyword and what follows it "
                       "are one field, and the row takes its last columns from the next line"},
    descrizione_svista{svista::chiavi_multiple, E,
                       "a keyword field holding the keywords of several row kinds: a row of "
                       "each is read, one after the other, from the same fields"},
    descrizione_svista{svista::sezione_sconosciuta, W,
                       "a section header the script's language does not have: the header is "
                       "passed over, the rows after it are read"},
    descrizione_svista{svista::parola_sconosciuta, E,
                       "a keyword that matches no row kind: the row is passed over"},
    descrizione_svista{svista::riga_fuori_fase, E,
                       "a general row after the first section header, or a feature row before "
                       "it: the row is passed over"},
    descrizione_svista{svista::riga_altro_copione, E,
                       "a row of the other script: the row is passed over"},
    descrizione_svista{svista::lato_curva, W,
                       "a curve side letter other than \"s\" or \"d\": the curve is read as a "
                       "right-hand one, or a left-hand one when the field holds an \"s\""},
    descrizione_svista{svista::riga_corta, E,
                       "a row that ends before its last column: the reader takes the missing "
                       "columns from the next line, whose row is lost"},
    descrizione_svista{svista::colonna_mancante, N,
                       "a row short of a column in its middle, so that a later field lands in "
                       "a number column and the row is refused: the note tells the columns the "
                       "line holds"},
    descrizione_svista{svista::testo_in_piu, E,
                       "text after a row's last column (a comma inside a name): it is read as "
                       "further keyword fields and the name is cut"},
    descrizione_svista{svista::valore_altrimenti, E,
                       "a value the data files keep otherwise than written: wrapped to its "
                       "field's width, raised, rounded or cleared"},
    descrizione_svista{svista::valore_fuori_intervallo, W,
                       "a value kept as written that lies outside what its column means"},
    descrizione_svista{svista::orario_fuori_giorno, W, "a time of day outside 0:00:00 to 23:59:59"},
    descrizione_svista{svista::ordine_tratti, E,
                       "a speed limit, gradient or adhesion row that does not rise from cell "
                       "to cell: the value of the row before it reaches one cell only"},
    descrizione_svista{svista::ordine_stazioni, W,
                       "a station that does not come after the previous one in the run"},
    descrizione_svista{svista::curva_senza_disegno, E,
                       "a curve behind the end of the track plan drawn so far: it draws "
                       "nothing"},
    descrizione_svista{svista::curva_tagliata, E,
                       "a curve that begins behind the end of the track plan drawn so far: its "
                       "first metres are cut"},
    descrizione_svista{svista::montagna_senza_celle, E,
                       "a mountain whose end is not at least a cell after its start: it marks "
                       "no cell"},
    descrizione_svista{svista::oltre_fine_linea, W,
                       "a station or object beyond the line's end, in the run-out the route "
                       "keeps after it"},
    descrizione_svista{svista::treno_senza_stazioni, W,
                       "a train script without a station row: it may be the line script"},
    descrizione_svista{svista::treno_senza_velocita, W,
                       "a train script without a speed limit row: every route cell keeps a "
                       "speed limit of 0"},
    descrizione_svista{svista::treno_senza_aderenza, W,
                       "a train script without an adhesion row: every route cell keeps an "
                       "adhesion of 0"},
    descrizione_svista{svista::opzione_stazione_azzerata, E,
                       "a station column the data files clear: the flag on a station shorter "
                       "than 600 m, the area extension on the first station or on types 5 "
                       "to 8"},
    descrizione_svista{svista::byte_indefinito, W,
                       "a byte Windows-1252 leaves undefined: kept as written, and shown by the "
                       "simulator as it pleases"},
    descrizione_svista{svista::segno_ordine_byte, N,
                       "a UTF-8 byte-order mark at the script's start: passed over"},
    descrizione_svista{svista::utf8_letto_come_windows1252, E,
                       "a script in UTF-8 but for a few bytes: read as Windows-1252, so every "
                       "letter beyond ASCII is kept as two or three other letters"},
};

}  // namespace

// Every enumerator has its own case. The final return is reached only for a value outside the
// three, such as one cast from an integer.
const char* nome_gravita(gravita g) {
  switch (g) {
    case gravita::errore:
      return "error";
    case gravita::avviso:
      return "warning";
    case gravita::nota:
      return "note";
  }
  return "note";
}

// The span views a namespace-scope array with static storage, so it stays valid for the whole run.
std::span<const descrizione_svista> sviste() {
  return elenco;
}

// The search walks the entries in order and returns a reference into the static table. It throws
// guasto_programma only for a slip that has no entry.
const descrizione_svista& descrizione_di(svista s) {
  for (const descrizione_svista& d : elenco)
    if (d.tipo == s) return d;
  // Reached only by a slip value that no table row names.
  throw guasto_programma("a slip without its description");
}

}  // namespace compattatore
