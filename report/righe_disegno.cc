#include "report/righe_disegno.h"

#include <algorithm>

#include "reader/lessico.h"
#include "reader/lingua.h"
#include "reader/righe_lette.h"
#include "store/collocazione.h"

namespace compattatore {
namespace {

// Kinds whose object stands in the cell after its position's; the others
// (stretches, mountains, abatements) begin in their position's own cell.
bool dopo_la_posizione(std::string_view parola) {
  return parola == "segnale" || parola == "rallentamento" || parola == "indicatori_vmax" ||
         parola == "cartello indicatore";
}

// Kinds whose row puts one object in one cell.
bool un_oggetto(std::string_view parola) {
  return dopo_la_posizione(parola) || parola == "abbattimento";
}

}  // namespace

righe_disegno::righe_disegno(std::string_view linea, std::string_view treno) {
  leggi(linea, false);
  leggi(treno, true);
}

void righe_disegno::leggi(std::string_view testo, bool treno) {
  const copione_letto letto = righe_lette(testo, treno ? lingua_treno() : lingua_linea());
  for (const riga_letta& r : letto.righe) {
    if (r.tipi.empty() || r.colonne.empty()) continue;
    const campo_letto& primo = r.colonne.front();
    const std::optional<std::int64_t> posizione =
        valore_intero(testo.substr(primo.inizio, primo.fine - primo.inizio));
    if (!posizione) continue;
    // A field the reader tries more kinds on is filed under each of them:
    // the drawing asks by the kind it drew.
    for (const tipo_riga* tipo : r.tipi) {
      std::vector<riga_posta>& righe = per_parola_[tipo->parola];
      std::int64_t cella =
          dopo_la_posizione(tipo->parola) ? cella_oggetto(*posizione) : cella_posizione(*posizione);
      // A row of a kind in increasing positions closes the stretch the
      // previous one opened: one that does not come after it starts in the
      // next cell, as the reader starts it.
      if (tipo->ordine == ordine_righe::posizioni_crescenti && !righe.empty())
        cella = std::max(cella, righe.back().cella + 1);
      righe.push_back({*posizione, cella, {treno, r.parola.riga}});
    }
  }
}

std::optional<riga_di_copione> righe_disegno::ultima(std::string_view parola,
                                                     auto&& trovata) const {
  const auto righe = per_parola_.find(parola);
  if (righe == per_parola_.end()) return std::nullopt;
  std::optional<riga_di_copione> scelta;
  for (const riga_posta& r : righe->second)
    if (trovata(r)) scelta = r.dove;
  return scelta;
}

std::optional<riga_di_copione> righe_disegno::in_cella(std::string_view parola,
                                                       std::int64_t cella) const {
  // A cell holds one object: the reader refuses a later row for a cell one
  // already holds, so the first row is the one drawn there.
  if (un_oggetto(parola)) {
    const auto righe = per_parola_.find(parola);
    if (righe == per_parola_.end()) return std::nullopt;
    for (const riga_posta& r : righe->second)
      if (r.cella == cella) return r.dove;
    return std::nullopt;
  }
  return ultima(parola, [&](const riga_posta& r) { return r.cella == cella; });
}

std::optional<riga_di_copione> righe_disegno::stazione(std::int64_t posizione) const {
  return ultima("stazione", [&](const riga_posta& r) { return r.posizione == posizione; });
}

std::optional<riga_di_copione> righe_disegno::curva(std::int64_t metro) const {
  return ultima("curva", [&](const riga_posta& r) { return r.posizione == metro; });
}

std::string attributi_riga(const std::optional<riga_di_copione>& r) {
  if (!r) return "";
  return std::string(" data-copione=\"") + (r->treno ? "treno" : "linea") + "\" data-riga=\"" +
         std::to_string(r->riga) + "\"";
}

}  // namespace compattatore
