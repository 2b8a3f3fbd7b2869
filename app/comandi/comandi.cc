#include "app/comandi/comandi.h"

#include <filesystem>
#include <optional>
#include <ostream>

#include "app/comandi/decompilazione.h"
#include "app/comandi/scarico.h"
#include "app/servizi/compattazione.h"
#include "app/servizi/compilazione.h"
#include "app/servizi/diagnostica.h"
#include "app/servizi/elenco_spiegazioni.h"
#include "app/servizi/errore_uso.h"
#include "app/servizi/nomi_scenario.h"
#include "app/servizi/ricerca_spiegazioni.h"
#include "app/servizi/spiegazione.h"
#include "app/servizi/testo_verifica.h"
#include "app/servizi/uscita.h"
#include "app/servizi/verifica.h"
#include "compact/decodifica.h"
#include "files/file_sicuro.h"
#include "files/lettura_limitata.h"
#include "files/nomi_file.h"
#include "files/testo_terminale.h"
#include "reader/testo_mostrabile.h"
#include "report/pagina.h"
#include "scripts/copioni.h"
#include "scripts/esempi.h"
#include "store/tabella_righe.h"

namespace compattatore {
namespace {

void crea_cartella(const std::filesystem::path& cartella) {
  std::error_code ec;
  std::filesystem::create_directories(cartella, ec);
  // When no error code is set but the path is still not a folder, the reason given is that a file
  // of that name is in the way.
  if (ec || !std::filesystem::is_directory(cartella))
    throw errore_file(cartella, "create the folder",
                      ec ? ec.message() : "a file of that name is in the way");
}

std::string conteggio(int quanti, const char* cosa) {
  // Adds a plain "s" for every count but 1: 0 gives "0 cells", 1 gives "1 cell", 2 gives "2
  // cells".
  return std::to_string(quanti) + " " + cosa + (quanti == 1 ? "" : "s");
}

// What `compile` says of the files it wrote.
std::string riassunto_compilazione(const scenario& s, const esito_compattazione& esito,
                                   bool con_errori,
                                   const std::vector<std::filesystem::path>& file) {
  std::string scritti;
  for (const std::filesystem::path& f : file) scritti += (scritti.empty() ? "" : ", ") + f.string();
  int segnali = 0;
  // Signals are counted among the path's cells by type; the comparison adds as 0 or 1.
  for (const cella& c : s.percorso) segnali += c.tipo_cella == tipo_oggetto::segnale;
  // The compactor's last recorded state is appended as a final line only when one was recorded.
  const stato_registrato* ultimo = esito.stati.ultimo();
  return std::string(con_errori ? "compiled with errors: " : "compiled: ") +
         conteggio(static_cast<int>(s.percorso.size()), "cell") + ", " +
         conteggio(esito.stazioni, "station") + ", " + conteggio(segnali, "signal") + "; wrote " +
         scritti + "\n" + (ultimo ? stato_del_compattatore(*ultimo) + "\n" : "");
}

// A scenario's two scripts in a folder, as the commands that make them write them.
struct file_copioni {
  std::filesystem::path cartella, linea, treno;

  // Both paths are derived from the folder and the two names, so the treno file name depends on
  // the line name as well as the number.
  file_copioni(const std::filesystem::path& c, const std::string& nome_linea,
               const std::string& numero_treno)
      : cartella(c),
        linea(file_script_linea(c, nome_linea)),
        treno(file_script_treno(c, nome_linea, numero_treno)) {}

  // An author's scripts are replaced only when asked: without `forza`, a name
  // already taken (a link leading nowhere included) is a file that cannot be
  // written, whichever command would write it.
  void rifiuta_se_presenti(bool forza) const {
    if (forza) return;
    for (const auto& file : {linea, treno})
      if (nome_occupato(file))
        throw errore_file(file, "write", "it exists already; give --force to overwrite it");
  }

  // Both written or neither, the folder created if missing, and said so.
  void scrivi(const std::string& testo_linea, const std::string& testo_treno,
              std::ostream& uscita) const {
    // The folder is made before the pair is replaced together, so a missing folder does not make
    // the joint replacement fail.
    crea_cartella(cartella);
    // The writers capture the texts by reference; this holds because testo_linea and testo_treno
    // outlive the sostituisci_insieme call that runs them.
    auto contenuto = [](const std::string& testo) {
      return [&testo](const scrivi_pezzo& scrivi) { scrivi(testo); };
    };
    sostituisci_insieme({{linea, contenuto(testo_linea)}, {treno, contenuto(testo_treno)}},
                        "script");
    uscita << "wrote " << linea.string() << ", " << treno.string() << '\n';
  }
};

// A report's page is never written over one of the files it is drawn from.
void pagina_non_ingresso(const std::filesystem::path& pagina,
                         const std::vector<std::filesystem::path>& ingressi) {
  for (const std::filesystem::path& ingresso : ingressi) {
    std::error_code ec;
    // equivalent compares the files themselves, so a page reached through another path or a hard
    // link to an input is still caught; when the comparison errors, for instance because the page
    // does not exist yet, the write goes ahead.
    if (std::filesystem::equivalent(pagina, ingresso, ec) && !ec)
      throw errore_file(pagina, "write",
                        "it is " + ingresso.string() + ", one of the report's own inputs");
  }
}

// Diagnostics are composed in UTF-8, the author's characters as written;
// the terminal shows them in its own encoding. A page takes them as they are.
std::string al_terminale(const std::string& utf8) {
  return per_terminale(utf8, flusso_standard::errori);
}

esito_verifica verifica_copioni(const copioni_comando& o) {
  return verifica(o.nome_linea, o.numero_treno, o.leggi());
}

}  // namespace

// Each name is chosen in order: the one given on the command line, else one read from the script
// file names, else the built-in one. Only names taken from the files enter the note: if both are
// taken, it reads 'line name "…" and train number "…" taken from the script names'.
std::string risolvi_nomi(copioni_comando& o, const nomi_dati& dati) {
  const nomi_dai_file dai_file = nomi_dai_copioni(o.linea, o.treno);
  o.nome_linea = dati.nome_linea.value_or(nome_linea_incorporato);
  o.numero_treno = dati.numero_treno.value_or(numero_treno_incorporato);
  std::string nota;
  if (!dati.nome_linea && dai_file.nome_linea) {
    o.nome_linea = *dai_file.nome_linea;
    nota += "line name \"" + o.nome_linea + "\"";
  }
  if (!dati.numero_treno && dai_file.numero_treno) {
    o.numero_treno = *dai_file.numero_treno;
    nota += std::string(nota.empty() ? "" : " and ") + "train number \"" + o.numero_treno + "\"";
  }
  // Validated after choosing, whatever the source, so a name read from a file name is checked like
  // one typed.
  nome_valido(o.nome_linea, "--line-name");
  nome_valido(o.numero_treno, "--train-number");
  return nota.empty() ? "" : "compattatore-cli: " + nota + " taken from the script names\n";
}

copioni_autore copioni_comando::leggi() const {
  // Any value but the two exact strings, an empty or misspelt one included, makes the reader guess
  // the encoding.
  const codifica_copione c = codifica == "utf-8"          ? codifica_copione::utf8
                             : codifica == "windows-1252" ? codifica_copione::windows1252
                                                          : codifica_copione::indovina;
  return prepara_copioni({linea, leggi_richiesto_entro(linea, limite_copione)},
                         {treno, leggi_richiesto_entro(treno, limite_copione)}, c);
}

int compila(const copioni_comando& o, const std::filesystem::path& uscita_dati,
            bool senza_tracciato, bool severo, std::ostream& uscita, std::ostream& errori) {
  // The decision is made on scripts read once; every later step below only acts on its fields.
  const decisione_compilazione d =
      decidi_compilazione(o.leggi(), o.nome_linea, o.numero_treno, senza_tracciato, severo);
  // The output folder is created as soon as the scripts were read, even when the decision is not
  // to write.
  if (d.letti) crea_cartella(uscita_dati);
  std::vector<std::filesystem::path> scritti;
  if (d.scrive) scritti = scrivi_file_dati(d.s, uscita_dati);
  // Diagnostics go out before the summary, and even when nothing was written.
  errori << al_terminale(d.diagnostiche);
  if (d.scrive) uscita << riassunto_compilazione(d.s, d.compattato, d.con_errori, scritti);
  return d.uscita;
}

int controlla(const copioni_comando& o, bool severo, std::ostream& errori) {
  const esito_verifica esito = verifica_copioni(o);
  errori << al_terminale(testo_verifica(esito, o.treno));
  // With `severo` a warning alone makes the check fail with uscita_rifiuto.
  return esito.pulito(severo) ? uscita_riuscita : uscita_rifiuto;
}

int disegna(const copioni_comando& o, const std::filesystem::path& pagina, std::ostream& uscita,
            std::ostream& errori) {
  // The page is checked against its inputs before any reading, so a wrong target stops the command
  // before any work.
  pagina_non_ingresso(pagina, {o.linea, o.treno});
  const esito_verifica esito = verifica_copioni(o);
  const std::string diagnostiche = testo_verifica(esito, o.treno);
  errori << al_terminale(diagnostiche);
  sostituisci_file(pagina, pagina_rapporto(esito.finale, esito.esito_finale.stazioni, diagnostiche,
                                           !esito.pulito(false)));
  uscita << "wrote " << pagina.string() << '\n';
  return esito.pulito() ? uscita_riuscita : uscita_rifiuto;
}

int decompila_cartella(const std::string& dati, const std::string& nome, const std::string& numero,
                       const std::filesystem::path& cartella, bool forza, std::ostream& uscita,
                       std::ostream& errori) {
  const auto [linea, treno] = trova_scenario(dati, nome, numero);
  const file_copioni file(cartella, linea, treno);
  file.rifiuta_se_presenti(forza);
  const esito_decompilazione e = decompila_scenario(leggi_scenario(dati, linea, treno));
  file.scrivi(e.copioni.linea, e.copioni.treno, uscita);
  errori << note_decompilazione(e);
  // The verdict of a failed round trip is an error; of a success, the output.
  (e.identico() ? uscita : errori) << al_terminale(verdetto_decompilazione(e));
  return e.identico() ? uscita_riuscita : uscita_rifiuto;
}

int disegna_dati(const std::string& dati, const std::string& nome, const std::string& numero,
                 const std::filesystem::path& pagina, std::ostream& uscita, std::ostream& errori) {
  const auto [linea, treno] = trova_scenario(dati, nome, numero);
  // All of the scenario's data file paths are guarded, so the page cannot replace any file the
  // report is drawn from.
  pagina_non_ingresso(pagina, percorsi_file_dati(dati, linea, treno));
  const esito_decompilazione e = decompila_scenario(leggi_scenario(dati, linea, treno));
  const esito_verifica v = verifica(linea, treno, e.letti);
  // The check tells the refused rows; the round trip adds only the fields it
  // could not reproduce.
  const std::string diagnostiche = testo_verifica(v, e.file_treno) + testo_campi_diversi(e);
  errori << al_terminale(diagnostiche);
  // A clean result needs both a clean check and a round trip that reproduced the same bytes.
  const bool pulito = v.pulito() && e.identico();
  sostituisci_file(pagina,
                   pagina_rapporto(v.finale, v.esito_finale.stazioni, diagnostiche, !pulito));
  uscita << "wrote " << pagina.string() << '\n';
  return pulito ? uscita_riuscita : uscita_rifiuto;
}

int scarica_file(const std::string& file, const std::string& forma, std::ostream& uscita) {
  const descrizione_file_dati* tipo = file_dati_di(file);
  // A path that matches no data file name is a usage fault that lists the accepted name patterns.
  if (!tipo)
    throw errore_uso("'" + file + "' is no data file: expected " + modelli_nomi_file_dati());
  // The file is read no further than the largest size its kind may have.
  const std::string byte = leggi_richiesto_entro(file, tipo->byte_massimi);
  try {
    // Any form other than "csv" gives JSON.
    scarica(*tipo, file, byte, forma == "csv" ? formato_scarico::csv : formato_scarico::json,
            uscita);
  } catch (const errore_decodifica& e) {
    // A decoding fault is rethrown with the file's name attached.
    throw e.nel_file(file);
  }
  return uscita_riuscita;
}

int scrivi_copioni(const std::filesystem::path& cartella, const std::string& esempio,
                   const nomi_dati& nomi, bool sovrascrivi, std::ostream& uscita) {
  // An empty example name means the built-in scripts; a name that matches no example is a usage
  // fault.
  const esempio_copioni* e = esempio.empty() ? nullptr : compattatore::esempio(esempio);
  if (!esempio.empty() && !e) throw errore_uso("--example: no example named '" + esempio + "'");
  // Each name is taken from the command line, else from the example, else the built-in one.
  const std::string nome_linea =
      nomi.nome_linea.value_or(e ? e->nome_linea : nome_linea_incorporato);
  const std::string numero_treno =
      nomi.numero_treno.value_or(e ? e->numero_treno : numero_treno_incorporato);
  nome_valido(nome_linea, "--line-name");
  nome_valido(numero_treno, "--train-number");
  const file_copioni file(cartella, nome_linea, numero_treno);
  file.rifiuta_se_presenti(sovrascrivi);
  file.scrivi(e ? e->linea().testo() : righe_linea().testo(),
              e ? e->treno().testo() : righe_treno().testo(), uscita);
  return uscita_riuscita;
}

int elenca_parole(std::ostream& uscita) {
  uscita << elenco_spiegabile();
  return uscita_riuscita;
}

int spiega_parola(const std::string& parola, std::ostream& uscita, std::ostream& errori) {
  if (const std::optional<std::string> testo = spiega(parola)) {
    uscita << *testo;
    return uscita_riuscita;
  }
  // The nearest explainable word is looked up before the search, since both answers below may use
  // it.
  const std::optional<std::string> vicina = parola_spiegabile_vicina(parola);
  const std::vector<spiegazione_trovata> trovate = cerca_spiegazioni(parola);
  if (!trovate.empty()) {
    uscita << "\"" << testo_mostrabile(parola)
           << "\" is no row keyword, section or status; the descriptions speak of it in:\n"
           << righe_trovate(trovate);
    // A keyword misspelt may still be a word of the descriptions ("segnal"
    // starts "ripetizione segnali"): the row keyword it is near is told too.
    // Not a section: one is near once the word is put in brackets, and
    // "[time]" is near "[fine]" for any author who asks for "time".
    if (vicina && !vicina->starts_with('[')) uscita << "Did you mean \"" << *vicina << "\"?\n";
    // A word found only in the descriptions still succeeds, since the author got an answer.
    return uscita_riuscita;
  }
  errori << "compattatore-cli: \"" << testo_mostrabile(parola)
         << "\" is no row keyword, section or status";
  // Here a near section is offered too, since nothing else answers the word.
  if (vicina) errori << " (did you mean \"" << *vicina << "\"?)";
  errori << "\ncompattatore-cli: no description speaks of it either; 'compattatore-cli explain' "
            "alone lists every word it explains\n";
  // uscita_rifiuto only when neither an exact entry nor any description matches.
  return uscita_rifiuto;
}

}  // namespace compattatore
