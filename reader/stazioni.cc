// Stations: one item row each, from row 1 upward, and on the route a stop
// point near the far end of the station area with four approach markers
// before it.

#include <optional>
#include <string>

#include "reader/gestori_righe.h"
#include "store/stato.h"

namespace compattatore {
namespace {

std::int32_t a_32_bit(std::int64_t valore) {
  return static_cast<std::int32_t>(valore);
}

// Start and end of the station area; types 5 to 8 lose the area-extension flag.
void area_stazione(voce& v, std::int32_t lunghezza) {
  const std::int64_t p = v.valore_c;
  switch (v.categoria) {
    case 5:
    case 6:
      v.valore_a = a_32_bit(p - lunghezza);
      v.valore_b = a_32_bit(p + 150);
      v.byte3 = 0;
      break;
    case 7:
    case 8:
      v.valore_a = a_32_bit(p - lunghezza);
      v.valore_b = a_32_bit(p + lunghezza);
      v.byte3 = 0;
      break;
    default:
      v.valore_a = a_32_bit(p - lunghezza / 2);
      v.valore_b = a_32_bit(p + lunghezza / 2 + (v.byte3 != 0 ? metri_per_cella : 0));
  }
}

// The columns after the length, each straight into the station's item row.
void leggi_colonne(contesto_lettura& c, voce& v) {
  c.colonna(3).in(v.opzione);
  c.colonna(4).in(v.byte4);
  c.colonna(5).in(v.byte3);
  c.colonna(6).in(v.intero1);
  c.colonna(7).in(v.intero2);
  c.colonna(8).in(v.byte1);
  c.colonna(9).in(v.intero3);
  c.colonna(10).in(v.intero4);
  c.colonna(11).in(v.intero5);
  c.colonna(12).in(v.byte2);
  const std::int64_t ore = c.colonna(13);
  const std::int64_t minuti = c.colonna(14);
  const std::int64_t secondi = c.colonna(15);
  // The time of day in seconds; like the simulator's own clock it is kept
  // in 32 bits, whatever the columns hold.
  v.valore_d =
      static_cast<std::int32_t>(static_cast<std::uint32_t>((ore * 60 + minuti) * 60 + secondi));
  v.testo = c.testo(16);
}

constexpr std::int64_t distanza_tra_stazioni = 350;

// "its area starts at 1200 m, 150 m after the previous station's area ends
// at 1050 m; 350 m are needed": the author sees how far to move it.
std::string distanza_dalla_precedente(std::int64_t inizio, std::int64_t fine_precedente) {
  const std::int64_t scarto = inizio - fine_precedente;
  const std::string quanto = scarto >= 0 ? std::to_string(scarto) + " m after"
                                         : std::to_string(-scarto) + " m before";
  return "its area starts at " + std::to_string(inizio) + " m, " + quanto +
         " the previous station's area ends at " + std::to_string(fine_precedente) + " m; " +
         std::to_string(distanza_tra_stazioni) + " m are needed";
}

// The checks of a station read whole, before any cell is touched: its
// refusal, or nothing.
esito_riga controlla_stazione(const contesto_lettura& c, const voce& v, std::int32_t k,
                              std::int32_t p, const luogo_campo& luogo_posizione) {
  rifiuto r = c.rifiuta(stato_fuori_percorso, p);
  r.campo = luogo_posizione;
  // The 800 m left by the bound test is not enough for a long station near
  // the end of the route: its stop point must still fall on a route cell.
  if (stazione_con_fermata(v.categoria) && cella_fermata(v.valore_b) > c.s.fine_percorso) return r;
  if (stazione_con_fermata(v.categoria) && !fermata_oltre_cella_uno(v.valore_b)) {
    r.codice = stato_fermata_iniziale;
    r.posizione.reset();
    return r;
  }
  const std::int64_t fine_precedente = c.s.voci[static_cast<std::size_t>(k - 1)].valore_b;
  if (k > 1 && std::int64_t{v.valore_a} - distanza_tra_stazioni < fine_precedente) {
    r.codice = stato_stazione_vicina;
    r.dettaglio = distanza_dalla_precedente(v.valore_a, fine_precedente);
    return r;
  }
  return std::nullopt;
}

// The stop point near the far end of the area, and the approach markers
// before it.
void segna_fermata(scenario& s, const voce& v, std::int32_t k) {
  if (stazione_con_preavvisi(v.categoria)) {
    for (int h = 1; h <= 4; ++h)
      if (const std::optional<std::int64_t> m = cella_preavviso_stazione(v.valore_b, h))
        s.cella_in(*m).preavviso = static_cast<std::uint8_t>(80 + h);
  }
  if (stazione_con_fermata(v.categoria)) {
    cella& fermata_cella = s.cella_in(cella_fermata(v.valore_b));
    fermata_cella.tipo_cella = tipo_oggetto::fermata;
    fermata_cella.valore1 = static_cast<std::int16_t>(k);
  }
}

}  // namespace

// A station row is read straight into its item row, and checked whole
// before any cell is touched: a refused station, or one that takes the
// error exit, leaves its own row as far as it was read, but never an object,
// a marker or a sign text that an earlier row stored.
esito_riga riga_stazione(contesto_lettura& c) {
  scenario& s = c.s;
  const std::int32_t k = c.contatore_stazioni;
  // The sign texts hold the rows above the next free sign row S; row S
  // itself is still free, so a station may take it (and then ends the
  // reading, since the next station would have no row). A row k above S
  // belongs to a sign text: the station is read beside it, not into it.
  const bool riga_libera = k <= c.voce_cartello;
  voce accanto;
  voce& v = riga_libera ? s.voci[static_cast<std::size_t>(k)] : accanto;

  const std::int32_t p = c.colonna(0);
  c.in_causa();
  const luogo_campo luogo_posizione = c.campo_in_causa;
  v.valore_c = p;
  if (esito_riga fuori = c.fuori_percorso(p, true, 800)) return fuori;
  if (p % metri_per_cella != 0) return c.rifiuta(stato_stazione_non_multipla, p);
  c.colonna(1).in(v.categoria);
  const std::int32_t lunghezza = c.colonna(2);
  if (lunghezza % 100 != 0) {
    c.in_causa();
    return c.rifiuta(stato_lunghezza_stazione, p);
  }
  leggi_colonne(c, v);
  area_stazione(v, lunghezza);
  if (lunghezza < 600) v.byte4 = 0;
  if (k == 1) v.byte3 = v.byte4 = 0;
  if (esito_riga rifiutata = controlla_stazione(c, v, k, p, luogo_posizione)) return rifiutata;
  c.campo_in_causa = c.luogo_riga;  // status 10 concerns the row, not a value of it
  if (!riga_libera) return c.rifiuta(stato_stazioni_troppe);

  segna_fermata(s, v, k);
  c.contatore_stazioni = k + 1;
  if (c.contatore_stazioni >= c.voce_cartello) return c.rifiuta(stato_stazioni_troppe);
  return std::nullopt;
}

}  // namespace compattatore
