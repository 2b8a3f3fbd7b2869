// The train script: every row after "[generale]", in any section.

#include "reader/gestori_righe.h"
#include "reader/lingua_tabelle.h"
#include "store/stato.h"

namespace compattatore {
namespace {

using namespace tabelle;

// The position column of a stretch row, used by speed limit and adhesion. It is kept exact in
// metres, from 0 to lunghezza_massima + 6900, the same bound the signal and abatement positions
// use. Its destination list is empty, so the position goes into no field of its own: the stretch's
// value is written into the cells it covers.
colonna posizione_stretto(const char* significato) {
  return {"position", tipo_colonna::intero32, "m",         0, lunghezza_massima + 6900,
          1,          conservazione::esatta,  significato, {}};
}

// Builds one destination per object kind, all naming the same cell field, in the order the kinds
// are given. A column whose value lands in several kinds of cell needs this, for example the
// slowdown speed that goes into the end, start and warning cells. An empty list gives an empty
// vector.
std::vector<destinazione> in_celle(const char* campo, std::initializer_list<tipo_oggetto> tipi) {
  std::vector<destinazione> dove;
  for (tipo_oggetto t : tipi) dove.push_back(in_cella(campo, t));
  return dove;
}

// A digit 0 to 9 of a signal's codes, kept in one of its cell's values.
colonna cifra(const char* nome, const char* significato, const char* campo) {
  // The 0 to 9 range is what lets a digit pair read back. For example, 10 x s1 + d1 with s1 = 4
  // and d1 = 2 is stored as 42, and 42 splits back into 4 and 2 only because both digits stay
  // below 10.
  return esatta(nome, tipo_colonna::intero32, "", 0, 9, significato,
                in_cella(campo, tipo_oggetto::segnale));
}

// The kind of one side of a signal, 0 to 2, read back from 3 x sx + dx.
colonna lato(const char* nome, const char* significato) {
  // Both sx and dx go into valore4, beside rapp. Keeping each in 0 to 2 bounds 3 x sx + dx to 0 to
  // 8, so it never spills into the tens digit that rapp holds. For example, sx = 2, dx = 2 and
  // rapp = 0 give 8.
  return esatta(nome, tipo_colonna::intero32, "", 0, 2, significato,
                in_cella("valore4", tipo_oggetto::segnale));
}

// The columns follow the order of the fields in a signal row: position, the left kind and digits,
// rapp, the right kind and digits, then the time. Several columns share one cell field, as s1 and
// d1 share valore1.
std::vector<colonna> colonne_segnale() {
  return {
      {"position",
       tipo_colonna::intero32,
       "m",
       0,
       lunghezza_massima + 6900,
       1,
       conservazione::esatta,
       "where the signal stands; it goes into the cell after its own, with approach markers "
       "100 to 400 m before it",
       {in_cella("tipo_cella", tipo_oggetto::segnale)}},
      lato("sx",
           "kind of the left-hand side, 0 to 2 (1 or 2 on every built-in signal); 2 keeps the "
           "signal's time value. The cell keeps 10 x rapp + 3 x sx + dx, and the approach "
           "markers 10 x (3 x sx + dx) + 1 to 4"),
      cifra("s1", "first left digit; the cell keeps 10 x s1 + d1", "valore1"),
      cifra("s2", "second left digit; the cell keeps 10 x s2 + d2", "valore2"),
      cifra("s3", "third left digit; the cell keeps 10 x s3 + d3", "valore3"),
      cifra("rapp",
            "tens digit of the signal's fourth code: the cell keeps 10 x rapp + 3 x sx + dx",
            "valore4"),
      lato("dx", "kind of the right-hand side, 0 to 2; 0: the signal has no right-hand side"),
      cifra("d1", "first right digit; the cell keeps 10 x s1 + d1", "valore1"),
      cifra("d2", "second right digit; the cell keeps 10 x s2 + d2", "valore2"),
      cifra("d3", "third right digit; the cell keeps 10 x s3 + d3", "valore3"),
      {"tempo",
       tipo_colonna::intero32,
       "",
       0,
       255,
       1,
       conservazione::tempo_segnale,
       "the signal's time value, kept only when sx is 2: 1 to 100 are raised to 101, and the "
       "cell keeps the low 8 bits (240 on one built-in signal, 0 on the others). Its unit and "
       "what the simulator times with it are its own meaning, not described here",
       {in_cella("tempo_segnale", tipo_oggetto::segnale)}},
  };
}

std::vector<colonna> colonne_rallentamento() {
  using enum tipo_oggetto;
  // Traced with the sample row (x = 20000, v = 30, l = 500, f_tt = 1, f_ta = 1, d_v = 0): the
  // start is in cell 20000 / 50 + 1 = 401 and the end in (20000 + 500) / 50 + 1 = 411. Since 20000
  // m is beyond 1500 m, the warning board stands at 18800 m, and f_ta = 1 asks for its four marker
  // cells.
  return {
      {"x", tipo_colonna::intero32, "m", 0, lunghezza_massima + 6900, 1, conservazione::esatta,
       "start of the slowdown, in the cell x / 50 + 1; beyond 1500 m a warning board stands "
       "1200 m before it",
       in_celle("tipo_cella", {inizio_rallentamento, avviso_rallentamento})},
      {"v", tipo_colonna::intero32, "km/h", 0, max16, 1, conservazione::basso_16,
       "speed through the slowdown, kept in its start, end and warning cells; below 110 km/h "
       "the compaction adds an abatement point every 8 cells inside it",
       in_celle("valore1", {fine_rallentamento, inizio_rallentamento, avviso_rallentamento})},
      {"l", tipo_colonna::intero32, "m", 0, lunghezza_massima, 1, conservazione::esatta,
       "length of the slowdown: its end is in the cell (x + l) / 50 + 1",
       in_celle("tipo_cella", {fine_rallentamento})},
      {"f_tt", tipo_colonna::intero32, "", min16, max16, 1, conservazione::basso_16,
       "whole-train flag, carried into the start and end cells. What the simulator does with "
       "it is its own meaning, not described here; the tool stores it as written",
       in_celle("valore3", {fine_rallentamento, inizio_rallentamento})},
      {"f_ta", tipo_colonna::intero32, "", 0, 1, 1, conservazione::esatta,
       "warning-marker flag: non-zero asks for four marker cells just before the warning "
       "board (a start beyond 1500 m only), numbered 1 to 4 from the board back",
       in_celle("tipo_cella", {preavviso_rallentamento})},
      {"d_v", tipo_colonna::intero32, "", min16, max16, 1, conservazione::basso_16,
       "second value of the slowdown's start, end and warning cells (its marker cells then "
       "keep 1 to 4 beside it); 0 for none. What the simulator does with it is its own "
       "meaning, not described here; the tool stores it as written",
       in_celle("valore2", {fine_rallentamento, inizio_rallentamento, avviso_rallentamento})},
  };
}

// A station column kept as written in one field. in_stazione gives the role "station" and the item
// range voce_prima_stazione to voce_primo_cartello.
colonna colonna_stazione(const char* nome, tipo_colonna tipo, const char* unita,
                         std::int64_t minimo, std::int64_t massimo, const char* significato,
                         const char* campo) {
  return esatta(nome, tipo, unita, minimo, massimo, significato, in_stazione(campo));
}

// Where the station stands and the area it shapes.
std::vector<colonna> colonne_area_stazione() {
  const auto i8 = tipo_colonna::intero8;
  const auto i32 = tipo_colonna::intero32;
  // Position and length both name valore_a and valore_b, so those fields are not either value as
  // written. For the sample station (position 34250, type 22, length 300), the type is outside 5
  // to 8, so the area runs from 34250 - 150 = 34100 to 34250 + 150 = 34400 m. Position steps by
  // metri_per_cella, and its bound is lunghezza_massima + 6200 rather than + 6900.
  return {
      {"position",
       i32,
       "m",
       0,
       lunghezza_massima + 6200,
       metri_per_cella,
       conservazione::esatta,
       "where the station stands, a multiple of 50",
       {in_stazione("valore_c"), in_stazione("valore_a"), in_stazione("valore_b")}},
      {"type",
       i8,
       "",
       0,
       255,
       1,
       conservazione::esatta,
       "the station type. It shapes the area: 5 and 6 from position - length to position + "
       "150, 7 and 8 from position - length to position + length, any other from position - "
       "length / 2 to position + length / 2. Below 25 the station gets a stop point near the "
       "end of its area, with four approach markers before it except for 5 and 6; 25 and "
       "more place nothing on the route. The built-in run uses 8 for its first station, 4 "
       "for its last, 12 and 22 for stations with a stop point and 26 and 27 for stations "
       "without one; what else a type means is the simulator's own meaning, not described "
       "here",
       {in_stazione("categoria")}},
      {"length",
       i32,
       "m",
       100,
       lunghezza_massima,
       100,
       conservazione::esatta,
       "the station's length, a multiple of 100; it shapes the area and is not kept",
       {in_stazione("valore_a"), in_stazione("valore_b")}},
  };
}

// Columns 7 to 12 of a station reach its item row as written and shape
// nothing the tool works out: what is known of them is how the built-in run
// writes them.
constexpr const char* uso_7_8 =
    "1 at the built-in stations of types 8, 12 and 4, 0 at the others. What the simulator "
    "makes of it is its own meaning, not described here; the tool stores it as written";
constexpr const char* uso_9 =
    "0 at every built-in station. What the simulator makes of it is its own meaning, not "
    "described here; the tool stores it as written";
constexpr const char* uso_10 =
    "4 at the built-in stations of types 8, 12 and 22, 2 at the last, 0 at types 26 and 27. "
    "What the simulator makes of it is its own meaning, not described here; the tool stores "
    "it as written";
constexpr const char* uso_11_12 =
    "1 at the built-in stations of types 4, 8, 12 and 22, 0 at types 26 and 27. What the "
    "simulator makes of it is its own meaning, not described here; the tool stores it as "
    "written";

// These columns follow the type and length in a station row. In the sample row, flag 4, flag 5,
// area extension and columns 7 to 9 are 0, column 10 is 4, and columns 11 and 12 are 1, which
// agrees with the built-in values given for type 22.
std::vector<colonna> colonne_opzioni_stazione() {
  const auto i8 = tipo_colonna::intero8;
  const auto i16 = tipo_colonna::intero16;
  return {
      colonna_stazione("flag 4", i8, "", 0, 255,
                       "a flag, 1 at the last station of the built-in run and 0 at the others. "
                       "What the simulator makes of it is its own meaning, not described here; "
                       "the tool stores it as written",
                       "opzione"),
      colonna_stazione("flag 5", i8, "", 0, 255,
                       "a flag, kept only for a station at least 600 m long that is not the "
                       "first, cleared otherwise (0 at every built-in station). What the "
                       "simulator makes of it is its own meaning, not described here",
                       "byte4"),
      colonna_stazione("area extension", i8, "", 0, 1,
                       "for types other than 5 to 8, non-zero moves the end of the area 50 m on; "
                       "cleared for the first station",
                       "byte3"),
      colonna_stazione("column 7", i16, "", min16, max16, uso_7_8, "intero1"),
      colonna_stazione("column 8", i16, "", min16, max16, uso_7_8, "intero2"),
      colonna_stazione("column 9", i8, "", 0, 255, uso_9, "byte1"),
      colonna_stazione("column 10", i16, "", min16, max16, uso_10, "intero3"),
      colonna_stazione("column 11", i16, "", min16, max16, uso_11_12, "intero4"),
      colonna_stazione("column 12", i16, "", min16, max16, uso_11_12, "intero5"),
  };
}

// The stop and the scheduled time.
std::vector<colonna> colonne_orario_stazione() {
  // All three time columns name valore_d, because they are kept together as one count of seconds.
  // The sample row's 7, 5 and 0 give 7 x 3600 + 5 x 60 + 0 = 25500.
  const auto i32 = tipo_colonna::intero32;
  return {
      colonna_stazione("stop time", tipo_colonna::intero8, "s", 0, 255,
                       "how long the train stops at the station; 0 where it does not stop "
                       "(the built-in run: 1 at its first station, 0 at its last, 30 or 60 "
                       "at the stops)",
                       "byte2"),
      colonna_stazione("hours", i32, "h", 0, 23,
                       "scheduled time at the station: hours; with the minutes and seconds it "
                       "is kept as seconds since midnight, and 0:00:00 stands for no time. "
                       "Whether the simulator takes it as the arrival or the departure is its "
                       "own meaning, not described here",
                       "valore_d"),
      colonna_stazione("minutes", i32, "min", 0, 59, "scheduled time at the station: minutes",
                       "valore_d"),
      colonna_stazione("seconds", i32, "s", 0, 59, "scheduled time at the station: seconds",
                       "valore_d"),
  };
}

// The name is the only text column of a station. Its bound is testo_massimo, and it goes to the
// item's testo field.
colonna colonna_nome_stazione() {
  return esatta("name", tipo_colonna::testo, "", 0, testo_massimo,
                "the station's name, up to the end of the line, kept in its item row; a comma "
                "ends it",
                in_stazione("testo"));
}

// The parts are appended in the order the fields come in a station row, as the sample row shows:
// area, options, timetable, then the name last. Reordering them would shift which field each
// column describes.
std::vector<colonna> colonne_stazione() {
  std::vector<colonna> colonne;
  for (const auto& parte :
       {colonne_area_stazione(), colonne_opzioni_stazione(), colonne_orario_stazione()})
    colonne.insert(colonne.end(), parte.begin(), parte.end());
  colonne.push_back(colonna_nome_stazione());
  return colonne;
}

// A header value kept in one field of a single item. in_voce gets the same row number as both its
// first and last item, so the value reaches only that item.
colonna valore_generale(const char* nome, tipo_colonna tipo, const char* unita, std::int64_t minimo,
                        std::int64_t massimo, const char* significato, const char* campo,
                        int riga) {
  return esatta(nome, tipo, unita, minimo, massimo, significato,
                in_voce(campo, "header value", riga, riga));
}

// The percentage goes into valore_a of voce_totali. The coaches row uses valore_c of the same
// item, so the two rows do not overwrite each other. Both keywords are listed, and the row is read
// in the train phase, in any order.
tipo_riga tipo_massa_frenata() {
  return {"braked mass",
          "percentuale massa frenata",
          {{"frenata", true}, {"massa", true}},
          fase_lettura::treno,
          false,
          {valore_generale("percentage", tipo_colonna::intero32, "%", 0, max32,
                           "the train's braked-mass percentage, in per cent (130 in the "
                           "built-in run)",
                           "valore_a", voce_totali)},
          ordine_righe::libero,
          {stato_errore_lettura},
          "The braked-mass percentage of the train.",
          "percentuale massa frenata,    130",
          riga_massa_frenata};
}

// The number of coaches goes into valore_c of voce_totali. A value outside 0 to max32 is refused
// with stato_errore_lettura, the only status this kind lists.
tipo_riga tipo_vetture() {
  return {"coaches",
          "numero vetture",
          {{"vetture", true}},
          fase_lettura::treno,
          false,
          {valore_generale("coaches", tipo_colonna::intero32, "", 0, max32,
                           "how many coaches the train has (5 in the built-in run)", "valore_c",
                           voce_totali)},
          ordine_righe::libero,
          {stato_errore_lettura},
          "The number of coaches.",
          "numero vetture,    5",
          riga_vetture};
}

// The speed range 0 to 1275 in steps of 5 fits one byte once divided: 1275 / 5 = 255. The sample
// 85 km/h is kept as 17. Rows must come in increasing positions, because each row closes the
// stretch of the one before it.
tipo_riga tipo_velocita() {
  return {"speed limit",
          "velocita",
          {{"velocit", true}},
          fase_lettura::treno,
          false,
          {posizione_stretto("where the limit begins; it holds up to the next row"),
           {"speed",
            tipo_colonna::intero32,
            "km/h",
            0,
            1275,
            5,
            conservazione::quinto,
            "the line speed; each cell keeps a fifth of it, rounded, in one byte",
            {in_ogni_cella("velocita_limite")}}},
          ordine_righe::posizioni_crescenti,
          {stato_fuori_percorso, stato_errore_lettura},
          "A speed limit from a position on. Its cells are written when the next row, or the "
          "end of the script, closes its stretch.",
          "velocita,    1600,    85",
          riga_velocita};
}

// In the 0 to 255 range, keeping the low 8 bits loses nothing, so the sample's 81 stays 81. Like
// the speed limit, rows must come in increasing positions, and a position off the route raises
// stato_fuori_percorso.
tipo_riga tipo_aderenza() {
  return {"adhesion",
          "aderenza",
          {{"aderenza", true}},
          fase_lettura::treno,
          false,
          {posizione_stretto("where the adhesion begins; it holds up to the next row"),
           {"adhesion",
            tipo_colonna::intero32,
            "%",
            0,
            255,
            1,
            conservazione::basso_8,
            "the adhesion from there on, in per cent: 100 on most of the built-in line, 75 and "
            "81 on a stretch of it; each cell keeps its low 8 bits. How the simulator weighs it "
            "is its own meaning, not described here",
            {in_ogni_cella("aderenza")}}},
          ordine_righe::posizioni_crescenti,
          {stato_fuori_percorso, stato_errore_lettura},
          "The adhesion from a position on.",
          "aderenza,   15300,    81",
          riga_aderenza};
}

// The clock goes into intero3 to intero5 of voce_treno. The sand row uses intero1 of the same
// item. The sample row gives 6:37:45.
tipo_riga tipo_orologio() {
  return {
      "starting clock",
      "orologio",
      {{"orologio", true}},
      fase_lettura::treno,
      false,
      {valore_generale("hours", tipo_colonna::intero16, "h", 0, 23,
                       "the hour the scenario's clock shows at the start", "intero3", voce_treno),
       valore_generale("minutes", tipo_colonna::intero16, "min", 0, 59,
                       "the minutes the scenario's clock shows at the start", "intero4",
                       voce_treno),
       valore_generale("seconds", tipo_colonna::intero16, "s", 0, 59,
                       "the seconds the scenario's clock shows at the start", "intero5",
                       voce_treno)},
      ordine_righe::libero,
      {stato_errore_lettura},
      "The scenario's clock at the start. Blanks alone may separate the three numbers.",
      "orologio,    6               37            45 ",
      riga_orologio};
}

// The sand value is kept in intero1 of voce_treno, within the int16 range. Its only listed status
// is a reading error.
tipo_riga tipo_sabbia() {
  return {"sand",
          "sabbia",
          {{"sabbia", true}},
          fase_lettura::treno,
          false,
          {valore_generale("sand", tipo_colonna::intero16, "", min16, max16,
                           "the train's sand supply, a whole number without a unit (300 in the "
                           "built-in run). The quantity it stands for is the simulator's own "
                           "meaning, not described here; the tool stores it as written",
                           "intero1", voce_treno)},
          ordine_righe::libero,
          {stato_errore_lettura},
          "The train's sand supply.",
          "sabbia,    300",
          riga_sabbia};
}

// Traced with the sample row, the fields read position 66850, sx 2, s1 4, s2 1, s3 0, rapp 0, dx
// 2, d1 2, d2 1, d3 0 and time 0. The cell keeps 42, 11, 0 and 10 x 0 + 3 x 2 + 2 = 8. Since sx is
// 2, the time value is kept.
tipo_riga tipo_segnale() {
  return {"signal",
          "segnale",
          {{"segnale", true}},
          fase_lettura::treno,
          false,
          colonne_segnale(),
          ordine_righe::libero,
          {stato_fuori_percorso, stato_segnale_occupato, stato_abbattimento_segnale,
           stato_errore_lettura},
          "A signal with the codes of its two sides, as digit pairs: 10 x s1 + d1, 10 x s2 + "
          "d2, 10 x s3 + d3 and 10 x rapp + 3 x sx + dx, which read back when the digits lie in "
          "0 to 9 and the kinds in 0 to 2. Which aspect a kind or a digit shows is the "
          "simulator's own meaning, not described here; the tool stores them as written.",
          "segnale,   66850,   2, 4, 1,  0, 0,    2,  2,1,0, 0",
          riga_segnale};
}

// Slowdown rows may come in any order, unlike stations and stretches. Most of the statuses listed
// here concern the cells it needs: the warning board, the start and end, the markers and the
// abatement points around it.
tipo_riga tipo_rallentamento() {
  return {"slowdown",
          "rallentamento",
          {{"rallentamento", true}},
          fase_lettura::treno,
          false,
          colonne_rallentamento(),
          ordine_righe::libero,
          {stato_fuori_percorso, stato_avviso_occupato, stato_inizio_rallentamento,
           stato_fine_rallentamento, stato_preavvisi_occupati, stato_guardia_rallentamento,
           stato_punto_rallentamento, stato_errore_lettura},
          "A temporary slowdown: its start and end cells, a warning board 1200 m ahead beyond "
          "1500 m, and on request four marker cells before the warning. The compaction adds "
          "abatement points around it.",
          "rallentamento,  20000,  30,  500,  1,  1,  0",
          riga_rallentamento};
}

// The position column names two cell kinds, while the speed column names only abbattimento. A
// speed of 0 or less leaves the point without a value, which matches the second kind having no
// speed field. For the sample, 12000 / 50 puts the point in cell 240, with speed 60.
tipo_riga tipo_abbattimento() {
  return {"abatement",
          "abbattimento",
          {{"abbattimento", true}},
          fase_lettura::treno,
          false,
          {{"position", tipo_colonna::intero32, "m", 0, lunghezza_massima + 6900, 1,
            conservazione::esatta,
            "where the abatement point stands, in its own cell, position / 50, rounded (a "
            "signal at the same position takes the cell after it)",
            in_celle("tipo_cella",
                     {tipo_oggetto::abbattimento, tipo_oggetto::abbattimento_senza_valore})},
           {"speed",
            tipo_colonna::intero32,
            "km/h",
            min16,
            max16,
            1,
            conservazione::basso_16,
            "the speed of the abatement point; 0 or less for a point without a speed",
            {in_cella("valore1", tipo_oggetto::abbattimento)}}},
          ordine_righe::libero,
          {stato_fuori_percorso, stato_abbattimento_occupato, stato_errore_lettura},
          "An abatement point.",
          "abbattimento,  12000,  60",
          riga_abbattimento};
}

// Stations must come in increasing positions, since the item rows are numbered in reading order
// and each area must start at least 350 m after the previous one ends. The statuses cover a
// position off the 50 m grid, a bad length, too many stations, a station too close and the first
// stop.
tipo_riga tipo_stazione() {
  return {
      "station",
      "stazione",
      {{"stazione", true}},
      fase_lettura::treno,
      false,
      colonne_stazione(),
      ordine_righe::posizioni_crescenti,
      {stato_fuori_percorso, stato_stazione_non_multipla, stato_lunghezza_stazione,
       stato_stazioni_troppe, stato_stazione_vicina, stato_fermata_iniziale, stato_errore_lettura},
      "A station of the run, in the order of the run: item row 1 for the first, 2 for the "
      "second and so on. Its area starts at least 350 m after the previous station's ends.",
      "stazione,   34250,  22,  300,  0,  0,  0,  0,  0,  0,  4,  1,  1,  60,  7,  5,  0, "
      "PRATOSERENO",
      riga_stazione};
}

// The reader tries the row kinds in the order listed here.
lingua_copione crea_lingua_treno() {
  // Each section lists the row keywords it holds, and the two sections with an empty list accept
  // no rows of their own. Every kind here is read in fase_lettura::treno, which is the phase the
  // train reader asks this language for. Because every kind whose keywords match a row reads it in
  // turn, the order of this list is the order of those reads.
  return {
      "train script",
      "NAME_NUMBER-.txt",
      {
          {"[generale]",
           "Everything before it is passed over. The train's own values follow it.",
           {"numero vetture", "percentuale massa frenata", "sabbia", "orologio"}},
          {"[aderenze]", "Adhesion along the line, in order.", {"aderenza"}},
          {"[vel_limite]", "Speed limits along the line, in order.", {"velocita"}},
          {"[stazioni]", "The stations of the run, in order.", {"stazione"}},
          {"[rallentamenti]", "Slowdowns and abatements.", {"rallentamento", "abbattimento"}},
          {"[segnali]", "Signals.", {"segnale"}},
          {"[codici]", "Kept for the layout of the built-in script; no row kind of its own.", {}},
          {"[fine]", "The end of the script: its last field is never acted on.", {}},
      },
      {
          tipo_massa_frenata(),
          tipo_vetture(),
          tipo_velocita(),
          tipo_aderenza(),
          tipo_orologio(),
          tipo_sabbia(),
          tipo_segnale(),
          tipo_rallentamento(),
          tipo_abbattimento(),
          tipo_stazione(),
      },
  };
}

}  // namespace

const lingua_copione& lingua_treno() {
  // A function-local static is built once, on the first call, and its initialisation is
  // thread-safe under the language's rules. Every later call returns the same object, so
  // references to it stay valid for the rest of the program.
  static const lingua_copione lingua = crea_lingua_treno();
  return lingua;
}

}  // namespace compattatore
