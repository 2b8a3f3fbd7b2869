// The general sections of both scripts: what the header rows of the item
// table hold.

#include <algorithm>

#include "decompile/lavoro.h"
#include "reader/gestori_righe.h"

namespace compattatore {
namespace {

// The kinds of the three references, "tre", "due" and "uno": reference n
// goes into item row 81 + n until the reader puts them in order.
esito_riga (*const righe_progressive[])(contesto_lettura&) = {
    riga_progressiva_tre, riga_progressiva_due, riga_progressiva_uno};

struct progressiva {
  std::int32_t p, k, f;
};

// The row as the script gives it: a flag of 1 stands for a chainage raised by 100.
progressiva da_scrivere(const voce& v) {
  const std::int64_t k = v.valore_c == 1 ? std::int64_t{v.valore_b} - 100 : v.valore_b;
  return {v.valore_a, static_cast<std::int32_t>(k), v.valore_c};
}

bool stesse_progressive(const std::array<voce, numero_voci>& a,
                        const std::array<voce, numero_voci>& b) {
  for (int r = voce_progressiva_tre; r <= voce_progressiva_uno; ++r) {
    const voce& x = a[static_cast<std::size_t>(r)];
    const voce& y = b[static_cast<std::size_t>(r)];
    if (x.valore_a != y.valore_a || x.valore_b != y.valore_b || x.valore_c != y.valore_c)
      return false;
  }
  return true;
}

// The reader puts the three references in an order of its own: the rows
// are given the names ("tre", "due", "uno") that its ordering turns back
// into rows 81 to 83 as stored. `nomi[n]` names the row that gives row 81 + n.
// Row 81, the reference the line is measured by, is tried as "uno" first.
std::array<int, 3> ordine_progressive(lavoro_decompilazione& l) {
  std::array<int, 3> nomi = {2, 1, 0};
  do {
    scenario prova;
    for (int n = 0; n < 3; ++n) {
      const progressiva r = da_scrivere(l.voci[static_cast<std::size_t>(voce_progressiva_tre + n)]);
      voce& v = prova.voci[static_cast<std::size_t>(voce_progressiva_tre + nomi[n])];
      v.valore_a = r.p;
      v.valore_b = r.k;
      v.valore_c = r.f;
    }
    try {
      progressive_ordina(prova);
    } catch (const errore_lettura&) {
      continue;
    }
    if (stesse_progressive(prova.voci, l.voci)) return nomi;
  } while (std::prev_permutation(nomi.begin(), nomi.end()));
  l.manca(tipo_mancanza::progressive,
          "no order of the kilometric reference rows gives item rows 81 to 83 as stored");
  return {0, 1, 2};
}

}  // namespace

sezione_copione sezione_generale(lavoro_decompilazione& l) {
  sezione_copione s{"[generale]", "", {}};
  s.righe.push_back(riga_di(tipo_di(riga_lunghezza_percorso), {{"length", l.lunghezza}}));
  const std::array<int, 3> nomi = ordine_progressive(l);
  for (int n = 0; n < 3; ++n) {
    const int riga = static_cast<int>(std::find(nomi.begin(), nomi.end(), 2 - n) - nomi.begin());
    const progressiva r =
        da_scrivere(l.voci[static_cast<std::size_t>(voce_progressiva_tre + riga)]);
    s.righe.push_back(riga_di(tipo_di(righe_progressive[2 - n]),
                              {{"position", r.p}, {"chainage", r.k}, {"flag", r.f}}));
  }
  const voce& linea = l.voci[voce_linea];
  s.righe.push_back(riga_di(tipo_di(riga_sfondo_uno), {{"value", linea.valore_a}}));
  s.righe.push_back(riga_di(tipo_di(riga_sfondo_due), {{"value", linea.valore_c}}));
  s.righe.push_back(riga_di(tipo_di(riga_sfondo_tre), {{"value", linea.valore_b}}));
  const voce& treno = l.voci[voce_treno];
  const bool nove = treno.valore_c == 9;
  if (treno.valore_c != 4 && !nove && !(treno.valore_c == 0 && treno.valore_b == 0))
    l.manca(tipo_mancanza::ripetizione_segnali,
            "the signal repetition has " + std::to_string(treno.valore_c) +
                " codes: a script gives 4 or 9; or 0 when the stretch ends at 0");
  s.righe.push_back(riga_di(tipo_di(riga_ripetizione_segnali),
                            {{"start", treno.valore_a}, {"end", treno.valore_b}},
                            parola_ripetizione(nove ? 9 : 4)));
  return s;
}

sezione_copione sezione_generale_treno(lavoro_decompilazione& l) {
  sezione_copione s{"[generale]", "", {}};
  const voce& totali = l.voci[voce_totali];
  const voce& treno = l.voci[voce_treno];
  s.righe.push_back(riga_di(tipo_di(riga_vetture), {{"coaches", totali.valore_c}}));
  s.righe.push_back(riga_di(tipo_di(riga_massa_frenata), {{"percentage", totali.valore_a}}));
  s.righe.push_back(riga_di(tipo_di(riga_sabbia), {{"sand", treno.intero1}}));
  s.righe.push_back(
      riga_di(tipo_di(riga_orologio),
              {{"hours", treno.intero3}, {"minutes", treno.intero4}, {"seconds", treno.intero5}}));
  return s;
}

}  // namespace compattatore
