// Mountain rows for any mountain types and markers, in layers. A later row
// paints its type over an earlier one, but a marker, once left, stays: so
// the rows that leave the markers come first, whatever they paint, and rows
// without markers then paint every cell's type over them.

#include "decompile/montagne.h"
#include "store/scenario.h"

namespace compattatore {
namespace {

constexpr std::int64_t passo_segni = 4;

struct strati {
  const lavoro_decompilazione& l;
  std::vector<montagna_scritta> righe;
  std::int64_t ultima_cella() const { return static_cast<std::int64_t>(l.celle.size()) - 1; }
  // The reader refuses a mountain that starts within 100 m of the route's end.
  std::int64_t ultima_prima_cella() const { return ultima_cella() - 2; }
  tipo_oggetto file(std::int64_t c) const {
    return l.celle[static_cast<std::size_t>(c)].tipo_cella;
  }
  std::uint8_t tipo(std::int64_t c) const {
    return l.celle[static_cast<std::size_t>(c)].tipo_montagna;
  }

  // The reader joins a row that starts within 150 m of the previous row's
  // end into type 3. A row that covers no cell and ends far back keeps the
  // next row's own type; a row of markers, whose type is painted over
  // afterwards, needs none.
  void aggiungi(std::int64_t prima, std::int64_t ultima, std::int64_t colonna, bool di_segni) {
    const std::int64_t inizio = posizione_cella(prima);
    if (!di_segni && !righe.empty() && inizio - righe.back().fine <= 150 &&
        static_cast<std::uint8_t>(colonna) != 3)
      righe.push_back(separatore_montagne(inizio));
    righe.push_back({inizio, posizione_cella(ultima + 1), colonna, ""});
  }

  // One row for each chain of markers four cells apart: the chain runs on
  // over cells that a later object took, never over an empty one.
  std::optional<std::string> segni() {
    std::vector<bool> messi(l.celle.size(), false);
    for (std::int64_t c = 0; c <= ultima_cella(); ++c) {
      if (file(c) != tipo_oggetto::segno_montagna || messi[static_cast<std::size_t>(c)]) continue;
      if (c < passo_segni - 1)
        return "the mountain marker of cell " + std::to_string(c) +
               " is on no mountain's fourth cell";
      std::int64_t ultimo = c;
      for (std::int64_t d = c; d <= ultima_cella() && file(d) != tipo_oggetto::vuota;
           d += passo_segni) {
        messi[static_cast<std::size_t>(d)] = true;
        if (file(d) == tipo_oggetto::segno_montagna) ultimo = d;
      }
      const std::int64_t prima = c - (passo_segni - 1);
      aggiungi(prima, ultimo, colonna_tipo(tipo(prima), true), true);
    }
    return std::nullopt;
  }

  // The cells whose type the rows so far leave wrong.
  std::optional<std::vector<bool>> sbagliate(std::string& perche) const {
    const std::optional<celle_montagne> c = ripeti_montagne(l.celle.size(), righe, perche);
    if (!c) return std::nullopt;
    std::vector<bool> s(l.celle.size());
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = c->tipo[i] != l.celle[i].tipo_montagna;
    return s;
  }

  // Cells too near the route's end for a row to start in are painted by
  // rows that start as late as the reader allows, the rightmost first, so
  // that each later one stops short of the cells already right.
  void coda(const std::vector<bool>& sbagliata) {
    const std::int64_t limite = ultima_prima_cella();
    bool serve = false;
    for (std::int64_t c = std::max<std::int64_t>(limite + 1, 0); c <= ultima_cella(); ++c)
      serve = serve || sbagliata[static_cast<std::size_t>(c)];
    if (!serve || limite < 0) return;
    for (std::int64_t fine = ultima_cella(); fine > limite;) {
      std::int64_t inizio = fine;
      while (inizio - 1 > limite && tipo(inizio - 1) == tipo(fine)) --inizio;
      aggiungi(limite, fine, colonna_tipo(tipo(fine), false), false);
      fine = inizio - 1;
    }
  }

  // Each wrong cell, left to right, gets a row of its type as long as the
  // type lasts.
  void tipi(const std::vector<bool>& sbagliata) {
    for (std::int64_t c = 0; c <= ultima_cella(); ++c) {
      if (!sbagliata[static_cast<std::size_t>(c)]) continue;
      std::int64_t fine = c;
      while (fine < ultima_cella() && tipo(fine + 1) == tipo(c)) ++fine;
      aggiungi(c, fine, colonna_tipo(tipo(c), false), false);
      c = fine;
    }
  }
};

}  // namespace

std::vector<montagna_scritta> montagne_a_strati(const lavoro_decompilazione& l,
                                                std::string& perche) {
  strati s{l, {}};
  if (std::optional<std::string> no = s.segni()) {
    perche = *no;
    return {};
  }
  std::optional<std::vector<bool>> sbagliate = s.sbagliate(perche);
  if (!sbagliate) return {};
  s.coda(*sbagliate);
  sbagliate = s.sbagliate(perche);
  if (!sbagliate) return {};
  s.tipi(*sbagliate);
  return s.righe;
}

}  // namespace compattatore
