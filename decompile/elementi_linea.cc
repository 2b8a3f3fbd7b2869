// The feature rows of the line script that the route cells keep, other than
// mountains: gradients, speed-indicator boards and signs.

#include <algorithm>
#include <map>

#include "decompile/lavoro.h"
#include "decompile/stretti.h"
#include "store/arrotonda.h"
#include "store/scenario.h"

namespace compattatore {
namespace {

// The two speeds of a board's value 20 x s + d / 5: the left-hand speed
// alone when the value is a multiple of 20; the same speed on both sides,
// as boards within the signal-repetition stretch show it, when that gives
// the value; else d a multiple of 5 below 100.
std::pair<std::int64_t, std::int64_t> velocita_tabella(std::int16_t valore) {
  if (valore % 20 == 0) return {valore / 20, 0};
  const std::int64_t uguale = arrotonda(valore / 20.2);
  if (arrotonda(static_cast<double>(uguale * 20) + uguale / 5.0) == valore) return {uguale, uguale};
  const std::int64_t s = quoziente_basso(valore, 20);
  return {s, 5 * (valore - 20 * s)};
}

}  // namespace

sezione_copione sezione_pendenze(lavoro_decompilazione& l) {
  sezione_copione s{"[pendenze]", "", {}};
  for (const passo_stretto& p : passi_stretto(l.celle, &cella::pendenza))
    s.righe.push_back(
        riga_di(tipo_di(riga_pendenza),
                {{"position", p.posizione}, {"gradient", std::int64_t{p.valore} - 100}}));
  return s;
}

sezione_copione sezione_cartelli(lavoro_decompilazione& l) {
  sezione_copione s{"[cartelli]", "", {}};
  for (std::size_t c = 0; c < l.celle.size(); ++c) {
    const cella& cl = l.celle[c];
    if (cl.tipo_cella != tipo_oggetto::indicatore_velocita) continue;
    // Each speed is 20 x the left-hand speed plus a fifth of the right-hand one.
    std::int64_t sinistra[3], destra[3];
    bool con_destra = false;
    const std::int16_t valori[3] = {cl.valore1, cl.valore2, cl.valore3};
    for (int i = 0; i < 3; ++i) {
      const auto [s, d] = velocita_tabella(valori[i]);
      sinistra[i] = s;
      destra[i] = d;
      con_destra = con_destra || d != 0;
    }
    const std::int64_t strisce_s = cl.valore4 / 10, strisce_d = cl.valore4 % 10;
    con_destra = con_destra || strisce_d != 0;
    valori_colonne v{{"position", posizione_oggetto(static_cast<std::int64_t>(c))},
                     {"vas", sinistra[0]},
                     {"vbs", sinistra[1]},
                     {"vcs", sinistra[2]},
                     {"strisces", strisce_s},
                     {"vad", destra[0]},
                     {"vbd", destra[1]},
                     {"vcd", destra[2]},
                     {"strisced", strisce_d}};
    // A board with the left-hand set only leaves the other set's speeds empty.
    if (!con_destra)
      for (const char* vuota : {"vad", "vbd", "vcd"}) v.con(vuota, "");
    s.righe.push_back(riga_di(tipo_di(riga_indicatori), v));
  }
  return s;
}

sezione_copione sezione_indicazioni(lavoro_decompilazione& l) {
  sezione_copione s{"[indicazioni]", "", {}};
  // Signs take item rows 80, 79 and so on in script order.
  std::map<int, std::int64_t, std::greater<>> per_riga;
  for (std::size_t c = 0; c < l.celle.size(); ++c)
    if (l.celle[c].tipo_cella == tipo_oggetto::cartello)
      per_riga.emplace(l.celle[c].valore1, static_cast<std::int64_t>(c));
  int attesa = voce_primo_cartello;
  for (const auto& [riga, c] : per_riga) {
    if (riga != attesa || riga < voce_prima_stazione)
      l.manca(tipo_mancanza::cartelli, "the sign in cell " + std::to_string(c) +
                                           " names item row " + std::to_string(riga) +
                                           " where the reader gives row " + std::to_string(attesa));
    const std::string testo =
        riga >= 0 && riga < numero_voci ? l.voci[static_cast<std::size_t>(riga)].testo : "";
    s.righe.push_back(
        riga_di(tipo_di(riga_cartello),
                valori_colonne{{"position", posizione_oggetto(c)}}.con(
                    "text", testo_copione(l, testo, "the sign in cell " + std::to_string(c)))));
    --attesa;
  }
  return s;
}

}  // namespace compattatore
