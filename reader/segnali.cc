// Signals, slowdowns and abatements: objects that claim a route cell only
// when it is free.

#include "reader/gestori_righe.h"
#include "store/stato.h"

namespace compattatore {
namespace {

// Keeps the low 16 bits of a value for the cells' 16-bit fields; a value outside the int16 range
// wraps.
std::int16_t basso_16(std::int64_t valore) {
  return static_cast<std::int16_t>(valore);
}

// True only when every listed cell is available; the check stops at the first cell that is not.
bool celle_libere(const scenario& s, std::initializer_list<std::int64_t> indici) {
  for (std::int64_t i : indici)
    if (!s.cella_disponibile(i)) return false;
  return true;
}

}  // namespace

codice_stato memo_segnale(scenario& s, std::int32_t posizione, const colonne_segnale& colonne) {
  const auto& [sx, s1, s2, s3, rapp, dx, d1, d2, d3, tempo_scritto] = colonne;
  const std::int64_t c = cella_oggetto(posizione);
  // A null here refuses the signal before any cell is changed.
  cella* presa = prendi_cella(s, c);
  if (!presa) return stato_segnale_occupato;
  cella& cl = *presa;
  cl.tipo_cella = tipo_oggetto::segnale;
  // Packs three columns into one: rapp 1, sx 2 and dx 1 give 10 + 6 + 1 = 17. The same 3 * sx +
  // dx, times ten plus the step number, tags the approach markers, so sx 1 and dx 2 at the third
  // marker give 53.
  cl.valore4 = basso_16(10 * std::int64_t{rapp} + 3 * std::int64_t{sx} + dx);
  // Each aspect pairs with its own d column: s1 2 and d1 3 give 23.
  cl.valore1 = basso_16(10 * std::int64_t{s1} + d1);
  cl.valore2 = basso_16(10 * std::int64_t{s2} + d2);
  cl.valore3 = basso_16(10 * std::int64_t{s3} + d3);
  // A time that the simulator would take for no time at all is raised.
  const std::int32_t tempo = tempo_scritto >= 1 && tempo_scritto <= 100 ? 101 : tempo_scritto;
  // The time is kept only when sx is 2, and then only in its low byte.
  cl.tempo_segnale = sx == 2 ? static_cast<std::uint8_t>(tempo) : 0;
  // Approach markers 100 to 400 m before the signal; those that would fall
  // before the first cell are left out.
  for (int b = 1; b <= 4; ++b)
    if (s.cella_esiste(cella_preavviso_segnale(c, b)))
      s.cella_in(cella_preavviso_segnale(c, b)).preavviso =
          static_cast<std::uint8_t>(10 * (3 * std::int64_t{sx} + dx) + b);
  return stato_nessuno;
}

// Takes the warning cell when con_avviso says so, then the start and the end, refusing with its
// own status at the first that cannot be taken. The marker cells are tested only after the others
// are written, and a refusal there leaves those written.
codice_stato memo_rallentamento(scenario& s, std::int32_t x, std::int32_t v, std::int32_t l,
                                std::int32_t f_tt, std::int32_t f_ta, std::int32_t d_v) {
  const std::int64_t inizio = cella_oggetto(x);
  const std::int64_t fine = cella_oggetto(std::int64_t{x} + l);
  const bool avvisato = con_avviso(x);
  cella* presa_avviso = avvisato ? prendi_cella(s, cella_avviso(x)) : nullptr;
  if (avvisato && !presa_avviso) return stato_avviso_occupato;
  // With no warning the marker count is dropped to 0, so no markers are placed.
  if (!avvisato) f_ta = 0;
  cella* presa_inizio = prendi_cella(s, inizio);
  if (!presa_inizio) return stato_inizio_rallentamento;
  cella* presa_fine = prendi_cella(s, fine);
  if (!presa_fine) return stato_fine_rallentamento;
  cella& cella_fine = *presa_fine;
  cella_fine.tipo_cella = tipo_oggetto::fine_rallentamento;
  // A d_v of 0 leaves valore2 as the cell held it, here and on the other cells.
  if (d_v != 0) cella_fine.valore2 = basso_16(d_v);
  cella& cella_inizio = *presa_inizio;
  cella_inizio.tipo_cella = tipo_oggetto::inizio_rallentamento;
  if (d_v != 0) cella_inizio.valore2 = basso_16(d_v);
  if (avvisato) {
    cella& avviso = *presa_avviso;
    avviso.tipo_cella = tipo_oggetto::avviso_rallentamento;
    if (d_v != 0) avviso.valore2 = basso_16(d_v);
    avviso.valore1 = basso_16(v);
  }
  cella_inizio.valore1 = basso_16(v);
  cella_fine.valore1 = basso_16(v);
  cella_inizio.valore3 = basso_16(f_tt);
  cella_fine.valore3 = basso_16(f_tt);
  if (f_ta == 0) return stato_nessuno;

  const std::int64_t t = cella_preavvisi_rallentamento(x);
  // Four cells, t down to t - 3, must all be available; valore1 then numbers them 1 to 4 from t
  // downward.
  if (!celle_libere(s, {t, t - 1, t - 2, t - 3})) {
    return stato_preavvisi_occupati;
  }
  for (int i = 0; i <= 3; ++i) {
    cella& marcatore = s.cella_in(t - i);
    marcatore.tipo_cella = tipo_oggetto::preavviso_rallentamento;
    marcatore.valore1 = static_cast<std::int16_t>(i + 1);
    if (d_v != 0) marcatore.valore2 = static_cast<std::int16_t>(i + 1);
  }
  return stato_nessuno;
}

esito_riga riga_segnale(contesto_lettura& c) {
  const std::int32_t posizione = c.colonna(0);
  c.in_causa();
  colonne_segnale colonne{};
  std::size_t k = 1;
  for (std::int32_t* colonna : {&colonne.sx, &colonne.s1, &colonne.s2, &colonne.s3, &colonne.rapp,
                                &colonne.dx, &colonne.d1, &colonne.d2, &colonne.d3, &colonne.tempo})
    c.colonna(k++).in(*colonna);
  // When fuori_percorso gives an outcome, the row ends with it and nothing is stored.
  if (esito_riga fuori = c.fuori_percorso(posizione, c.s.cella_esiste(cella_oggetto(posizione))))
    return fuori;
  return c.dopo_memo(memo_segnale(c.s, posizione, colonne), posizione);
}

esito_riga riga_rallentamento(contesto_lettura& c) {
  const std::int32_t x = c.colonna(0);
  c.in_causa();
  const std::int32_t v = c.colonna(1), l = c.colonna(2), f_tt = c.colonna(3);
  const std::int32_t f_ta = c.colonna(4), d_v = c.colonna(5);
  // Only the start is tested against the end of the route; the end and the
  // start must also fall on route cells, or the slowdown is refused whole.
  if (esito_riga fuori =
          c.fuori_percorso(x, c.s.cella_esiste(cella_oggetto(x)) &&
                                  c.s.cella_esiste(cella_oggetto(std::int64_t{x} + l))))
    return fuori;
  return c.dopo_memo(memo_rallentamento(c.s, x, v, l, f_tt, f_ta, d_v), x);
}

esito_riga riga_abbattimento(contesto_lettura& c) {
  const std::int32_t p = c.colonna(0);
  c.in_causa();
  const std::int32_t a = c.colonna(1);
  // Unlike the signal and the slowdown, the cell comes from cella_posizione and is tested with
  // cella_disponibile rather than taken through prendi_cella.
  const std::int64_t indice = cella_posizione(p);
  if (esito_riga fuori = c.fuori_percorso(p, c.s.cella_esiste(indice))) return fuori;
  if (!c.s.cella_disponibile(indice)) return c.rifiuta(stato_abbattimento_occupato, p);
  cella& cl = c.s.cella_in(indice);
  // A value of 0 or less stores the kind without a value.
  if (a > 0) {
    cl.tipo_cella = tipo_oggetto::abbattimento;
    cl.valore1 = basso_16(a);
  } else {
    cl.tipo_cella = tipo_oggetto::abbattimento_senza_valore;
  }
  // An empty outcome means the row is accepted.
  return std::nullopt;
}

}  // namespace compattatore
