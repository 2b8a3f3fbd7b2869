#include "app/verifica.h"

#include <algorithm>

#include "app/diagnostica.h"
#include "reader/righe_testo.h"
#include "store/stato.h"

namespace compattatore {
namespace {

// What the scripts themselves say, beside what the readings recorded.
void aggiungi_trovato(esito_verifica& v, const copioni_autore& copioni) {
  v.errori_codifica = copioni.errori;
  v.avvisi = copioni.avvisi;
  v.corte = copioni.corte;
  v.lunghezza_percorso = copioni.lunghezza_percorso;
  v.file_linea = copioni.linea.nome;
  v.file_treno = copioni.treno.nome;
}

// The reading `compile` does, with the track plan drawn.
esito_compattazione lettura_intera(scenario& s, const copione& linea, const copione& treno) {
  return compatta(s, 1, linea, treno);
}

}  // namespace

esito_verifica esito_lettura_autore(const copioni_autore& copioni, const scenario& letto) {
  esito_verifica v;
  v.rifiuti = letto.stati_registrati;
  aggiungi_trovato(v, copioni);
  return v;
}

std::size_t esito_verifica::numero_avvisi() const {
  return static_cast<std::size_t>(
      std::count_if(avvisi.begin(), avvisi.end(), [](const auto& a) { return !a.solo_nota; }));
}

std::string svuota_riga(const std::string& testo, int riga) {
  const std::optional<riga_testo> r = riga_numero(testo, riga);
  if (!r) return testo;
  return testo.substr(0, r->inizio) + testo.substr(r->inizio + r->testo.size());
}

esito_verifica verifica(const std::string& nome_linea, const std::string& numero_treno,
                        const copione& linea, const copione& treno) {
  return verifica(nome_linea, numero_treno, linea, treno, lettura_intera);
}

esito_verifica verifica(const std::string& nome_linea, const std::string& numero_treno,
                        const copione& linea, const copione& treno, const lettura_copioni& leggi,
                        std::size_t massimo) {
  esito_verifica v;
  copione l = linea, t = treno;
  for (;;) {
    scenario s;
    s.nome_linea = nome_linea;
    s.numero_treno = numero_treno;
    v.esito_finale = leggi(s, l, t);
    v.fatale = v.esito_finale.fatale;
    const std::vector<stato_registrato> stati = s.stati_registrati;
    v.finale = std::move(s);
    if (stati.empty()) break;

    // The first refusal of a reading is its own fault; whatever follows it
    // in the same reading may only be its consequence, and the next reading
    // tells again.
    const stato_registrato& primo = stati.front();
    copione* script = nullptr;
    if (primo.luogo.riga > 0) {
      if (l.testo && primo.luogo.file == l.nome)
        script = &l;
      else if (t.testo && primo.luogo.file == t.nome)
        script = &t;
    }
    std::string svuotato;
    if (script) svuotato = svuota_riga(*script->testo, primo.luogo.riga);
    // The same refusal again means the row left out was not its row (both
    // options naming one file, for instance): going on would only repeat it.
    const bool ripetuto = std::any_of(v.rifiuti.begin(), v.rifiuti.end(), [&](const auto& r) {
      return r.codice == primo.codice && r.luogo.file == primo.luogo.file &&
             r.luogo.riga == primo.luogo.riga && r.luogo.colonna == primo.luogo.colonna;
    });
    if (ripetuto) {
      v.non_letti.push_back(primo.luogo.file + ": the rows after line " +
                            std::to_string(primo.luogo.riga) + " were not read");
      break;
    }
    if (!script || svuotato == *script->testo) {
      // Nothing left to leave out: what this reading recorded is all there is.
      v.rifiuti.insert(v.rifiuti.end(), stati.begin(), stati.end());
      if (primo.luogo.riga == 0 && primo.codice == stato_generale_mancante)
        v.non_letti.push_back(l.nome + ": no row of either script was read");
      else if (primo.luogo.riga > 0)
        v.non_letti.push_back(primo.luogo.file + ": the rows after line " +
                              std::to_string(primo.luogo.riga) + " were not read");
      break;
    }
    if (v.rifiuti.size() >= massimo) {
      // A further refusal is known to exist; the rows from it on are not
      // checked, so that a script refused on every row still ends soon.
      const stato_registrato& ultimo = v.rifiuti.back();
      v.non_letti.push_back("more than " + std::to_string(massimo) +
                            " refused rows: the rows after " + ultimo.luogo.file + " line " +
                            std::to_string(ultimo.luogo.riga) + " were not checked");
      break;
    }
    v.rifiuti.push_back(primo);
    // One file given for both scripts: the row is left out of the file, so of both.
    copione& altro = script == &l ? t : l;
    if (altro.testo && altro.nome == script->nome)
      altro.testo = svuota_riga(*altro.testo, primo.luogo.riga);
    script->testo = std::move(svuotato);
  }
  return v;
}

copioni_autore prepara_copioni(const copione& linea, const copione& treno,
                               codifica_copione codifica) {
  copioni_autore c{linea, treno, {}, {}, {}, {}};
  std::vector<segnalazione> avvisi_codifica;
  for (copione* script : {&c.linea, &c.treno}) {
    if (!script->testo) continue;
    esito_codifica e = converti_copione(script->nome, *script->testo, codifica);
    avvisi_codifica.insert(avvisi_codifica.end(), e.avvisi.begin(), e.avvisi.end());
    if (e.errore)
      c.errori.push_back(*e.errore);
    else
      script->testo = std::move(e.testo);
  }
  analisi_copioni analisi = analizza_copioni(c.linea, c.treno);
  c.avvisi = std::move(avvisi_codifica);
  c.avvisi.insert(c.avvisi.end(), analisi.avvisi.begin(), analisi.avvisi.end());
  c.corte = std::move(analisi.corte);
  c.lunghezza_percorso = analisi.lunghezza_percorso;
  return c;
}

esito_verifica verifica(const std::string& nome_linea, const std::string& numero_treno,
                        const copioni_autore& copioni) {
  return verifica(nome_linea, numero_treno, copioni, lettura_intera);
}

esito_verifica verifica(const std::string& nome_linea, const std::string& numero_treno,
                        const copioni_autore& copioni, const lettura_copioni& leggi,
                        std::size_t massimo) {
  esito_verifica v =
      verifica(nome_linea, numero_treno, copioni.linea, copioni.treno, leggi, massimo);
  aggiungi_trovato(v, copioni);
  return v;
}

}  // namespace compattatore
