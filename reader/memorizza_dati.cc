#include "reader/memorizza_dati.h"

#include <optional>

#include "reader/contesto_lettura.h"
#include "reader/gestori_righe.h"
#include "reader/lingua.h"
#include "reader/osserva_righe.h"
#include "reader/parole_chiave.h"
#include "reader/ricerca_generale.h"
#include "reader/testo_mostrabile.h"
#include "store/stato.h"

namespace compattatore {
namespace {

// The reader's two scripts and the one being read.
struct lettura {
  scenario& s;
  registro_stati& stati;
  const copione& linea;
  const copione& treno;
  std::optional<contesto_lettura> aperto;
  const copione* in_lettura = nullptr;  // the script being read, open or not
  // Where rows 81 to 83 were read from, once put in order.
  std::array<luogo_stato, 3> luoghi_progressive{};
  std::int32_t voce_cartello = voce_primo_cartello;  // handed from the line script to the train
  bool in_sezione_generale = false;

  contesto_lettura& apri(const copione& c) {
    // The script stays with its caller for the whole reading.
    aperto.emplace(s, stati, c.nome, testo_prestato{*c.testo});
    return *aperto;
  }

  // Records a status that belongs to the line script as a whole rather
  // than to one of its rows.
  void ferma_linea(int codice, const std::string& dettaglio = "") {
    stati.registra(s, codice);
    stati.luogo_ultimo() = {linea.nome, 0, 0, "", dettaglio};
  }
};

// The route sized for the track length accepted last, however the general
// section is left.
void lascia_sezione_generale(lettura& l) {
  l.in_sezione_generale = false;
  if (l.aperto && l.aperto->lunghezza_letta) l.s.dimensiona(*l.aperto->lunghezza_letta);
}

// The row kinds of one part of a script, tested on the keyword field in
// hand: every kind whose keywords it holds reads its row in turn, until one
// of them refuses its row; that refusal is recorded here, and tells how the
// reading goes on. Nothing while the rows go on.
std::optional<seguito> prova_tipi(contesto_lettura& c, const lingua_copione& lingua,
                                  fase_lettura fase) {
  const std::string parola = c.s.riga;
  prove_riga prove;
  for (const tipo_riga* tipo : lingua.tipi_di(fase))
    prove.se(tipo->corrisponde(parola, c.s.con_profilo != 0), [&] {
      nota_riga(*tipo, c.luogo_riga);
      return tipo->leggi(c);
    });
  if (!prove.esito()) return std::nullopt;
  return c.registra(*prove.esito());
}

// The rows of the general section, up to the first field that holds "["
// and "]". False when a refused row ends the reader.
bool leggi_righe_generali(contesto_lettura& c) {
  while (!c.campi.fine()) {
    c.leggi_parola();
    if (c.campi.fine()) break;
    // Comments and disabled rows: up to ten in a row are passed over, and the
    // field after them is acted on even when it is the script's last.
    c.passa_disattivati(10, false);
    if (prova_tipi(c, lingua_linea(), fase_lettura::generale)) return false;
    if (chiude_sezione(c.s.riga)) break;
  }
  return true;
}

// The general section, rows in any order. The route is sized once, when the
// section is left, for the last track length accepted: a script that repeats
// the row costs no more than one that gives it once. However the section is
// left, a refused row and the error exit included, the route has that length.
bool leggi_sezione_generale(lettura& l) {
  contesto_lettura& c = *l.aperto;
  l.in_sezione_generale = true;
  const bool continua = leggi_righe_generali(c);
  lascia_sezione_generale(l);
  return continua;
}

// The feature rows, to the end of the script or to a refused row.
seguito leggi_elementi(contesto_lettura& c) {
  while (!c.campi.fine() && c.leggi_candidata())
    if (const std::optional<seguito> fine = prova_tipi(c, lingua_linea(), fase_lettura::elementi))
      return *fine;
  return seguito::fine_ciclo;
}

// Keeps, for rows 81 to 83 as ordered, the script row each came from.
void annota_progressive(lettura& l, const std::array<luogo_campo, 3>& luoghi) {
  const std::array<int, 3> provenienza = progressive_ordina(l.s);
  for (int n = 0; n < 3; ++n) {
    int da = provenienza[static_cast<std::size_t>(n)];
    if (da < 0 || luoghi[static_cast<std::size_t>(da)].riga == 0) continue;
    const luogo_campo& luogo = luoghi[static_cast<std::size_t>(da)];
    l.luoghi_progressive[static_cast<std::size_t>(n)] = {
        l.aperto->nome_file, luogo.riga, luogo.colonna,
        l.aperto->campi.testo_riga(luogo.riga, larghezza_mostrata + 1), ""};
  }
}

// The line script. False when the reader has stopped.
bool leggi_linea(lettura& l) {
  scenario& s = l.s;
  l.in_lettura = &l.linea;
  if (!l.linea.guasto.empty()) throw errore_lettura(l.linea.guasto);
  if (!l.linea.testo) {
    l.ferma_linea(stato_linea_mancante);
    return false;
  }
  contesto_lettura& c = l.apri(l.linea);

  // Everything before "[generale]" is preamble. An empty script has none.
  if (!cerca_generale(c.campi, [&]() -> const std::string& { return c.leggi_parola(); })) {
    l.ferma_linea(stato_generale_mancante);
    return false;
  }

  if (!leggi_sezione_generale(l)) return false;
  if (!s.percorso_dimensionato()) {
    // Nothing can be placed on a line of unknown length.
    l.ferma_linea(stato_lunghezza_percorso, "no \"lunghezza percorso\" row");
    return false;
  }
  annota_progressive(l, c.luoghi_progressive);

  inizia_tracciato(c);
  if (leggi_elementi(c) == seguito::fine_lettura) return false;
  completa_tracciato(c);
  return true;
}

// The rows of the train script, to its end or to a refused row.
seguito leggi_righe_treno(contesto_lettura& c) {
  while (!c.campi.fine() && c.leggi_candidata())
    if (const std::optional<seguito> fine = prova_tipi(c, lingua_treno(), fase_lettura::treno))
      return *fine;
  return seguito::fine_ciclo;
}

// Status 2 when a kilometric reference, as ordered and raised, is off the
// 50-metre grid.
void controlla_progressive(lettura& l) {
  for (int n = 0; n < 3; ++n) {
    const voce& v = l.s.voci[static_cast<std::size_t>(voce_progressiva_tre + n)];
    if (v.valore_a % metri_per_cella != 0 || v.valore_b % metri_per_cella != 0) {
      l.stati.registra(l.s, stato_progressiva_non_multipla);
      l.stati.luogo_ultimo() = l.luoghi_progressive[static_cast<std::size_t>(n)];
      return;
    }
  }
}

// The train script; its existence is not tested first, so a missing one
// takes the error exit.
void leggi_treno(lettura& l) {
  l.aperto.reset();
  l.in_lettura = &l.treno;
  if (!l.treno.guasto.empty()) throw errore_lettura(l.treno.guasto);
  if (!l.treno.testo) throw errore_lettura("the train script is missing");
  contesto_lettura& c = l.apri(l.treno);
  c.voce_cartello = l.voce_cartello;

  // A "[generale]" that is the script's last field opens no rows: it and a
  // script without one both go straight to the end of the train.
  const bool trovato =
      cerca_generale(c.campi, [&]() -> const std::string& { return c.leggi_parola(); });
  if (trovato && leggi_righe_treno(c) == seguito::fine_lettura) return;
  completa_treno(c);
  controlla_progressive(l);
}

// Runs one part of the reading under the error exit: status 25 with the
// failure as its detail, and both scripts done with, whichever one was being
// read. True when the part ended without it.
template <typename Parte>
bool con_uscita_errore(lettura& l, Parte parte) {
  try {
    parte();
    return true;
  } catch (const errore_lettura& guasto) {
    scenario& s = l.s;
    // The error exit leaves the general section too: its route is sized.
    if (l.in_sezione_generale) lascia_sezione_generale(l);
    l.stati.registra(s, stato_errore_lettura);
    if (l.aperto) {
      // A field that could not be read is shown itself; any other failure
      // by the row it stopped.
      l.aperto->campo_in_causa = guasto.campo().value_or(l.aperto->luogo_riga);
      l.aperto->annota_luogo();
    } else if (l.in_lettura) {
      l.stati.luogo_ultimo().file = l.in_lettura->nome;
    }
    l.stati.luogo_ultimo().dettaglio = guasto.what();
    return false;
  }
}

const copione nessun_copione{};

}  // namespace

esito_linea memorizza_linea(scenario& s, registro_stati& stati, const copione& linea) {
  lettura l{s, stati, linea, nessun_copione, std::nullopt, nullptr, {}};
  s.voci[voce_linea].testo = s.nome_linea;
  s.voci[voce_treno].testo = s.numero_treno;
  bool continua = false;
  if (!con_uscita_errore(l, [&] { continua = leggi_linea(l); })) return {{true}, std::nullopt};
  if (!continua) return {{false}, std::nullopt};
  return {{false}, dopo_linea{l.aperto->voce_cartello, l.luoghi_progressive}};
}

esito_lettura memorizza_treno(scenario& s, registro_stati& stati, const copione& treno,
                              const dopo_linea& dopo) {
  lettura l{s,
            stati,
            nessun_copione,
            treno,
            std::nullopt,
            nullptr,
            dopo.luoghi_progressive,
            dopo.voce_cartello};
  con_uscita_errore(l, [&] { leggi_treno(l); });
  return {true, l.aperto ? l.aperto->stazioni_accettate() : 0};
}

esito_lettura memorizza_dati(scenario& s, registro_stati& stati, const copione& linea,
                             const copione& treno) {
  const esito_linea letta = memorizza_linea(s, stati, linea);
  if (!letta.dopo) return letta.esito;
  return memorizza_treno(s, stati, treno, *letta.dopo);
}

}  // namespace compattatore
