// Mountain rows tried through the reader's own step on a route of their own.

#include "decompile/montagne.h"
#include "reader/contesto_lettura.h"
#include "reader/gestori_righe.h"
#include "store/scenario.h"

namespace compattatore {

// Builds a route of `celle` default cells, feeds the rows to memo_montagna in order, then reads
// back each cell's type and whether it holds a mountain marker.
std::optional<celle_montagne> ripeti_montagne(std::size_t celle,
                                              const std::vector<montagna_scritta>& righe,
                                              std::string& perche) {
  // Refuses before anything is built when there are more rows than massimo_montagne.
  if (righe.size() > static_cast<std::size_t>(massimo_montagne)) {
    perche = "the mountains need " + std::to_string(righe.size()) + " rows; the reader takes " +
             std::to_string(massimo_montagne);
    return std::nullopt;
  }
  scenario s;
  s.percorso.assign(celle, cella{});
  s.fine_percorso = static_cast<std::int32_t>(celle) - 1;
  for (const montagna_scritta& r : righe) {
    const std::int64_t prima = cella_posizione(r.inizio), ultima = ultima_cella_fino_a(r.fine);
    // A row whose first cell lies past its last covers no cell, as a separator does, so only its
    // start is checked.
    if (oltre_percorso(s, r.inizio) ||
        (prima <= ultima && (!s.cella_esiste(prima) || !s.cella_esiste(ultima)))) {
      perche = "a mountain from " + std::to_string(r.inizio) + " m to " + std::to_string(r.fine) +
               " m lies outside the route";
      return std::nullopt;
    }
    // Rows are applied in their given order, so their order decides what later rows paint over.
    memo_montagna(s, static_cast<std::int32_t>(r.inizio), static_cast<std::int32_t>(r.fine),
                  static_cast<std::int32_t>(r.tipo));
  }
  celle_montagne c;
  // One entry for each cell, in route order, so the indices match l.celle.
  for (const cella& cl : s.percorso) {
    c.tipo.push_back(cl.tipo_montagna);
    c.segno.push_back(cl.tipo_cella == tipo_oggetto::segno_montagna);
  }
  return c;
}

std::optional<std::string> differenza_montagne(const lavoro_decompilazione& l,
                                               const celle_montagne& c) {
  // Needs `c` built on a route at least as long as l.celle.
  for (std::size_t i = 0; i < l.celle.size(); ++i) {
    const cella& file = l.celle[i];
    if (file.tipo_montagna != c.tipo[i])
      return "cell " + std::to_string(i) + " has the mountain type " +
             std::to_string(file.tipo_montagna) + ", the rows give " + std::to_string(c.tipo[i]);
    const bool segno = file.tipo_cella == tipo_oggetto::segno_montagna;
    // Other object kinds in the files are not compared, since a later object may have overwritten
    // the marker.
    if ((segno || file.tipo_cella == tipo_oggetto::vuota) && segno != c.segno[i])
      return segno ? "the mountain marker of cell " + std::to_string(i) +
                         " is on no mountain's fourth cell"
                   : "the rows leave a mountain marker in the empty cell " + std::to_string(i);
  }
  return std::nullopt;
}

montagna_scritta separatore_montagne(std::int64_t inizio) {
  // An end of -1000 m lies before any start, so the row covers no cell.
  return {inizio, -1000, 0, "covers no cell: the next mountain keeps its type"};
}

std::int64_t colonna_tipo(std::uint8_t tipo, bool con_segni) {
  // The reader takes 10 off a type above 10 and marks the mountain, then
  // keeps the low 8 bits: 266 is type 0 with markers, -245 type 11 without.
  if (con_segni) return tipo == 0 ? 266 : tipo + 10;
  // Types 0 to 10 go as they are; 200 becomes -56, whose low 8 bits are 200 again.
  return tipo <= 10 ? tipo : tipo - 256;
}

}  // namespace compattatore
