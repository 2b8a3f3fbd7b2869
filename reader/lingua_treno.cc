// The train script: every row after "[generale]", in any section.

#include "reader/gestori_righe.h"
#include "reader/lingua_tabelle.h"
#include "store/stato.h"

namespace compattatore {
namespace {

using namespace tabelle;

colonna posizione_stretto(const char* significato) {
  return {"position", tipo_colonna::intero32, "m",         0, lunghezza_massima + 6900,
          1,          conservazione::esatta,  significato, {}};
}

std::vector<destinazione> in_celle(const char* campo, std::initializer_list<tipo_oggetto> tipi) {
  std::vector<destinazione> dove;
  for (tipo_oggetto t : tipi) dove.push_back(in_cella(campo, t));
  return dove;
}

// A digit 0 to 9 of a signal's codes, kept in one of its cell's values.
colonna cifra(const char* nome, const char* significato, const char* campo) {
  return esatta(nome, tipo_colonna::intero32, "", 0, 9, significato,
                in_cella(campo, tipo_oggetto::segnale));
}

// The kind of one side of a signal, 0 to 2, read back from 3 x sx + dx.
colonna lato(const char* nome, const char* significato) {
  return esatta(nome, tipo_colonna::intero32, "", 0, 2, significato,
                in_cella("valore4", tipo_oggetto::segnale));
}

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
           "kind of the left-hand side: 0 none, 1 or 2; the cell keeps 10 x rapp + 3 x sx + dx"),
      cifra("s1", "first left digit; the cell keeps 10 x s1 + d1", "valore1"),
      cifra("s2", "second left digit; the cell keeps 10 x s2 + d2", "valore2"),
      cifra("s3", "third left digit; the cell keeps 10 x s3 + d3", "valore3"),
      cifra("rapp", "tens digit of the fourth code", "valore4"),
      lato("dx", "kind of the right-hand side: 0 none, 1 or 2"),
      cifra("d1", "first right digit", "valore1"),
      cifra("d2", "second right digit", "valore2"),
      cifra("d3", "third right digit", "valore3"),
      {"tempo",
       tipo_colonna::intero32,
       "",
       0,
       255,
       1,
       conservazione::tempo_segnale,
       "time value, kept only when sx is 2; 1 to 100 are raised to 101",
       {in_cella("tempo_segnale", tipo_oggetto::segnale)}},
  };
}

std::vector<colonna> colonne_rallentamento() {
  using enum tipo_oggetto;
  return {
      {"x", tipo_colonna::intero32, "m", 0, lunghezza_massima + 6900, 1, conservazione::esatta,
       "start of the slowdown; beyond 1500 m a warning board stands 1200 m before it",
       in_celle("tipo_cella", {inizio_rallentamento, avviso_rallentamento})},
      {"v", tipo_colonna::intero32, "km/h", 0, max16, 1, conservazione::basso_16,
       "speed through the slowdown",
       in_celle("valore1", {fine_rallentamento, inizio_rallentamento, avviso_rallentamento})},
      {"l", tipo_colonna::intero32, "m", 0, lunghezza_massima, 1, conservazione::esatta,
       "length of the slowdown", in_celle("tipo_cella", {fine_rallentamento})},
      {"f_tt", tipo_colonna::intero32, "", min16, max16, 1, conservazione::basso_16,
       "whole-train flag, carried into the start and end cells",
       in_celle("valore3", {fine_rallentamento, inizio_rallentamento})},
      {"f_ta", tipo_colonna::intero32, "", 0, 1, 1, conservazione::esatta,
       "non-zero asks for four marker cells before the warning board",
       in_celle("tipo_cella", {preavviso_rallentamento})},
      {"d_v", tipo_colonna::intero32, "", min16, max16, 1, conservazione::basso_16,
       "second value of the slowdown's cells; 0 for none",
       in_celle("valore2", {fine_rallentamento, inizio_rallentamento, avviso_rallentamento})},
  };
}

colonna colonna_stazione(const char* nome, tipo_colonna tipo, const char* unita,
                         std::int64_t minimo, std::int64_t massimo, const char* significato,
                         const char* campo) {
  return esatta(nome, tipo, unita, minimo, massimo, significato, in_stazione(campo));
}

// Where the station stands and the area it shapes.
std::vector<colonna> colonne_area_stazione() {
  const auto i8 = tipo_colonna::intero8;
  const auto i32 = tipo_colonna::intero32;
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
       "the station type: 5 to 8 shape the area one way, any other below 25 another; below 25 "
       "the train may stop (a stop point and approach markers, none for 5 and 6); 25 and more "
       "place nothing on the route",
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

std::vector<colonna> colonne_opzioni_stazione() {
  const auto i8 = tipo_colonna::intero8;
  const auto i16 = tipo_colonna::intero16;
  return {
      colonna_stazione("flag 4", i8, "", 0, 255, "stored unchanged", "opzione"),
      colonna_stazione("flag 5", i8, "", 0, 255,
                       "kept only for a station at least 600 m long that is not the first",
                       "byte4"),
      colonna_stazione("area extension", i8, "", 0, 1,
                       "for types other than 5 to 8, non-zero moves the end of the area 50 m on; "
                       "cleared for the first station",
                       "byte3"),
      colonna_stazione("column 7", i16, "", min16, max16, "stored unchanged", "intero1"),
      colonna_stazione("column 8", i16, "", min16, max16, "stored unchanged", "intero2"),
      colonna_stazione("column 9", i8, "", 0, 255, "stored unchanged", "byte1"),
      colonna_stazione("column 10", i16, "", min16, max16, "stored unchanged", "intero3"),
      colonna_stazione("column 11", i16, "", min16, max16, "stored unchanged", "intero4"),
      colonna_stazione("column 12", i16, "", min16, max16, "stored unchanged", "intero5"),
  };
}

// The stop and the scheduled time.
std::vector<colonna> colonne_orario_stazione() {
  const auto i32 = tipo_colonna::intero32;
  return {
      colonna_stazione("stop time", tipo_colonna::intero8, "s", 0, 255,
                       "how long the train stops; 0: it passes", "byte2"),
      colonna_stazione("hours", i32, "h", 0, 23, "scheduled time at the station: hours",
                       "valore_d"),
      colonna_stazione("minutes", i32, "min", 0, 59, "minutes", "valore_d"),
      colonna_stazione("seconds", i32, "s", 0, 59, "seconds", "valore_d"),
  };
}

colonna colonna_nome_stazione() {
  return esatta("name", tipo_colonna::testo, "", 0, testo_massimo,
                "the station's name, up to the end of the line; a comma ends it",
                in_stazione("testo"));
}

std::vector<colonna> colonne_stazione() {
  std::vector<colonna> colonne;
  for (const auto& parte :
       {colonne_area_stazione(), colonne_opzioni_stazione(), colonne_orario_stazione()})
    colonne.insert(colonne.end(), parte.begin(), parte.end());
  colonne.push_back(colonna_nome_stazione());
  return colonne;
}

colonna valore_generale(const char* nome, tipo_colonna tipo, const char* unita, std::int64_t minimo,
                        std::int64_t massimo, const char* significato, const char* campo,
                        int riga) {
  return esatta(nome, tipo, unita, minimo, massimo, significato,
                in_voce(campo, "header value", riga, riga));
}

tipo_riga tipo_massa_frenata() {
  return {"braked mass",
          "percentuale massa frenata",
          {{"frenata", true}, {"massa", true}},
          fase_lettura::treno,
          false,
          {valore_generale("percentage", tipo_colonna::intero32, "%", 0, max32,
                           "the train's braked-mass percentage", "valore_a", voce_totali)},
          ordine_righe::libero,
          {stato_errore_lettura},
          "The braked-mass percentage of the train.",
          "percentuale massa frenata,    130",
          riga_massa_frenata};
}

tipo_riga tipo_vetture() {
  return {"coaches",
          "numero vetture",
          {{"vetture", true}},
          fase_lettura::treno,
          false,
          {valore_generale("coaches", tipo_colonna::intero32, "", 0, max32, "the number of coaches",
                           "valore_c", voce_totali)},
          ordine_righe::libero,
          {stato_errore_lettura},
          "The number of coaches.",
          "numero vetture,    5",
          riga_vetture};
}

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
            "the adhesion from there on; each cell keeps its low 8 bits",
            {in_ogni_cella("aderenza")}}},
          ordine_righe::posizioni_crescenti,
          {stato_fuori_percorso, stato_errore_lettura},
          "The adhesion from a position on.",
          "aderenza,   15300,    81",
          riga_aderenza};
}

tipo_riga tipo_orologio() {
  return {
      "starting clock",
      "orologio",
      {{"orologio", true}},
      fase_lettura::treno,
      false,
      {valore_generale("hours", tipo_colonna::intero16, "h", 0, 23, "hours", "intero3", voce_treno),
       valore_generale("minutes", tipo_colonna::intero16, "min", 0, 59, "minutes", "intero4",
                       voce_treno),
       valore_generale("seconds", tipo_colonna::intero16, "s", 0, 59, "seconds", "intero5",
                       voce_treno)},
      ordine_righe::libero,
      {stato_errore_lettura},
      "The scenario's clock at the start. Blanks alone may separate the three numbers.",
      "orologio,    6               37            45 ",
      riga_orologio};
}

tipo_riga tipo_sabbia() {
  return {"sand",
          "sabbia",
          {{"sabbia", true}},
          fase_lettura::treno,
          false,
          {valore_generale("sand", tipo_colonna::intero16, "", min16, max16, "the sand supply",
                           "intero1", voce_treno)},
          ordine_righe::libero,
          {stato_errore_lettura},
          "The train's sand supply.",
          "sabbia,    300",
          riga_sabbia};
}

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
          "A signal with the codes of its two sides, as digit pairs.",
          "segnale,   66850,   2, 4, 1,  0, 0,    2,  2,1,0, 0",
          riga_segnale};
}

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

tipo_riga tipo_abbattimento() {
  return {"abatement",
          "abbattimento",
          {{"abbattimento", true}},
          fase_lettura::treno,
          false,
          {{"position", tipo_colonna::intero32, "m", 0, lunghezza_massima + 6900, 1,
            conservazione::esatta, "where the abatement point stands (its own cell)",
            in_celle("tipo_cella",
                     {tipo_oggetto::abbattimento, tipo_oggetto::abbattimento_senza_valore})},
           {"speed",
            tipo_colonna::intero32,
            "km/h",
            min16,
            max16,
            1,
            conservazione::basso_16,
            "the speed; 0 or less for a point without a speed",
            {in_cella("valore1", tipo_oggetto::abbattimento)}}},
          ordine_righe::libero,
          {stato_fuori_percorso, stato_abbattimento_occupato, stato_errore_lettura},
          "An abatement point.",
          "abbattimento,  12000,  60",
          riga_abbattimento};
}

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
  static const lingua_copione lingua = crea_lingua_treno();
  return lingua;
}

}  // namespace compattatore
