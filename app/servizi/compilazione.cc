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
  // Scripts the wrong way round give no route either way: told alone.
  if (copioni.scambio || !copioni.errori.empty()) {
    if (copioni.scambio)
      esito.diagnostiche += diagnostica(*copioni.scambio, "error", copioni.vista) + "\n";
    for (const segnalazione& a : copioni.errori)
      esito.diagnostiche += diagnostica(a, "error", copioni.vista) + "\n";
    esito.diagnostiche += "compattatore-cli: no data file written\n";
    return esito;
  }
  scenario s;
  s.nome_linea = nomi.nome_linea;
  s.numero_treno = nomi.numero_treno;
  const esito_compattazione compattato =
      compatta(s, r.senza_tracciato ? 0 : 1, copioni.linea, copioni.treno);
  const esito_verifica trovato = esito_lettura_autore(copioni, compattato);
  const bool rifiutato_severo = r.severo && (!trovato.pulito(true) || compattato.fatale);
  esito.diagnostiche += testo_diagnostiche(trovato, r.treno.nome);
  if (compattato.fatale) {
    esito.diagnostiche +=
        "compattatore-cli: error: " + testo_errore_fatale(*compattato.fatale) + "\n";
    return esito;
  }
  if (!compattato.dati_pronti || rifiutato_severo) {
    esito.diagnostiche += std::string("compattatore-cli: ") +
                          (rifiutato_severo ? "--strict: " : "") + "no data file written\n";
    return esito;
  }
  esito.file = file_del_scenario(s);
  esito.uscita = trovato.numero_errori() > 0 ? uscita_rifiuto : uscita_riuscita;
  return esito;
}

}  // namespace compattatore
