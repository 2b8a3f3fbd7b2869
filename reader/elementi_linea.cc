// What stands beside the track: mountains, speed-indicator boards and signs.

#include <limits>

#include "reader/gestori_righe.h"
#include "store/arrotonda.h"
#include "store/stato.h"

namespace compattatore {
namespace {

// A value the board's cell keeps must fit its 16-bit field; one that does
// not ends the reading. (Only the stripes are handed on as their low 16
// bits before they are combined.)
std::int16_t valore_16(std::int64_t valore, const char* nome) {
  if (valore < std::numeric_limits<std::int16_t>::min() ||
      valore > std::numeric_limits<std::int16_t>::max())
    throw errore_lettura(std::string("the board's ") + nome + " value " + std::to_string(valore) +
                         " does not fit 16 bits");
  return static_cast<std::int16_t>(valore);
}

std::int16_t valore_velocita(std::int32_t s, std::int32_t d, const char* nome) {
  return valore_16(arrotonda(static_cast<double>(std::int64_t{s} * 20) + d / 5.0), nome);
}

}  // namespace

void memo_montagna(scenario& s, std::int32_t inizio, std::int32_t fine, std::int32_t tipo) {
  bool con_segni = tipo > 10;
  if (con_segni) tipo -= 10;
  if (s.numero_montagne >= massimo_montagne) throw errore_lettura("more than 80 mountain rows");
  std::int32_t n = ++s.numero_montagne;
  s.inizio_montagna[static_cast<std::size_t>(n)] = inizio;
  s.fine_montagna[static_cast<std::size_t>(n)] = fine;
  // A mountain that begins within 150 m of the previous one's end joins it.
  if (n > 1 && std::int64_t{inizio} - s.fine_montagna[static_cast<std::size_t>(n - 1)] <= 150)
    tipo = 3;
  std::int64_t conta = 0;
  for (std::int64_t i = cella_posizione(inizio), ultima = ultima_cella_fino_a(fine); i <= ultima;
       ++i) {
    cella& cl = s.cella_in(i);
    ++conta;
    cl.tipo_montagna = static_cast<std::uint8_t>(tipo);
    if (con_segni && conta % 4 == 0 && cl.tipo_cella == tipo_oggetto::vuota)
      cl.tipo_cella = tipo_oggetto::segno_montagna;
  }
}

codice_stato memo_indicatori_v_max(scenario& s, std::int32_t posizione,
                                   const valori_indicatori& v) {
  cella* presa = prendi_cella(s, cella_oggetto(posizione));
  if (!presa) return stato_indicatore_occupato;
  cella& cl = *presa;
  // Filled field by field: a value that does not fit stops the reader with
  // the fields before it in place.
  cl.tipo_cella = tipo_oggetto::indicatore_velocita;
  cl.valore1 = valore_velocita(v.vas, v.vad, "first");
  cl.valore2 = valore_velocita(v.vbs, v.vbd, "second");
  cl.valore3 = valore_velocita(v.vcs, v.vcd, "third");
  // The stripes are 16-bit values, so their product must fit too.
  cl.valore4 = valore_16(valore_16(std::int64_t{v.strisces} * 10, "stripe") + v.strisced, "stripe");
  return stato_nessuno;
}

esito_riga riga_montagna(contesto_lettura& c) {
  const std::int32_t inizio = c.colonna(0);
  c.in_causa();
  const std::int32_t fine = c.colonna(1);
  const luogo_campo luogo_fine = c.campi.luogo();
  const std::int32_t tipo = c.colonna(2);
  if (esito_riga fuori = c.fuori_percorso(inizio)) return fuori;
  // A mountain may cover no cell at all; one that covers cells outside the
  // route is refused by the end that lies outside.
  std::int64_t prima = cella_posizione(inizio), ultima = ultima_cella_fino_a(fine);
  if (prima <= ultima && (!c.s.cella_esiste(prima) || !c.s.cella_esiste(ultima))) {
    if (c.s.cella_esiste(prima)) c.campo_in_causa = luogo_fine;
    return c.fuori_percorso(c.s.cella_esiste(prima) ? fine : inizio, false);
  }
  memo_montagna(c.s, inizio, fine, tipo);
  return std::nullopt;
}

esito_riga riga_indicatori(contesto_lettura& c) {
  const std::int32_t posizione = c.colonna(0);
  c.in_causa();
  const std::int32_t vas = c.colonna(1), vbs = c.colonna(2), vcs = c.colonna(3);
  const std::int32_t strisces = c.colonna(4);
  const std::int32_t vad = c.colonna(5), vbd = c.colonna(6), vcd = c.colonna(7);
  const std::int32_t strisced = c.colonna(8);
  // Boards and signs take the cell after their position's; one before the
  // first cell is refused like one past the last.
  if (esito_riga fuori = c.fuori_percorso(posizione, c.s.cella_esiste(cella_oggetto(posizione))))
    return fuori;
  // Only the low 16 bits of the stripe values are handed on.
  const valori_indicatori valori{vas, vbs, vcs, static_cast<std::int16_t>(strisces),
                                 vad, vbd, vcd, static_cast<std::int16_t>(strisced)};
  return c.dopo_memo(memo_indicatori_v_max(c.s, posizione, valori), posizione);
}

esito_riga riga_cartello(contesto_lettura& c) {
  const std::int32_t posizione = c.colonna(0);
  c.in_causa();
  const std::string testo = c.testo(1);
  const std::int64_t indice = cella_oggetto(posizione);
  if (esito_riga fuori = c.fuori_percorso(posizione, c.s.cella_esiste(indice))) return fuori;
  if (!c.s.cella_disponibile(indice)) return c.rifiuta(stato_cartello_occupato, posizione);
  cella& cl = c.s.cella_in(indice);
  // Row 0 stays empty; the sign texts may come down to row 1 at most.
  if (c.voce_cartello < voce_prima_stazione)
    throw errore_lettura("no item row left for the sign's text");
  cl.tipo_cella = tipo_oggetto::cartello;
  cl.valore1 = static_cast<std::int16_t>(c.voce_cartello);
  c.s.voci[static_cast<std::size_t>(c.voce_cartello)].testo = testo;
  --c.voce_cartello;
  return std::nullopt;
}

}  // namespace compattatore
