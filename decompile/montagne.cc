// Mountains from the mountain type of the cells and the markers that
// mountains with markers left on every fourth cell.

#include "decompile/montagne.h"

#include <optional>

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
void dividi_tratto(const lavoro_decompilazione& l, std::vector<std::string>& dubbi, std::int64_t a,
                   std::int64_t b, std::uint8_t tipo, std::vector<montagna>& elenco) {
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
      dubbi.push_back("the mountain marker of cell " + std::to_string(c) +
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

// Runs of one mountain type over the cells, each split into its mountains:
// the rows an author writes for mountains one after another, as the
// built-in scripts have them.
std::vector<montagna> montagne(const lavoro_decompilazione& l, std::vector<std::string>& dubbi) {
  std::vector<montagna> elenco;
  const auto n = static_cast<std::int64_t>(l.celle.size());
  for (std::int64_t a = 0; a < n;) {
    const std::uint8_t t = l.celle[static_cast<std::size_t>(a)].tipo_montagna;
    std::int64_t b = a;
    while (b + 1 < n && l.celle[static_cast<std::size_t>(b + 1)].tipo_montagna == t) ++b;
    if (t != 0) dividi_tratto(l, dubbi, a, b, t, elenco);
    a = b + 1;
  }
  return elenco;
}

std::vector<montagna_scritta> righe_in_fila(const lavoro_decompilazione& l,
                                            std::vector<std::string>& dubbi) {
  std::vector<montagna_scritta> righe;
  std::int64_t fine_precedente = 0;
  for (const montagna& m : montagne(l, dubbi)) {
    const std::int64_t inizio = posizione_cella(m.prima);
    const std::int64_t fine = posizione_cella(m.ultima + 1);
    // The reader joins a mountain that starts within 150 m of the previous
    // row's end into type 3; a row that covers no cell and ends far back
    // keeps the next one's own type.
    if (!righe.empty() && m.tipo != 3 && inizio - fine_precedente <= 150)
      righe.push_back(separatore_montagne(inizio));
    righe.push_back({inizio, fine, colonna_tipo(m.tipo, m.con_segni), ""});
    fine_precedente = fine;
  }
  return righe;
}

// Rows that give the cells back: mountains one after another where they
// do; otherwise, for mountains that overlap or whose types and markers no
// such rows leave, rows in layers.
std::vector<montagna_scritta> righe_montagne(lavoro_decompilazione& l) {
  std::vector<std::string> dubbi;
  std::vector<montagna_scritta> righe = righe_in_fila(l, dubbi);
  std::string perche;
  std::optional<celle_montagne> celle = ripeti_montagne(l.celle.size(), righe, perche);
  std::optional<std::string> differenza =
      celle ? differenza_montagne(l, *celle) : std::optional<std::string>(perche);
  if (dubbi.empty() && !differenza) {
    l.segno_montagna = celle->segno;
    return righe;
  }
  std::string perche_strati;
  std::vector<montagna_scritta> strati = montagne_a_strati(l, perche_strati);
  if (std::optional<celle_montagne> c = ripeti_montagne(l.celle.size(), strati, perche_strati);
      c && perche_strati.empty() && !differenza_montagne(l, *c)) {
    l.segno_montagna = c->segno;
    return strati;
  }
  for (const std::string& d : dubbi) l.manca(tipo_mancanza::montagne, d);
  if (dubbi.empty()) l.manca(tipo_mancanza::montagne, *differenza);
  if (celle) l.segno_montagna = celle->segno;
  return righe;
}

}  // namespace

sezione_copione sezione_montagne(lavoro_decompilazione& l) {
  sezione_copione s{"[montagne]", "", {}};
  for (const montagna_scritta& r : righe_montagne(l)) {
    s.righe.push_back(
        riga_di(tipo_di(riga_montagna), {{"start", r.inizio}, {"end", r.fine}, {"type", r.tipo}}));
    s.righe.back().nota = r.nota;
  }
  return s;
}

}  // namespace compattatore
