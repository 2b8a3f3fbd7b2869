#include "app/servizi/compilazione.h"

#include "app/servizi/compattazione.h"
#include "app/servizi/copioni_autore.h"
#include "app/servizi/diagnostica.h"
#include "app/servizi/nomi_scenario.h"
#include "app/servizi/testo_verifica.h"
#include "app/servizi/uscita.h"
#include "app/servizi/verifica.h"
#include "compact/file_dati_scenario.h"
#include "scripts/copioni.h"

namespace compattatore {
namespace {

// The names as `compile` takes them: given, else from the script names
// (and said so), else the built-in ones. What is wrong with a name, if
// anything, comes back instead.
struct nomi_scelti {
  std::string nome_linea, numero_treno, nota, difetto;
};

nomi_scelti scegli_nomi(const richiesta_compilazione& r) {
  const nomi_dai_file dai_file = nomi_dai_copioni(r.linea.nome, r.treno.nome);
  nomi_scelti n{r.nome_linea.value_or(nome_linea_incorporato),
                r.numero_treno.value_or(numero_treno_incorporato), "", ""};
  if (!r.nome_linea && dai_file.nome_linea) {
    n.nome_linea = *dai_file.nome_linea;
    n.nota += "line name \"" + n.nome_linea + "\"";
  }
  if (!r.numero_treno && dai_file.numero_treno) {
    n.numero_treno = *dai_file.numero_treno;
    n.nota +=
        std::string(n.nota.empty() ? "" : " and ") + "train number \"" + n.numero_treno + "\"";
  }
  if (!n.nota.empty()) n.nota = "compattatore-cli: " + n.nota + " taken from the script names\n";
  // Told by what the caller gave, not by an option: here the names are the
  // request's (the script names never give a name with a fault), where
  // `compile` can only have been given one with --line-name or
  // --train-number, and names the option (app/comandi/comandi.cc).
  if (const auto d = difetto_nome(n.nome_linea))
    n.difetto = "the line name " + *d;
  else if (const auto d = difetto_nome(n.numero_treno))
    n.difetto = "the train number " + *d;
  return n;
}

std::vector<file_compilato> file_del_scenario(const scenario& s) {
  std::vector<file_compilato> file;
  for (const descrizione_file_dati& d : file_dati_scenario()) {
    if (d.solo_con_tracciato && s.con_profilo == 0) continue;
    file.push_back({d.percorso("", s.nome_linea, s.numero_treno).string(), d.codifica(s)});
  }
  return file;
}

}  // namespace

decisione_compilazione decidi_compilazione(const copioni_autore& copioni,
                                           const std::string& nome_linea,
                                           const std::string& numero_treno, bool senza_tracciato,
                                           bool severo) {
  decisione_compilazione d;
  d.uscita = uscita_rifiuto;
  // Scripts the wrong way round give no route either way: told alone.
  if (copioni.scambio || !copioni.errori.empty()) {
    if (copioni.scambio)
      d.diagnostiche += diagnostica(*copioni.scambio, "error", copioni.vista) + "\n";
    for (const segnalazione& a : copioni.errori)
      d.diagnostiche += diagnostica(a, "error", copioni.vista) + "\n";
    d.diagnostiche += "compattatore-cli: no data file written\n";
    return d;
  }
  d.letti = true;
  d.s.nome_linea = nome_linea;
  d.s.numero_treno = numero_treno;
  d.compattato = compatta(d.s, senza_tracciato ? 0 : 1, copioni.linea, copioni.treno);
  const esito_verifica trovato = esito_lettura_autore(copioni, d.compattato);
  const bool rifiutato_severo = severo && (!trovato.pulito(true) || d.compattato.fatale);
  // The reader places each status in the script it read, by the name given.
  // Slips change nothing of what is written: an error among them ends the
  // command with status 1, as a refused row does; a warning only tells.
  d.diagnostiche += testo_diagnostiche(trovato, copioni.treno.nome);
  if (d.compattato.fatale) {
    d.diagnostiche +=
        "compattatore-cli: error: " + testo_errore_fatale(*d.compattato.fatale) + "\n";
    return d;
  }
  if (!d.compattato.dati_pronti || rifiutato_severo) {
    d.diagnostiche += std::string("compattatore-cli: ") + (rifiutato_severo ? "--strict: " : "") +
                      "no data file written\n";
    return d;
  }
  d.scrive = true;
  d.con_errori = trovato.numero_errori() > 0;
  d.uscita = d.con_errori ? uscita_rifiuto : uscita_riuscita;
  return d;
}

esito_compilazione compila_in_memoria(const richiesta_compilazione& r) {
  const nomi_scelti nomi = scegli_nomi(r);
  esito_compilazione esito{uscita_rifiuto, {}, "", nomi.nota};
  if (!nomi.difetto.empty()) {
    // A name refused is all `compile` tells: nothing of the names taken.
    esito.nota_nomi.clear();
    esito.uscita = uscita_errore;
    esito.diagnostiche += "compattatore-cli: " + nomi.difetto + "\n";
    return esito;
  }
  const copioni_autore copioni = prepara_copioni(r.linea, r.treno, r.codifica);
  const decisione_compilazione d =
      decidi_compilazione(copioni, nomi.nome_linea, nomi.numero_treno, r.senza_tracciato, r.severo);
  esito.diagnostiche += d.diagnostiche;
  esito.uscita = d.uscita;
  if (d.scrive) esito.file = file_del_scenario(d.s);
  return esito;
}

}  // namespace compattatore
