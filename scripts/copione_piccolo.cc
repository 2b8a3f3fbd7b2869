// The small example, Lago_Verde and its train 101: a 6 km line with every
// row kind of both scripts, each row under a comment row that says what it
// does. A comment row is one field holding "-", which the reader passes
// over; so a comment holds no comma, and only one stands before each row
// (the reader passes over at most two such fields in a row among the
// feature rows and in the train script).
//
// The objects keep clear of one another's cells: the signal's cell 47 is a
// mountain marker's, which any object may take; the slowdown's warning
// markers (cells 63 to 66) and the completion's guard points before its
// start (cells 86, 80 and 73) stay off the stations' stop points (5, 56,
// 112) and the sign's cell 71.

#include <string>
#include <vector>

#include "scripts/esempi.h"

namespace compattatore {

tabella_righe righe_linea_piccola() {
  return tabella_righe(std::vector<std::string>{
      "[generale]",
      "-- The line is 6000 m long: the route gets a cell every 50 m up to 13000 m.",
      "lunghezza percorso,  6000",
      "-- At 0 m the kilometric chainage is 12000 m (flag 0: kept as written).",
      "progressiva chilometrica uno,  0,  12000,  0",
      "-- No second reference: 0 0 0 gives none.",
      "progressiva chilometrica due,  0,  0,  0",
      "-- No third reference either.",
      "progressiva chilometrica tre,  0,  0,  0",
      "-- Scenery settings one to three: the values of the built-in line.",
      "sfondo uno,  0",
      "-- Scenery setting two.",
      "sfondo due,  1",
      "-- Scenery setting three.",
      "sfondo tre,  4000",
      "-- Signal repetition with 4 codes from 1000 m to 5500 m.",
      "ripetizione segnali 4 codici,  1000,  5500",
      "[curve]",
      "-- A left-hand curve of class 4 (a radius of about 1000 m) from 800 m to 1100 m.",
      "curvas4,  800,  300",
      "-- A right-hand curve of class 3 (about 2500 m) from 2500 m to 3100 m.",
      "curvad3,  2500,  600",
      "[pendenze]",
      "-- Level from the start.",
      "pendenza,  0,  0",
      "-- Climbing: gradient 8 from 1000 m.",
      "pendenza,  1000,  8",
      "-- Descending: gradient -6 from 3000 m.",
      "pendenza,  3000,  -6",
      "-- Level again from 4500 m to the end.",
      "pendenza,  4500,  0",
      "[montagne]",
      "-- A mountain stretch of type 2 with markers (12 = 2 + 10) from 2000 m to 3200 m.",
      "montagna,  2000,  3200,  12",
      "[cartelli]",
      "-- A speed-indicator board at 1200 m with one set: 60 70 70 km/h.",
      "indicatori_vmax,  1200,  60,  70,  70,  0,  ,  ,  ,  0",
      "[indicazioni]",
      "-- A sign at 3500 m.",
      "cartello indicatore,  3500,  BIVIO NORD",
      "[fine]",
  });
}

tabella_righe righe_treno_piccolo() {
  return tabella_righe(std::vector<std::string>{
      "[generale]",
      "-- The train has 3 coaches.",
      "numero vetture,  3",
      "-- Its braked-mass percentage is 120.",
      "percentuale massa frenata,  120",
      "-- Its sand supply: the value of the built-in train.",
      "sabbia,  300",
      "-- The scenario's clock starts at 8:00:00.",
      "orologio,  8,  0,  0",
      "[stazioni]",
      "-- The first station (type 8) at 0 m: due at 8:02:00.",
      "stazione,  0,  8,  300,  0,  0,  0,  1,  1,  0,  4,  1,  1,  1,  8,  2,  0,  LAGO VERDE",
      "-- A stop of 30 s at 2700 m (type 22): due at 8:06:00.",
      "stazione,  2700,  22,  300,  0,  0,  0,  0,  0,  0,  4,  1,  1,  30,  8,  6,  0,  PRATO",
      "-- The last station (type 4 and flag 4 set) at 5500 m: due at 8:11:00.",
      "stazione,  5500,  4,  300,  1,  0,  0,  1,  1,  0,  2,  1,  1,  0,  8,  11,  0,  BORGO",
      "[segnali]",
      "-- A signal at 2300 m: left-hand side of kind 2 with digits 4 1 0; no right-hand side.",
      "segnale,  2300,  2,  4,  1,  0,  0,  0,  0,  0,  0,  0",
      "[vel_limite]",
      "-- 60 km/h from the start.",
      "velocita,  0,  60",
      "-- 80 km/h from 1500 m.",
      "velocita,  1500,  80",
      "-- 60 km/h again from 5000 m to the end.",
      "velocita,  5000,  60",
      "[rallentamenti]",
      "-- A slowdown to 30 km/h for 300 m from 4500 m: warning 1200 m ahead with markers.",
      "rallentamento,  4500,  30,  300,  1,  1,  0",
      "-- An abatement point at 1500 m with 60 km/h.",
      "abbattimento,  1500,  60",
      "[aderenze]",
      "-- Adhesion 100 per cent from the start.",
      "aderenza,  0,  100",
      "-- 80 per cent from 3000 m.",
      "aderenza,  3000,  80",
      "-- 100 per cent again from 3600 m to the end.",
      "aderenza,  3600,  100",
      "[fine]",
  });
}

}  // namespace compattatore
