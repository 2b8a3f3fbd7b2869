#include "app/servizi/diagnostica_completamento.h"

#include <cstdint>
#include <optional>

#include "reader/lettore_campi.h"
#include "reader/lingua.h"
#include "reader/parole_chiave.h"
#include "reader/righe_testo.h"
#include "reader/testo_mostrabile.h"
#include "store/arrotonda.h"
#include "store/scenario.h"
#include "store/stato.h"

namespace compattatore {
namespace {

// A signal or slowdown row as one line of the script gives it, with the
// cells its objects went into: p / 50 + 1, rounded, as the reader places them.
struct riga_oggetto {
  bool rallentamento = false;
  int riga = 0;
  int colonna = 0;  // of the position field
  std::string testo_riga;
  std::int64_t prima_cella = 0;   // the signal's cell, or the slowdown's start
  std::int64_t ultima_cella = 0;  // the slowdown's end; the signal's cell again
};

std::int64_t cella_di(std::int64_t metri) {
  return arrotonda(static_cast<double>(metri) / metri_per_cella + 1.0);
}

// The row a line holds when it is a signal or slowdown row that the line
// holds whole; the reader takes such a row the same way.
std::optional<riga_oggetto> riga_di(std::string_view testo, int numero) {
  const std::string_view parola = testo.substr(0, testo.find(','));
  if (campo_disattivato(parola)) return std::nullopt;
  const bool rallentamento = lingua_treno().tipo("rallentamento")->corrisponde(parola);
  if (!rallentamento && !lingua_treno().tipo("segnale")->corrisponde(parola)) return std::nullopt;
  lettore_campi campi(std::string(testo) + "\n");
  try {
    campi.leggi_testo();
    const std::int32_t posizione = campi.leggi_int32();
    riga_oggetto r{rallentamento,         numero,
                   campi.luogo().colonna, std::string(testo.substr(0, larghezza_mostrata + 1)),
                   cella_di(posizione),   cella_di(posizione)};
    if (rallentamento) {
      campi.leggi_int32();  // the speed
      r.ultima_cella = cella_di(std::int64_t{posizione} + campi.leggi_int32());
    }
    return r;
  } catch (const errore_lettura&) {
    return std::nullopt;
  }
}

std::vector<riga_oggetto> righe_oggetti(const std::string& testo) {
  std::vector<riga_oggetto> righe;
  const std::vector<riga_testo> linee = dividi_righe(testo);
  for (std::size_t n = 0; n < linee.size(); ++n)
    if (auto r = riga_di(linee[n].testo, static_cast<int>(n) + 1)) righe.push_back(std::move(*r));
  return righe;
}

// Whether the row's object is the one the status at `cella` was for.
bool per_questa_riga(const riga_oggetto& r, int codice, std::int64_t cella) {
  switch (codice) {
    case stato_abbattimento_segnale:
      return !r.rallentamento && r.prima_cella == cella;
    case stato_guardia_rallentamento:
      return r.rallentamento && r.prima_cella == cella;
    case stato_punto_rallentamento:
      // An inner point's cell, or the end cell for the point after it.
      return r.rallentamento && r.prima_cella < cella && cella <= r.ultima_cella;
    default:
      return false;
  }
}

std::string dettaglio(const riga_oggetto& r, std::int64_t cella) {
  const std::string metri = std::to_string(cella * metri_per_cella);
  return r.rallentamento
             ? "the point was for the slowdown of this row (its cell at " + metri + " m)"
             : "the point was for the signal of this row (its cell at " + metri + " m)";
}

}  // namespace

void colloca_stati_completamento(std::vector<stato_registrato>& stati, const copione& treno) {
  if (!treno.testo) return;
  std::optional<std::vector<riga_oggetto>> righe;
  for (stato_registrato& s : stati) {
    if (s.luogo.riga > 0 || !s.posizione) continue;
    if (s.codice != stato_abbattimento_segnale && s.codice != stato_guardia_rallentamento &&
        s.codice != stato_punto_rallentamento)
      continue;
    if (!righe) righe = righe_oggetti(*treno.testo);
    const std::int64_t cella = *s.posizione / metri_per_cella;
    for (const riga_oggetto& r : *righe) {
      if (!per_questa_riga(r, s.codice, cella)) continue;
      s.luogo = {treno.nome, r.riga, r.colonna, r.testo_riga, dettaglio(r, cella)};
      break;
    }
  }
}

}  // namespace compattatore
