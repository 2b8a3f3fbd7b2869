/*
 * Renders a scenario's route cells as short text for test comparisons and failure messages.
 * descrivi_celle lists each cell from da to a that holds an object or a marker. tratti folds one
 * byte field into runs of equal values. PrintTo writes every field of a single cell. All three
 * take the scenario or cell by const reference and read cells through cella_in.
 */
#include "tests/celle.h"

#include <ostream>

namespace compattatore {

std::string descrivi_celle(const scenario& s, std::int64_t da, std::int64_t a) {
  std::string testo;
  for (std::int64_t i = da; i <= a; ++i) {
    const cella& c = s.cella_in(i);
    std::string parte;
    // A cell counts as an object when its type is not vuota or any valore or tempo_segnale is
    // non-zero. tempo_segnale is written only when it is non-zero, so a cell with it reads
    // "t1,40,10,0,6" and one without it reads "t1,0,0,0,0".
    if (c.tipo_cella != tipo_oggetto::vuota || c.valore1 || c.valore2 || c.valore3 || c.valore4 ||
        c.tempo_segnale)
      parte = "t" + std::to_string(static_cast<int>(c.tipo_cella)) + "," +
              std::to_string(c.valore1) + "," + std::to_string(c.valore2) + "," +
              std::to_string(c.valore3) + "," + std::to_string(c.valore4) +
              (c.tempo_segnale ? "," + std::to_string(c.tempo_segnale) : "");
    // A marker on its own gives "p61". After an object it takes a slash, as in "t1,40,10,0,6/p81".
    // A cell with neither is skipped on the next line.
    if (c.preavviso) parte += (parte.empty() ? "p" : "/p") + std::to_string(c.preavviso);
    if (parte.empty()) continue;
    testo += (testo.empty() ? "" : " ") + std::to_string(i) + ":" + parte;
  }
  return testo;
}

std::string tratti(const scenario& s, std::uint8_t cella::*campo, std::int64_t da, std::int64_t a) {
  std::string testo;
  std::int64_t inizio = da;
  for (std::int64_t i = da; i <= a; ++i) {
    // A run goes on while the next cell holds the same value. At a, or where the value changes,
    // the run from inizio to i is written and the next run starts at i + 1. For example, values
    // 16, 16, 17 over cells 0 to 2 give "0-1:16 2-2:17".
    if (i < a && s.cella_in(i + 1).*campo == s.cella_in(i).*campo) continue;
    testo += (testo.empty() ? "" : " ") + std::to_string(inizio) + "-" + std::to_string(i) + ":" +
             std::to_string(s.cella_in(i).*campo);
    inizio = i + 1;
  }
  return testo;
}

void PrintTo(const cella& c, std::ostream* uscita) {
  *uscita << "{tipo " << static_cast<int>(c.tipo_cella) << ", valori " << c.valore1 << " "
          << c.valore2 << " " << c.valore3 << " " << c.valore4 << ", tempo " << int{c.tempo_segnale}
          << ", preavviso " << int{c.preavviso} << ", montagna " << int{c.tipo_montagna}
          << ", velocita " << int{c.velocita_limite} << ", pendenza " << int{c.pendenza}
          << ", aderenza " << int{c.aderenza} << "}";
}

}  // namespace compattatore
