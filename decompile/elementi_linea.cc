// The feature rows of the line script that the route cells keep: gradients,
// mountains, speed-indicator boards and signs.

#include <algorithm>
#include <map>
#include <optional>

#include "decompile/lavoro.h"
#include "decompile/stretti.h"
#include "store/scenario.h"

namespace compattatore {
namespace {

// A value v split as a × unit + b with b from 0 to unit - 1.
std::int64_t quoziente_basso(std::int64_t v, std::int64_t unita) {
  return v >= 0 ? v / unita : -((-v + unita - 1) / unita);
}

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

struct montagna {
  std::int64_t prima, ultima;  // cells
  std::uint8_t tipo;
  bool con_segni;
};

// A mountain marker stands on every fourth cell of its mountain.
bool cella_di_segno(std::int64_t prima, std::int64_t c) {
  return (c - prima + 1) % 4 == 0;
}

// The mountains of one run of a mountain type, cells a to b. A mountain
// with markers left one on every fourth cell, where the cell was empty then:
// a marker out of step starts another mountain with markers, and an empty
// cell on the step means that the mountain ended before it. Where exactly
// it ended is left open until the next marker, which must fall on the new
// mountain's fourth cell.
void dividi_tratto(lavoro_decompilazione& l, std::int64_t a, std::int64_t b, std::uint8_t tipo,
                   std::vector<montagna>& elenco) {
  montagna m{a, b, tipo, false};
  std::optional<std::int64_t> ultimo_segno, limite;
  auto chiudi = [&](std::int64_t nuova_prima, bool con_segni) {
    elenco.push_back({m.prima, nuova_prima - 1, tipo, m.con_segni});
    m = {nuova_prima, b, tipo, con_segni};
    limite.reset();
  };
  for (std::int64_t c = a; c <= b; ++c) {
    const tipo_oggetto t = l.celle[static_cast<std::size_t>(c)].tipo_cella;
    if (t == tipo_oggetto::vuota && m.con_segni && !limite && cella_di_segno(m.prima, c))
      limite = c;
    if (t != tipo_oggetto::segno_montagna) continue;
    if (m.con_segni && !limite && cella_di_segno(m.prima, c)) {
      ultimo_segno = c;
      continue;
    }
    // The earliest start that puts this marker on the fourth cell: after
    // the last marker of the mountain before, and after every empty cell
    // that would have had a marker.
    std::int64_t nuova = m.con_segni ? *ultimo_segno + 1 : m.prima;
    for (std::int64_t v = c - 4; v >= nuova; v -= 4)
      if (l.celle[static_cast<std::size_t>(v)].tipo_cella == tipo_oggetto::vuota) {
        nuova = v + 1;
        break;
      }
    while (!cella_di_segno(nuova, c)) ++nuova;
    // A marker in the first cells of a run that no mountain of the run can
    // have left is the one before's: that mountain ran on under this one.
    if (nuova > c - 3 && m.prima == a && !elenco.empty() && elenco.back().con_segni &&
        elenco.back().ultima + 1 == a && cella_di_segno(elenco.back().prima, c)) {
      elenco.back().ultima = c;
      continue;
    }
    if (nuova > c - 3) {
      l.manca("the mountain marker of cell " + std::to_string(c) +
              " is on no mountain's fourth cell");
      continue;
    }
    // A mountain with markers that had to end before an empty cell on its
    // step is followed by one without, up to the new one.
    if (limite && nuova > *limite) chiudi(*ultimo_segno + 1, false);
    if (nuova == m.prima)
      m.con_segni = true;
    else
      chiudi(nuova, true);
    ultimo_segno = c;
  }
  // The mountain with markers ends as early as its markers allow: a later
  // start for the one without could fall too near the end of the route.
  if (limite) chiudi(*ultimo_segno + 1, false);
  elenco.push_back(m);
}

// Runs of one mountain type over the cells, each split into its mountains.
std::vector<montagna> montagne(lavoro_decompilazione& l) {
  std::vector<montagna> elenco;
  const auto n = static_cast<std::int64_t>(l.celle.size());
  for (std::int64_t a = 0; a < n;) {
    const std::uint8_t t = l.celle[static_cast<std::size_t>(a)].tipo_montagna;
    std::int64_t b = a;
    while (b + 1 < n && l.celle[static_cast<std::size_t>(b + 1)].tipo_montagna == t) ++b;
    if (t != 0) dividi_tratto(l, a, b, t, elenco);
    a = b + 1;
  }
  for (const montagna& m : elenco)
    if (m.con_segni)
      for (std::int64_t c = m.prima; c <= m.ultima; ++c)
        if (cella_di_segno(m.prima, c)) l.segno_montagna[static_cast<std::size_t>(c)] = true;
  for (std::size_t c = 0; c < l.celle.size(); ++c)
    if (l.celle[c].tipo_cella == tipo_oggetto::segno_montagna && l.celle[c].tipo_montagna == 0) {
      l.manca("cell " + std::to_string(c) + " holds a mountain marker outside every mountain");
      break;
    }
  return elenco;
}

}  // namespace

sezione_copione sezione_pendenze(lavoro_decompilazione& l) {
  sezione_copione s{"[pendenze]", "", {}};
  for (const passo_stretto& p : passi_stretto(l.celle, &cella::pendenza))
    s.righe.push_back(riga_numeri("pendenza", {p.posizione, std::int64_t{p.valore} - 100}));
  return s;
}

sezione_copione sezione_montagne(lavoro_decompilazione& l) {
  sezione_copione s{"[montagne]", "", {}};
  const std::vector<montagna> elenco = montagne(l);
  std::int64_t fine_precedente = 0;
  bool prima = true;
  for (const montagna& m : elenco) {
    const std::int64_t inizio = posizione_cella(m.prima);
    const std::int64_t fine = posizione_cella(m.ultima + 1);
    // The reader joins a mountain that starts within 150 m of the previous
    // row's end into type 3; a row that covers no cell and ends far back
    // keeps the next one's own type.
    std::string nota;
    if (!prima && m.tipo != 3 && inizio - fine_precedente <= 150) {
      s.righe.push_back(riga_numeri("montagna", {inizio, -1000, 0}));
      s.righe.back().nota = "covers no cell: the next mountain keeps its type";
    }
    std::int64_t tipo = m.tipo;
    if (m.con_segni)
      tipo += 10;
    else if (tipo > 10)
      tipo -= 256;  // the reader keeps the low 8 bits of a type of 10 or less
    s.righe.push_back(riga_numeri("montagna", {inizio, fine, tipo}));
    fine_precedente = fine;
    prima = false;
  }
  if (static_cast<int>(s.righe.size()) > 80)
    l.manca("the mountains need " + std::to_string(s.righe.size()) + " rows; the reader takes 80");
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
    riga_copione r =
        riga_numeri("indicatori_vmax",
                    {posizione_oggetto(static_cast<std::int64_t>(c)), sinistra[0], sinistra[1],
                     sinistra[2], strisce_s, destra[0], destra[1], destra[2], strisce_d});
    // A board with the left-hand set only leaves the other set's speeds empty.
    if (!con_destra)
      for (int i = 5; i <= 7; ++i) r.campi[static_cast<std::size_t>(i)].clear();
    s.righe.push_back(r);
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
      l.manca("the sign in cell " + std::to_string(c) + " names item row " + std::to_string(riga) +
              " where the reader gives row " + std::to_string(attesa));
    const std::string testo =
        riga >= 0 && riga < numero_voci ? l.voci[static_cast<std::size_t>(riga)].testo : "";
    riga_copione r = riga_numeri("cartello indicatore", {posizione_oggetto(c)});
    r.campi.push_back(testo_copione(l, testo, "the sign in cell " + std::to_string(c)));
    r.ultimo_testo = true;
    s.righe.push_back(r);
    --attesa;
  }
  return s;
}

}  // namespace compattatore
