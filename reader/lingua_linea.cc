// The line script: the general section, then the feature rows.

#include "reader/classi_curva.h"
#include "reader/gestori_righe.h"
#include "reader/lingua_tabelle.h"
#include "store/guasto_programma.h"
#include "store/stato.h"

namespace compattatore {
namespace {

using namespace tabelle;

// A position on the line whose object goes into the cell after its own.
colonna posizione_oggetto(const char* significato, tipo_oggetto tipo) {
  // Accepts any position from 0 to lunghezza_massima + 6900 m, to the metre, and keeps it exactly.
  // Its only destination is the cell field tipo_cella for the given object, which lets colonne_di
  // name this column for a cell holding that object.
  return {"position",
          tipo_colonna::intero32,
          "m",
          0,
          lunghezza_massima + 6900,
          1,
          conservazione::esatta,
          significato,
          {in_cella("tipo_cella", tipo)}};
}

// Reference n of the three: its row until the references are put in order.
std::vector<colonna> colonne_progressiva() {
  // Each column reaches the item rows from voce_progressiva_tre to voce_progressiva_uno, and
  // arriva accepts any row between prima_voce and ultima_voce inclusive. Because the references
  // are put in order of position, any reference may end up in any of those rows.
  const std::vector<destinazione> righe_a = {
      in_voce("valore_a", "kilometric reference", voce_progressiva_tre, voce_progressiva_uno)};
  const std::vector<destinazione> righe_b = {
      in_voce("valore_b", "kilometric reference", voce_progressiva_tre, voce_progressiva_uno)};
  const std::vector<destinazione> righe_c = {
      in_voce("valore_c", "kilometric reference", voce_progressiva_tre, voce_progressiva_uno)};
  // Position and chainage take a step of metri_per_cella, so only multiples of it are values that
  // mean what they say; the flag is 0 or 1. The three columns feed valore_a, valore_b and valore_c
  // of the same row.
  return {
      {"position", tipo_colonna::intero32, "m", 0, lunghezza_massima, metri_per_cella,
       conservazione::esatta,
       "a position on the line, in metres from its origin, a multiple of 50; the three "
       "references are put in order of position, so their number does not fix their place",
       righe_a},
      {"chainage", tipo_colonna::intero32, "m", 0, max32, metri_per_cella, conservazione::esatta,
       "the kilometric chainage at that position, in metres, a multiple of 50", righe_b},
      {"flag", tipo_colonna::intero32, "", 0, 1, 1, conservazione::esatta,
       "1: the chainage is kept raised by 100 m; 0: as written. What else the simulator "
       "reads from the flag is its own meaning, not described here; the tool stores it as "
       "written",
       righe_c},
  };
}

std::vector<colonna> colonne_sfondo(const char* campo) {
  // One column over the whole 32-bit range, kept exactly, goes into the given field of the
  // voce_linea header row. The line table passes valore_a for setting one, valore_c for two and
  // valore_b for three, so in field order the row holds one, three, two.
  return {{"value",
           tipo_colonna::intero32,
           "",
           min32,
           max32,
           1,
           conservazione::esatta,
           "a scenery setting of the line, a whole number the line's header item row keeps "
           "(setting one, then three, then two). What the simulator makes of the value is its "
           "own meaning, not described here; the tool stores it as written",
           {in_voce(campo, "header value", voce_linea, voce_linea)}}};
}

// Reference "tre", "due" or "uno": the keywords "progressiva" and its
// number, both as written, in lower case.
tipo_riga tipo_progressiva(const char* nome, const char* parola, const char* numero,
                           const char* esempio, esito_riga (*gestore)(contesto_lettura&)) {
  // Both keywords are matched with regard to case, so "Progressiva Tre" matches no reference. The
  // kind is read in the general section, even without the track plan, and its rows may come in any
  // order.
  return {nome,
          parola,
          {{"progressiva", false}, {numero, false}},
          fase_lettura::generale,
          false,
          colonne_progressiva(),
          ordine_righe::libero,
          {stato_progressiva_non_multipla, stato_errore_lettura},
          "One of three kilometric references; the reader puts the three in order of position.",
          esempio,
          gestore};
}

// Setting "uno", "due" or "tre": the keywords "sfondo" and its number, both
// as written, in lower case.
tipo_riga tipo_sfondo(const char* nome, const char* parola, const char* numero, const char* campo,
                      const char* esempio, esito_riga (*gestore)(contesto_lettura&)) {
  // Uses the same keyword scheme as tipo_progressiva; a setting can raise only the read-error
  // status.
  return {nome,
          parola,
          {{"sfondo", false}, {numero, false}},
          fase_lettura::generale,
          false,
          colonne_sfondo(campo),
          ordine_righe::libero,
          {stato_errore_lettura},
          "A scenery setting, passed through to the simulator.",
          esempio,
          gestore};
}

tipo_riga tipo_lunghezza_percorso() {
  // The keywords are matched without regard to case. The length must be from 1 to
  // lunghezza_massima, to the metre, and it goes into valore_b of the voce_totali header row.
  return {"track length",
          "lunghezza percorso",
          {{"lunghezza", true}, {"percorso", true}},
          fase_lettura::generale,
          false,
          {{"length",
            tipo_colonna::intero32,
            "m",
            1,
            lunghezza_massima,
            1,
            conservazione::esatta,
            "the length of the line, at most 1000000 m; the route gets one cell every 50 m up to "
            "the length plus 7000 m, and the track plan one point every metre",
            {in_voce("valore_b", "header value", voce_totali, voce_totali)}}},
          ordine_righe::libero,
          {stato_lunghezza_percorso, stato_errore_lettura},
          "The length of the line. Required: it sizes the route. A later row replaces an "
          "earlier one.",
          "lunghezza percorso,    92000",
          riga_lunghezza_percorso};
}

// The signal repetition's keyword names its number of codes; the reader
// looks for the digit 4, then for the digit 9.
constexpr const char* parola_ripetizione_4 = "ripetizione segnali 4 codici";
// The two keywords differ only in the digit, and parola_ripetizione returns one of them.
constexpr const char* parola_ripetizione_9 = "ripetizione segnali 9 codici";

tipo_riga tipo_ripetizione_segnali() {
  // The kind carries the 4-code keyword as its built-in form, but its keywords hold no digit, so a
  // field with either digit matches this one kind. Start and end are multiples of metri_per_cella
  // and go into valore_a and valore_b of the voce_treno header row.
  return {"signal repetition",
          parola_ripetizione_4,
          {{"ripetizione", false}, {"segnali", false}},
          fase_lettura::generale,
          false,
          {{"start",
            tipo_colonna::intero32,
            "m",
            0,
            lunghezza_massima,
            metri_per_cella,
            conservazione::esatta,
            "where the signal-repetition stretch starts, a multiple of 50",
            {in_voce("valore_a", "header value", voce_treno, voce_treno)}},
           {"end",
            tipo_colonna::intero32,
            "m",
            0,
            lunghezza_massima,
            metri_per_cella,
            conservazione::esatta,
            "where it ends, a multiple of 50; 0: the line has no such stretch, and the number "
            "of codes is kept as 0",
            {in_voce("valore_b", "header value", voce_treno, voce_treno)}}},
          ordine_righe::libero,
          {stato_inizio_ripetizione, stato_fine_ripetizione, stato_codici_ripetizione,
           stato_errore_lettura},
          "The stretch of the line with signal repetition. The keyword field names its number "
          "of codes: it must hold the digit 4 (4 codes) or, without a 4, the digit 9 (9 codes); "
          "the train's header item row keeps 4 or 9. What 4 or 9 codes mean to the simulator "
          "is its own meaning, not described here.",
          "ripetizione segnali 4 codici,    60100,    90000",
          riga_ripetizione_segnali};
}

tipo_riga tipo_pendenza() {
  // The position column has no destination: it picks the cell where the stretch begins rather than
  // being stored, so colonne_di never names it. The gradient range -100 to 155 is exactly what
  // conservazione::pendenza fits in a byte: -100 keeps 0, 155 keeps 255, and the example's 15
  // keeps 115.
  return {"gradient",
          "pendenza",
          {{"pendenza", true}},
          fase_lettura::elementi,
          false,
          {{"position",
            tipo_colonna::intero32,
            "m",
            0,
            lunghezza_massima + 6900,
            1,
            conservazione::esatta,
            "where the gradient begins, in the cell position / 50, rounded; it holds up to the "
            "next row",
            {}},
           {"gradient",
            tipo_colonna::intero32,
            "per mille",
            -100,
            155,
            1,
            conservazione::pendenza,
            "the gradient from there on, a signed whole number: 0 is level, positive climbs and "
            "negative is downhill, as the page of report draws the profile (in per mille); each "
            "cell keeps it plus 100 in one byte",
            {in_ogni_cella("pendenza")}}},
          ordine_righe::posizioni_crescenti,
          {stato_fuori_percorso, stato_errore_lettura},
          "A gradient from a position on. The cells before it, back to the previous row, take "
          "the previous row's gradient.",
          "pendenza,  18400,   15",
          riga_pendenza};
}

tipo_riga tipo_curva() {
  // Because solo_con_tracciato is true, corrisponde refuses a curve field unless the track plan is
  // built. The keyword is matched case-blind by containment, so "curvas4" and "CURVAD2" both
  // match, and the rest of the field gives the side and class. Both columns go to the track plan,
  // which colonne_di finds under parte_store::tracciato.
  return {"curve",
          "curva",
          {{"curva", true}},
          fase_lettura::elementi,
          true,
          {{"start",
            tipo_colonna::intero32,
            "m",
            0,
            lunghezza_massima + 6900,
            1,
            conservazione::esatta,
            "where the curve begins: the track turns from the metre after it",
            {nel_tracciato()}},
           {"length",
            tipo_colonna::intero32,
            "m",
            1,
            lunghezza_massima,
            1,
            conservazione::esatta,
            "how many metres the track turns, at the rate of the keyword's class (class 1 "
            "0.0001, 2 0.0002, 3 0.0004, 4 0.001, 5 0.002, 6 0.003 radians a metre); to the "
            "left for \"s\", to the right otherwise",
            {nel_tracciato()}}},
          ordine_righe::dietro_il_disegno,
          {stato_fuori_percorso, stato_tracciato, stato_errore_lettura},
          "A curve of the track plan. The keyword is \"curva\", then the side, \"s\" (left) or "
          "\"d\" (right), then the class 1 to 6, the turn of the heading per metre: class 1 "
          "0.0001 radians (a radius of about 10 000 m), 2 0.0002 (5 000 m), 3 0.0004 (2 500 m), "
          "4 0.001 (1 000 m), 5 0.002 (500 m), 6 0.003 (333 m). Any \"s\" in the field turns "
          "left, and the lowest class digit in it counts. Between curves the track runs "
          "straight. Read only when the track plan is built.",
          "curvas4,  550,  100",
          riga_curva};
}

tipo_riga tipo_montagna() {
  // Start reaches lunghezza_massima + 6900 and end lunghezza_massima + 7000, to the metre. All
  // three columns name tipo_montagna in every cell. The type, 0 to 265, is kept through
  // conservazione::tipo_montagna: the example's 12 keeps 2, 5 keeps 5 and 265 keeps 255. The type
  // also goes to cells holding a segno_montagna object, so colonne_di names it for those cells
  // too.
  return {
      "mountain",
      "montagna",
      {{"montagna", true}},
      fase_lettura::elementi,
      false,
      {{"start",
        tipo_colonna::intero32,
        "m",
        0,
        lunghezza_massima + 6900,
        1,
        conservazione::esatta,
        "where the mountain stretch begins: its cells run from start / 50 to end / 50 - 1, "
        "rounded",
        {in_ogni_cella("tipo_montagna")}},
       {"end",
        tipo_colonna::intero32,
        "m",
        0,
        lunghezza_massima + 7000,
        1,
        conservazione::esatta,
        "where the mountain stretch ends; a mountain that begins 150 m or less after the "
        "previous one's end becomes type 3",
        {in_ogni_cella("tipo_montagna")}},
       {"type",
        tipo_colonna::intero32,
        "",
        0,
        265,
        1,
        conservazione::tipo_montagna,
        "the mountain type, kept in every cell of the stretch; above 10: the type less 10, "
        "and every fourth cell of the stretch that holds no object carries a mountain marker. "
        "A mountain within 150 m of the previous one becomes type 3. What each type looks "
        "like is the simulator's own meaning, not described here",
        {in_ogni_cella("tipo_montagna"), in_cella("tipo_cella", tipo_oggetto::segno_montagna)}}},
      ordine_righe::libero,
      {stato_fuori_percorso, stato_errore_lettura},
      "A mountain stretch beside the line: the built-in line uses types 1 and 2, and 11 and "
      "12 for the same with markers.",
      "montagna,   1000,  1500,  12",
      riga_montagna};
}

// One of a board's three speeds of a set, in value field `campo`.
colonna velocita_indicatore(const char* nome, const char* significato, const char* campo) {
  // Built with the tables' esatta helper: 0 to 1638 km/h, into the given value field of a cell
  // holding a speed-indicator board. The "s" and "d" speeds of the same rank share that field, as
  // vas and vad both pass valore1.
  return esatta(nome, tipo_colonna::intero32, "km/h", 0, 1638, significato,
                in_cella(campo, tipo_oggetto::indicatore_velocita));
}

colonna strisce_indicatore(const char* nome, const char* significato) {
  // Stripes run from 0 to 9 and are kept through basso_16. valore_conservato leaves each of them
  // unchanged, and conservato_altrimenti finds each within 16 bits. Both sets share valore4.
  return {nome,
          tipo_colonna::intero32,
          "",
          0,
          9,
          1,
          conservazione::basso_16,
          significato,
          {in_cella("valore4", tipo_oggetto::indicatore_velocita)}};
}

tipo_riga tipo_indicatori() {
  // The nine columns come in reading order: position, the three "s" speeds, the "s" stripes, the
  // three "d" speeds, then the "d" stripes. They match the nine fields after the keyword in the
  // example. Its empty fields read as 0, since leggi_numero returns 0 for an empty field, so by
  // the description's rule the first speed keeps 75 x 20 + 0 / 5 = 1500.
  return {
      "speed-indicator board",
      "indicatori_vmax",
      {{"indicatori_v", true}},
      fase_lettura::elementi,
      false,
      {posizione_oggetto("where the board stands; it goes into the cell after its own",
                         tipo_oggetto::indicatore_velocita),
       velocita_indicatore("vas",
                           "first speed of the \"s\" set, as the board shows it; the cell "
                           "keeps vas x 20 + vad / 5",
                           "valore1"),
       velocita_indicatore(
           "vbs", "second speed of the \"s\" set; the cell keeps vbs x 20 + vbd / 5", "valore2"),
       velocita_indicatore("vcs", "third speed of the \"s\" set; the cell keeps vcs x 20 + vcd / 5",
                           "valore3"),
       strisce_indicatore("strisces",
                          "stripe value of the \"s\" set, a small whole number (0 on every "
                          "built-in board); the cell keeps strisces x 10 + strisced. What "
                          "the stripes show is the simulator's own meaning, not described "
                          "here; the tool stores them as written"),
       velocita_indicatore("vad",
                           "first speed of the \"d\" set, as the board shows it; empty "
                           "(read as 0) on a board with one set only",
                           "valore1"),
       velocita_indicatore("vbd", "second speed of the \"d\" set; empty for none", "valore2"),
       velocita_indicatore("vcd", "third speed of the \"d\" set; empty for none", "valore3"),
       strisce_indicatore("strisced",
                          "stripe value of the \"d\" set; the cell keeps strisces x 10 + "
                          "strisced")},
      ordine_righe::libero,
      {stato_fuori_percorso, stato_indicatore_occupato, stato_errore_lettura},
      "A speed-indicator board with two sets of three speeds and a stripe value, the \"s\" "
      "set and the \"d\" set, speeds in km/h as the board shows them. The cell keeps, for "
      "each of the three speeds, the \"s\" speed x 20 + the \"d\" speed / 5 (which must "
      "fit 16 bits), and the \"s\" stripes x 10 + the \"d\" stripes. Which trains each "
      "speed is for is the simulator's own meaning, not described here.",
      "indicatori_vmax,  500,  75,  80,  80,  0,  ,  ,  ,  0",
      riga_indicatori};
}

tipo_riga tipo_cartello() {
  // Both keywords, "cartello" and "indicat", must appear, matched case-blind. The text is read as
  // a text column of up to testo_massimo. It may go into any item row from voce_prima_stazione to
  // voce_primo_cartello, a range the stations fill from its other end.
  return {"sign",
          "cartello indicatore",
          {{"cartello", true}, {"indicat", true}},
          fase_lettura::elementi,
          false,
          {posizione_oggetto("where the sign stands; it goes into the cell after its own",
                             tipo_oggetto::cartello),
           {"text",
            tipo_colonna::testo,
            "",
            0,
            testo_massimo,
            1,
            conservazione::esatta,
            "the sign's text, up to the end of the line, kept in an item row counted down from "
            "80; a comma ends it",
            {in_voce("testo", "sign text", voce_prima_stazione, voce_primo_cartello)}}},
          ordine_righe::libero,
          {stato_fuori_percorso, stato_cartello_occupato, stato_errore_lettura},
          "A sign with a text. The texts take the item rows from 80 downward, the rows the "
          "stations take from 1 upward.",
          "cartello indicatore,  3000,  VALLEMORA",
          riga_cartello};
}

const char* const sezione_generale_ =
    "The line's general values. The section ends at the first field that holds \"[\" and "
    "\"]\"; the feature rows are read only after it.";

// The reader tries the row kinds in the order listed here.
lingua_copione crea_lingua_linea() {
  // The order of the tipi list is the order that tipi_di and corrispondenti return, and so the
  // order in which kinds are tried. Each section lists its kinds by their exact built-in keyword,
  // the same string that tipo() compares. That is why the general section names the 4-code form of
  // the signal repetition.
  return {
      "line script",
      "NAME_linea.txt",
      {
          {"[generale]",
           sezione_generale_,
           {"lunghezza percorso", "progressiva chilometrica uno", "progressiva chilometrica due",
            "progressiva chilometrica tre", "sfondo uno", "sfondo due", "sfondo tre",
            "ripetizione segnali 4 codici"}},
          {"[curve]", "Curves of the track plan, in order along the line.", {"curva"}},
          {"[pendenze]", "Gradients, in order along the line.", {"pendenza"}},
          {"[montagne]", "Mountain stretches.", {"montagna"}},
          {"[cartelli]", "Speed-indicator boards.", {"indicatori_vmax"}},
          {"[indicazioni]", "Signs with a text.", {"cartello indicatore"}},
          {"[fine]", "The end of the script: its last field is never acted on.", {}},
      },
      {
          tipo_lunghezza_percorso(),
          tipo_progressiva("kilometric reference three", "progressiva chilometrica tre", "tre",
                           "progressiva chilometrica tre,    0,    0,    0", riga_progressiva_tre),
          tipo_progressiva("kilometric reference two", "progressiva chilometrica due", "due",
                           "progressiva chilometrica due,    0,    0,    0", riga_progressiva_due),
          tipo_progressiva("kilometric reference one", "progressiva chilometrica uno", "uno",
                           "progressiva chilometrica uno,    0,    87750,    1",
                           riga_progressiva_uno),
          tipo_sfondo("scenery setting one", "sfondo uno", "uno", "valore_a", "sfondo uno,    0",
                      riga_sfondo_uno),
          tipo_sfondo("scenery setting two", "sfondo due", "due", "valore_c", "sfondo due,    1",
                      riga_sfondo_due),
          tipo_sfondo("scenery setting three", "sfondo tre", "tre", "valore_b",
                      "sfondo tre,    4000", riga_sfondo_tre),
          tipo_ripetizione_segnali(),
          tipo_pendenza(),
          tipo_curva(),
          tipo_montagna(),
          tipo_indicatori(),
          tipo_cartello(),
      },
  };
}

}  // namespace

const lingua_copione& lingua_linea() {
  // Built on the first call and kept for the whole run, so the pointers returned by tipi_di,
  // corrispondenti, sezione_di and tipo stay valid. A function-local static is initialised once,
  // even when first called from several threads.
  static const lingua_copione lingua = crea_lingua_linea();
  return lingua;
}

std::string parola_ripetizione(int codici) {
  // Only 4 and 9 have a keyword; any other count is a fault of the program, not of a script.
  if (codici != 4 && codici != 9)
    throw guasto_programma("a signal repetition of " + std::to_string(codici) + " codes");
  return codici == 9 ? parola_ripetizione_9 : parola_ripetizione_4;
}

std::string parola_curva(bool sinistra, int classe) {
  // classi_curva is indexed from 0, so class 1 takes its first entry; a class outside 1 to
  // numero_classi_curva is a fault of the caller.
  if (classe < 1 || classe > numero_classi_curva)
    throw guasto_programma("a curve of class " + std::to_string(classe));
  // The stem comes from the curve kind's own keyword, found by its handler, so the table stays the
  // one place it is written. The side marker and the class's digit follow it.
  return std::string(tipo_di(riga_curva).parola) + (sinistra ? lato_sinistro : lato_destro) +
         classi_curva[classe - 1].cifra;
}

}  // namespace compattatore
