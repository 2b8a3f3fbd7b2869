#include "app/servizi/verifica.h"

#include <algorithm>

#include "app/servizi/diagnostica.h"
#include "app/servizi/diagnostica_completamento.h"
#include "reader/righe_testo.h"
#include "store/stato.h"

namespace compattatore {
namespace {

// A short row whose lent fields a refused row then shows is told once, by
// that refusal and the note naming the short row: two errors would count
// one slip twice.
void riga_corta_detta_una_volta(esito_verifica& v) {
  const auto detta_dal_rifiuto = [&v](const segnalazione& a) {
    return a.tipo == svista::riga_corta &&
           std::any_of(v.rifiuti.begin(), v.rifiuti.end(), [&](const stato_registrato& r) {
             const riga_corta* c = v.riga_corta_di(r.luogo);
             return c && c->file == a.file && c->riga == a.riga;
           });
  };
  std::erase_if(v.avvisi, detta_dal_rifiuto);
}

// What the scripts themselves say, beside what the readings recorded.
void aggiungi_trovato(esito_verifica& v, const copioni_autore& copioni) {
  v.errori_codifica = copioni.errori;
  v.scambio = copioni.scambio;
  v.avvisi = copioni.avvisi;
  v.corte = copioni.corte;
  riga_corta_detta_una_volta(v);
  v.lunghezza_percorso = copioni.lunghezza_percorso;
  v.file_linea = copioni.linea.nome;
  v.file_treno = copioni.treno.nome;
  v.vista = copioni.vista;
}

// The reading `compile` does, with the track plan drawn.
esito_compattazione lettura_intera(scenario& s, const copione& linea, const copione& treno) {
  return compatta(s, 1, linea, treno);
}

}  // namespace

esito_verifica esito_lettura_autore(const copioni_autore& copioni,
                                    const esito_compattazione& letto) {
  esito_verifica v;
  v.rifiuti = letto.stati.stati();
  if (const stato_registrato* ultimo = letto.stati.ultimo()) v.stato_compattatore = *ultimo;
  colloca_stati_completamento(v.rifiuti, copioni.treno);
  aggiungi_trovato(v, copioni);
  return v;
}

std::size_t esito_verifica::numero_di(gravita g) const {
  return static_cast<std::size_t>(
      std::count_if(avvisi.begin(), avvisi.end(), [g](const auto& a) { return a.grado == g; }));
}

std::map<std::string, std::vector<const stato_registrato*>> esito_verifica::oltre_il_percorso()
    const {
  std::map<std::string, std::vector<const stato_registrato*>> oltre;
  for (const stato_registrato& s : rifiuti)
    if (s.codice == stato_fuori_percorso && s.luogo.riga > 0) oltre[s.luogo.file].push_back(&s);
  return oltre;
}

const riga_corta* esito_verifica::riga_corta_di(const luogo_stato& luogo) const {
  for (const riga_corta& c : corte)
    if (c.file == luogo.file && luogo.riga > c.riga && luogo.riga <= c.fino_a_riga) return &c;
  return nullptr;
}

bool svuota_riga(std::string& testo, int riga) {
  const std::optional<riga_testo> r = riga_numero(testo, riga);
  if (!r) return false;
  const auto inizio = testo.begin() + static_cast<std::ptrdiff_t>(r->inizio);
  const auto fine = inizio + static_cast<std::ptrdiff_t>(r->testo.size());
  if (std::all_of(inizio, fine, [](char c) { return c == ' ' || c == '\t'; })) return false;
  std::fill(inizio, fine, ' ');
  return true;
}

esito_verifica verifica(const std::string& nome_linea, const std::string& numero_treno,
                        const copione& linea, const copione& treno) {
  return verifica(nome_linea, numero_treno, linea, treno, lettura_intera);
}

namespace {

std::string righe_non_lette(const stato_registrato& s) {
  return s.luogo.file + ": the rows after line " + std::to_string(s.luogo.riga) + " were not read";
}

// The script whose row a refusal names, if it names one.
copione* script_di(copione& l, copione& t, const stato_registrato& s) {
  if (s.luogo.riga <= 0) return nullptr;
  if (l.testo && s.luogo.file == l.nome) return &l;
  if (t.testo && s.luogo.file == t.nome) return &t;
  return nullptr;
}

bool gia_rifiutato(const std::vector<stato_registrato>& rifiuti, const stato_registrato& s) {
  return std::any_of(rifiuti.begin(), rifiuti.end(), [&](const auto& r) {
    return r.codice == s.codice && r.luogo.file == s.luogo.file && r.luogo.riga == s.luogo.riga &&
           r.luogo.colonna == s.luogo.colonna;
  });
}

// With its refused track-length row left out, the line has no length: the
// status a later reading records for that is the row's own consequence, not
// a second fault, and no row after it can be placed.
bool senza_la_lunghezza_rifiutata(const esito_verifica& v, const stato_registrato& primo) {
  return primo.luogo.riga == 0 && primo.codice == stato_lunghezza_percorso &&
         std::any_of(v.rifiuti.begin(), v.rifiuti.end(), [](const stato_registrato& r) {
           return r.codice == stato_lunghezza_percorso && r.luogo.riga > 0;
         });
}

// Nothing left to leave out: what this reading recorded is all there is.
void chiudi_con_la_lettura(esito_verifica& v, const copione& l,
                           const std::vector<stato_registrato>& stati) {
  const stato_registrato& primo = stati.front();
  if (senza_la_lunghezza_rifiutata(v, primo)) {
    v.non_letti.push_back(l.nome +
                          ": the rows after the general section were not checked: without a "
                          "track length there is no route to place them on");
    return;
  }
  v.rifiuti.insert(v.rifiuti.end(), stati.begin(), stati.end());
  if (primo.luogo.riga == 0 && primo.codice == stato_generale_mancante)
    v.non_letti.push_back(l.nome + ": no row of either script was read");
  else if (primo.luogo.riga > 0)
    v.non_letti.push_back(righe_non_lette(primo));
}

// A further refusal is known to exist; the rows from it on are not checked,
// so that a script refused on every row still ends soon.
std::string oltre_il_massimo(const esito_verifica& v, std::size_t massimo) {
  const stato_registrato& ultimo = v.rifiuti.back();
  return "more than " + std::to_string(massimo) + " refused rows: the rows after " +
         ultimo.luogo.file + " line " + std::to_string(ultimo.luogo.riga) + " were not checked";
}

// The first refusal of a reading is its own fault; whatever follows it in
// the same reading may only be its consequence, and the next reading tells
// again. Records that refusal and leaves its row out of the scripts; false
// when the readings end here.
bool lascia_fuori_il_primo(esito_verifica& v, copione& l, copione& t,
                           const std::vector<stato_registrato>& stati, std::size_t massimo) {
  const stato_registrato& primo = stati.front();
  copione* script = script_di(l, t, primo);
  // The same refusal again means the row left out was not its row (both
  // options naming one file, for instance): going on would only repeat it.
  if (gia_rifiutato(v.rifiuti, primo)) {
    v.non_letti.push_back(righe_non_lette(primo));
    return false;
  }
  const std::optional<riga_testo> riga =
      script ? riga_numero(*script->testo, primo.luogo.riga) : std::nullopt;
  const bool vuota = !riga || std::all_of(riga->testo.begin(), riga->testo.end(),
                                          [](char c) { return c == ' ' || c == '\t'; });
  if (vuota) {
    chiudi_con_la_lettura(v, l, stati);
    return false;
  }
  if (v.rifiuti.size() >= massimo) {
    v.non_letti.push_back(oltre_il_massimo(v, massimo));
    return false;
  }
  v.rifiuti.push_back(primo);
  svuota_riga(*script->testo, primo.luogo.riga);
  // One file given for both scripts: the row is left out of the file, so of both.
  copione& altro = script == &l ? t : l;
  if (altro.testo && altro.nome == script->nome) svuota_riga(*altro.testo, primo.luogo.riga);
  return true;
}

}  // namespace

esito_verifica verifica(const std::string& nome_linea, const std::string& numero_treno,
                        const copione& linea, const copione& treno, const lettura_copioni& leggi,
                        std::size_t massimo) {
  esito_verifica v;
  copione l = linea, t = treno;
  for (bool prima_lettura = true;; prima_lettura = false) {
    scenario s;
    s.nome_linea = nome_linea;
    s.numero_treno = numero_treno;
    v.esito_finale = leggi(s, l, t);
    v.fatale = v.esito_finale.fatale;
    const registro_stati& registro = v.esito_finale.stati;
    if (prima_lettura && registro.ultimo()) v.stato_compattatore = *registro.ultimo();
    const std::vector<stato_registrato> stati = registro.stati();
    v.finale = std::move(s);
    if (stati.empty() || !lascia_fuori_il_primo(v, l, t, stati, massimo)) break;
  }
  // Placed only now: where the readings go on is decided by the rows the
  // reader itself named. Blanked rows keep their line, so the script as
  // given finds them.
  colloca_stati_completamento(v.rifiuti, treno);
  return v;
}

esito_verifica verifica(const std::string& nome_linea, const std::string& numero_treno,
                        const copioni_autore& copioni) {
  return verifica(nome_linea, numero_treno, copioni, lettura_intera);
}

esito_verifica verifica(const std::string& nome_linea, const std::string& numero_treno,
                        const copioni_autore& copioni, const lettura_copioni& leggi,
                        std::size_t massimo) {
  // Scripts the wrong way round are not read: every refusal would only
  // follow from the swap.
  esito_verifica v = copioni.scambio ? esito_verifica{}
                                     : verifica(nome_linea, numero_treno, copioni.linea,
                                                copioni.treno, leggi, massimo);
  aggiungi_trovato(v, copioni);
  return v;
}

}  // namespace compattatore
