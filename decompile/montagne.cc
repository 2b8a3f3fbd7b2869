// Mountains from the mountain type of the cells and the markers that
// mountains with markers left on every fourth cell.

#include <optional>

#include "decompile/lavoro.h"
#include "store/scenario.h"

namespace compattatore {
namespace {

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
  std::optional<std::int64_t> ultimo_segno;
  std::int64_t limite = -1;  // the empty cell on the step that ends the mountain, if any
  auto chiudi = [&](std::int64_t nuova_prima, bool con_segni) {
    elenco.push_back({m.prima, nuova_prima - 1, tipo, m.con_segni});
    m = {nuova_prima, b, tipo, con_segni};
    limite = -1;
  };
  for (std::int64_t c = a; c <= b; ++c) {
    const tipo_oggetto t = l.celle[static_cast<std::size_t>(c)].tipo_cella;
    if (t == tipo_oggetto::vuota && m.con_segni && limite < 0 && cella_di_segno(m.prima, c))
      limite = c;
    if (t != tipo_oggetto::segno_montagna) continue;
    if (m.con_segni && limite < 0 && cella_di_segno(m.prima, c)) {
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
    if (limite >= 0 && nuova > limite) chiudi(*ultimo_segno + 1, false);
    if (nuova == m.prima)
      m.con_segni = true;
    else
      chiudi(nuova, true);
    ultimo_segno = c;
  }
  // The mountain with markers ends as early as its markers allow: a later
  // start for the one without could fall too near the end of the route.
  if (limite >= 0) chiudi(*ultimo_segno + 1, false);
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
  if (static_cast<int>(s.righe.size()) > massimo_montagne)
    l.manca("the mountains need " + std::to_string(s.righe.size()) + " rows; the reader takes " +
            std::to_string(massimo_montagne));
  return s;
}

}  // namespace compattatore
