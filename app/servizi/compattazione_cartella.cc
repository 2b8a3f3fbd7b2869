// The compaction's work on the disk: the data files written as one set, and
// the program's run over its folder. The work in memory
// (app/servizi/compattazione.cc) needs no disk and runs in a browser too.

#include "app/servizi/compattazione.h"
#include "compact/file_dati_scenario.h"
#include "files/file_sicuro.h"
#include "files/nomi_file.h"

namespace compattatore {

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
