// The byte offset that the round trip's comparison names for a differing
// field must be the byte of the encoded file where that field starts: each
// field of a cell, an item row and a track-plan element is changed alone,
// both versions are encoded, and the offset named must be the first byte
// at which the two encodings differ.

#include "app/servizi/confronto_dati.h"

#include <gtest/gtest.h>

#include <functional>

#include "compact/file_dati.h"
#include "store/scenario.h"

namespace compattatore {
namespace {

std::size_t primo_byte_diverso(const std::string& a, const std::string& b) {
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  return i;
}

// Item rows whose texts have lengths of their own, so that an offset that
// leaves a text out of its sum lands on another byte.
scenario scenario_di_prova() {
  scenario s;
  for (std::size_t r = 0; r < s.voci.size(); ++r)
    s.voci[r].testo = std::string(r % 7, 'a' + r % 26);
  s.percorso.resize(6);
  s.profilo.crea(4);
  for (std::int32_t m = 0; m <= 4; ++m) {
    s.profilo.imposta_doppio(m, coordinata_x, m * 1.5);
    if (m != 2) s.profilo.imposta_intero(m, coordinata_y, static_cast<std::int16_t>(m));
  }
  return s;
}

template <typename Record>
struct modifica {
  const char* campo;
  std::function<void(Record&)> cambia;
};

TEST(ConfrontoDati, EachItemFieldIsNamedAtItsOwnByte) {
  const std::vector<modifica<voce>> modifiche = {{"categoria", [](voce& v) { v.categoria += 1; }},
                                                 {"valore_a", [](voce& v) { v.valore_a += 1; }},
                                                 {"valore_b", [](voce& v) { v.valore_b += 1; }},
                                                 {"valore_c", [](voce& v) { v.valore_c += 1; }},
                                                 {"opzione", [](voce& v) { v.opzione += 1; }},
                                                 {"testo", [](voce& v) { v.testo += "xy"; }},
                                                 {"intero1", [](voce& v) { v.intero1 += 1; }},
                                                 {"intero2", [](voce& v) { v.intero2 += 1; }},
                                                 {"intero3", [](voce& v) { v.intero3 += 1; }},
                                                 {"intero4", [](voce& v) { v.intero4 += 1; }},
                                                 {"intero5", [](voce& v) { v.intero5 += 1; }},
                                                 {"byte1", [](voce& v) { v.byte1 += 1; }},
                                                 {"byte2", [](voce& v) { v.byte2 += 1; }},
                                                 {"byte3", [](voce& v) { v.byte3 += 1; }},
                                                 {"byte4", [](voce& v) { v.byte4 += 1; }},
                                                 {"valore_d", [](voce& v) { v.valore_d += 1; }}};
  const scenario prima = scenario_di_prova();
  for (std::size_t riga : {0, 3, 40, 86})
    for (const modifica<voce>& m : modifiche) {
      scenario dopo = scenario_di_prova();
      m.cambia(dopo.voci[riga]);
      const differenze_file d =
          confronta_file(disposizione_voci, codifica_voci(prima), codifica_voci(dopo));
      ASSERT_EQ(d.numero, 1u) << "row " << riga << ", " << m.campo;
      EXPECT_EQ(d.prime[0].dove, "item row " + std::to_string(riga) + ", " + m.campo);
      EXPECT_EQ(d.prime[0].byte, primo_byte_diverso(codifica_voci(prima), codifica_voci(dopo)))
          << "row " << riga << ", " << m.campo;
    }
}

TEST(ConfrontoDati, EachCellFieldIsNamedAtItsOwnByte) {
  const std::vector<modifica<cella>> modifiche = {
      {"tipo_cella", [](cella& c) { c.tipo_cella = tipo_oggetto::cartello; }},
      {"valore1", [](cella& c) { c.valore1 += 1; }},
      {"valore2", [](cella& c) { c.valore2 += 1; }},
      {"valore3", [](cella& c) { c.valore3 += 1; }},
      {"valore4", [](cella& c) { c.valore4 += 1; }},
      {"tempo_segnale", [](cella& c) { c.tempo_segnale += 1; }},
      {"preavviso", [](cella& c) { c.preavviso += 1; }},
      {"tipo_montagna", [](cella& c) { c.tipo_montagna += 1; }},
      {"velocita_limite", [](cella& c) { c.velocita_limite += 1; }},
      {"pendenza", [](cella& c) { c.pendenza += 1; }},
      {"aderenza", [](cella& c) { c.aderenza += 1; }}};
  const scenario prima = scenario_di_prova();
  for (std::size_t c : {0, 4})
    for (const modifica<cella>& m : modifiche) {
      scenario dopo = scenario_di_prova();
      m.cambia(dopo.percorso[c]);
      const differenze_file d =
          confronta_file(disposizione_percorso, codifica_percorso(prima), codifica_percorso(dopo));
      ASSERT_EQ(d.numero, 1u) << "cell " << c << ", " << m.campo;
      EXPECT_EQ(d.prime[0].dove, "cell " + std::to_string(c) + ", " + m.campo);
      EXPECT_EQ(d.prime[0].byte,
                primo_byte_diverso(codifica_percorso(prima), codifica_percorso(dopo)))
          << "cell " << c << ", " << m.campo;
    }
}

// Elements of the track plan differ in size (empty, 16-bit, double), so an
// offset must add up the sizes of the elements before it as they are. Each
// change gives the element another type, whose code is its first byte.
TEST(ConfrontoDati, EachTrackPlanElementIsNamedAtItsOwnByte) {
  const scenario prima = scenario_di_prova();
  for (int coordinata : {coordinata_x, coordinata_y})
    for (std::int32_t metro : {0, 2, 3, 4}) {
      scenario dopo = scenario_di_prova();
      if (coordinata == coordinata_x)
        dopo.profilo.imposta_intero(metro, coordinata, 7);
      else
        dopo.profilo.imposta_doppio(metro, coordinata, 1000.25);
      const differenze_file d = confronta_file(disposizione_tracciato, codifica_tracciato(prima),
                                               codifica_tracciato(dopo));
      ASSERT_EQ(d.numero, 1u) << "metre " << metro;
      EXPECT_EQ(d.prime[0].byte,
                primo_byte_diverso(codifica_tracciato(prima), codifica_tracciato(dopo)))
          << "metre " << metro << ", coordinate " << coordinata;
    }
}

}  // namespace
}  // namespace compattatore
