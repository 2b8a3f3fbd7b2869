// The general section of the line script: the track length that sizes the
// route, the kilometric references, the scenery settings and the
// signal-repetition stretch.

#include <limits>

#include "reader/gestori_righe.h"
#include "reader/parole_chiave.h"
#include "store/stato.h"

namespace compattatore {

// Reads the route length from column 0 and marks that field as the one at fault for any refusal.
// Accepts values from 1 to lunghezza_massima; on success the length is also kept in the context as
// lunghezza_letta.
esito_riga riga_lunghezza_percorso(contesto_lettura& c) {
  const std::int32_t l = c.colonna(0);
  c.in_causa();
  // Stored before the range check, so a refused length still leaves its value in the totals row.
  c.s.voci[voce_totali].valore_b = l;
  // A line of no length has no cell to place anything in.
  if (l > lunghezza_massima || l < 1) return c.rifiuta(stato_lunghezza_percorso);
  c.lunghezza_letta = l;
  return std::nullopt;
}

namespace {

// Reference n ("tre" 0, "due" 1, "uno" 2) goes into row 81 + n until the
// references are put in order.
esito_riga progressiva(contesto_lettura& c, int n) {
  // The row's location is kept per reference, indexed the same way as the item rows.
  c.luoghi_progressive[static_cast<std::size_t>(n)] = c.luogo_riga;
  voce& v = c.s.voci[static_cast<std::size_t>(voce_progressiva_tre + n)];
  c.colonna(0).in(v.valore_a);
  c.colonna(1).in(v.valore_b);
  c.colonna(2).in(v.valore_c);
  return std::nullopt;
}

// Row 85 holds the scenery settings in the order one, three, two.
esito_riga sfondo(contesto_lettura& c, std::int32_t voce::*campo) {
  c.colonna(0).in(c.s.voci[voce_linea].*campo);
  return std::nullopt;
}

}  // namespace

esito_riga riga_progressiva_tre(contesto_lettura& c) {
  return progressiva(c, 0);
}
esito_riga riga_progressiva_due(contesto_lettura& c) {
  return progressiva(c, 1);
}
esito_riga riga_progressiva_uno(contesto_lettura& c) {
  return progressiva(c, 2);
}
esito_riga riga_sfondo_uno(contesto_lettura& c) {
  return sfondo(c, &voce::valore_a);
}
esito_riga riga_sfondo_due(contesto_lettura& c) {
  return sfondo(c, &voce::valore_c);
}
esito_riga riga_sfondo_tre(contesto_lettura& c) {
  return sfondo(c, &voce::valore_b);
}

// Reads the start into valore_a and the end into valore_b. Both must lie on the cell grid. The
// keyword line then picks code 4 or 9 for valore_c; "4" is tested first, so a line holding both
// digits gets 4. A refusal leaves the stored start and end in place.
esito_riga riga_ripetizione_segnali(contesto_lettura& c) {
  voce& treno = c.s.voci[voce_treno];
  c.colonna(0).in(treno.valore_a);
  // Taken between the two column reads, so a start off the grid blames this location rather than
  // the end field.
  const luogo_campo inizio = c.campi.luogo();
  c.colonna(1).in(treno.valore_b);
  codice_stato stato = stato_nessuno;
  if (treno.valore_a % metri_per_cella != 0) {
    stato = stato_inizio_ripetizione;
    c.campo_in_causa = inizio;
  } else if (treno.valore_b % metri_per_cella != 0) {
    stato = stato_fine_ripetizione;
    c.in_causa();
  } else if (contiene(c.s.riga, "4"))
    treno.valore_c = 4;
  else if (contiene(c.s.riga, "9"))
    treno.valore_c = 9;
  else
    stato = stato_codici_ripetizione;
  if (stato != stato_nessuno) return c.rifiuta(stato);
  // An end of 0 clears the code even when a digit was found.
  if (treno.valore_b == 0) treno.valore_c = 0;
  return std::nullopt;
}

// Puts the three references in order in their rows and returns, for each row, which reference now
// sits there (0 "tre", 1 "due", 2 "uno", -1 when cleared). When all three positions are 0, the
// choice falls on the k fields instead.
std::array<int, 3> progressive_ordina(scenario& s) {
  struct progressiva {
    std::int32_t p, k, f;
    int da;  // 0 "tre", 1 "due", 2 "uno"; -1 once cleared
  };
  std::array<progressiva, 3> letta;
  for (int n = 0; n < 3; ++n) {
    const voce& v = s.voci[static_cast<std::size_t>(voce_progressiva_tre + n)];
    letta[static_cast<std::size_t>(n)] = {v.valore_a, v.valore_b, v.valore_c, n};
  }
  const progressiva& t = letta[0];
  const progressiva& d = letta[1];
  const progressiva& u = letta[2];
  const progressiva vuota{0, 0, 0, -1};
  std::array<progressiva, 3> ordinata = letta;

  // The sum is taken in 64 bits so that large positions cannot overflow. Positions that cancel
  // out, such as 5, -5 and 0, also take the k branch.
  if (static_cast<std::int64_t>(t.p) + d.p + u.p != 0) {
    // The greatest position first; between two equal lesser ones, "uno"
    // comes before "due" and "due" before "tre".
    std::array<const progressiva*, 3> per_precedenza = {&u, &d, &t};
    const progressiva* massima = nullptr;
    for (const progressiva* candidata : per_precedenza) {
      bool maggiore = true;
      for (const progressiva* altra : per_precedenza)
        if (altra != candidata && altra->p >= candidata->p) maggiore = false;
      if (maggiore) massima = candidata;
    }
    if (massima == nullptr) {
      ordinata = {vuota, vuota, vuota};
    } else {
      std::array<const progressiva*, 2> altre{};
      int n = 0;
      for (const progressiva* candidata : per_precedenza)
        if (candidata != massima) altre[static_cast<std::size_t>(n++)] = candidata;
      // The swap happens only when the second is strictly greater. For "tre" 3, "due" 3 and "uno"
      // 7 the order is "uno", "due", "tre".
      if (altre[1]->p > altre[0]->p) std::swap(altre[0], altre[1]);
      ordinata = {*massima, *altre[0], *altre[1]};
    }
  } else if (u.k > 0) {
    ordinata = {u, d, t};
  } else if (d.k > 0) {
    ordinata = {d, t, u};
  } else if (t.k <= 0) {
    ordinata = {vuota, vuota, vuota};
  }

  std::array<int, 3> provenienza{};
  for (int n = 0; n < 3; ++n) {
    const progressiva& o = ordinata[static_cast<std::size_t>(n)];
    voce& v = s.voci[static_cast<std::size_t>(voce_progressiva_tre + n)];
    v.valore_a = o.p;
    // A reference whose f field is 1 has its chainage raised by 100. This is worked in 64 bits, so
    // that 2147483600 with f 1 gives 2147483700 and takes the error exit instead of wrapping.
    const std::int64_t chilometrica = o.f == 1 ? std::int64_t{o.k} + 100 : o.k;
    if (chilometrica > std::numeric_limits<std::int32_t>::max())
      throw errore_lettura("the raised chainage " + std::to_string(chilometrica) +
                           " does not fit 32 bits");
    v.valore_b = static_cast<std::int32_t>(chilometrica);
    v.valore_c = o.f;
    provenienza[static_cast<std::size_t>(n)] = o.da;
  }
  return provenienza;
}

}  // namespace compattatore
