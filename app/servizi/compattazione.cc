#include "app/servizi/compattazione.h"

#include "compact/codice_gara.h"
#include "compact/completamento.h"
#include "compact/file_dati_scenario.h"
#include "files/file_sicuro.h"
#include "files/nomi_file.h"

namespace compattatore {

void azzera_store(scenario& s, std::int32_t j) {
  s.con_profilo = j;
  s.codice_errore = 0;
  s.posizione_errore = 0;
  s.azzera_voci();
  // A store used for an earlier compaction must not lend its route to this one.
  s.percorso.clear();
  s.profilo.svuota();
}

esito_compattazione completa_lettura(scenario& s, registro_stati stati,
                                     const esito_lettura& letto) {
  esito_compattazione esito{std::nullopt, false, letto.treno_aperto, letto.stazioni, {}};
  // Without route cells there is nothing to complete or write; the earlier
  // data files are better left whole than replaced by empty ones.
  if (s.percorso_dimensionato()) {
    completa_abbattimenti(s, stati);
    esito.fatale = timbra_codice_gara(s);
    esito.dati_pronti = !esito.fatale;
  }
  esito.stati = std::move(stati);
  return esito;
}

esito_compattazione compatta(scenario& s, std::int32_t j, const copione& linea,
                             const copione& treno) {
  azzera_store(s, j);
  registro_stati stati;
  const esito_lettura letto = memorizza_dati(s, stati, linea, treno);
  return completa_lettura(s, std::move(stati), letto);
}

std::vector<std::filesystem::path> scrivi_file_dati(const scenario& s,
                                                    const std::filesystem::path& cartella) {
  // The three files are one set for the simulator: all are replaced, or on
  // any failure none is. Each file is encoded straight into its temporary
  // file as it is written.
  std::vector<contenuto_file> insieme;
  for (const descrizione_file_dati& d : file_dati_scenario()) {
    if (d.solo_con_tracciato && s.con_profilo == 0) continue;
    insieme.push_back(
        {d.percorso(cartella, s.nome_linea, s.numero_treno),
         [&s, produci = d.produci](const scrivi_pezzo& scrivi) { produci(s, scrivi); }});
  }
  sostituisci_insieme(insieme, "data file");
  std::vector<std::filesystem::path> scritti;
  for (const contenuto_file& c : insieme) scritti.push_back(c.file);
  return scritti;
}

namespace {

// A script of the program's folder as the reader takes it: a script that
// cannot be read is the reader's to report, as any failure of its reading.
copione copione_della_cartella(const std::filesystem::path& file) {
  try {
    return {file.filename().string(), leggi_file(file), ""};
  } catch (const errore_file& e) {
    return {file.filename().string(), std::nullopt, e.what()};
  }
}

}  // namespace

esito_compattazione compatta_nella_cartella(scenario& s, std::int32_t j,
                                            const std::filesystem::path& cartella) {
  const auto file_linea = file_script_linea(cartella, s.nome_linea);
  const auto file_treno = file_script_treno(cartella, s.nome_linea, s.numero_treno);
  const copione linea = copione_della_cartella(file_linea);
  const copione treno = copione_della_cartella(file_treno);

  const esito_compattazione esito = compatta(s, j, linea, treno);
  // The line script is always done with; the train script only once the
  // reader has gone on to it. Only a script that was read is deleted: a
  // folder or anything else under its name is not the program's to remove.
  if (linea.testo) elimina_se_esiste(file_linea);
  if (esito.treno_aperto && treno.testo) elimina_se_esiste(file_treno);
  if (esito.dati_pronti) scrivi_file_dati(s, cartella);
  return esito;
}

}  // namespace compattatore
