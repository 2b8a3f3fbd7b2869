#include "app/servizi/decompilazione_in_memoria.h"

#include "app/servizi/nomi_scenario.h"
#include "compact/decodifica.h"
#include "files/nomi_file.h"

namespace compattatore {
namespace {

std::string errore(const std::string& testo) {
  return "compattatore-cli: " + testo + "\n";
}

}  // namespace

file_dati_ricevuti::nomi_scenario file_dati_ricevuti::nomi_di(const std::vector<dato>& dati) {
  nomi_scenario n;
  // The track plan's name is the line name alone: it tells where a train
  // file's name splits, which the last "_" tells otherwise.
  std::optional<std::string> linea;
  // When several files not tied to a train are given, the last one's root is kept as the line
  // name.
  for (const dato& d : dati)
    if (!d.tipo->del_treno) linea = radice_di(d.nome, d.tipo->coda);
  std::optional<std::string> treno;
  for (const dato& d : dati) {
    if (!d.tipo->del_treno) continue;
    const std::optional<linea_e_treno> parti =
        separa_treno(*radice_di(d.nome, d.tipo->coda), linea);
    // A root whose line or train part is empty counts as misnamed, and the first misnamed file
    // ends the scan.
    if (!parti || parti->nome_linea.empty() || parti->numero_treno.empty()) {
      n.difetto = d.nome + " is not named NAME_NUMBER" + std::string(d.tipo->coda) +
                  (linea ? " with the line name " + *linea : "");
      return n;
    }
    // Every train file must agree with the line name and with the first train number seen; the
    // first mismatch ends the scan.
    if ((linea && parti->nome_linea != *linea) || (treno && parti->numero_treno != *treno)) {
      n.difetto = d.nome + " names another scenario than " + *linea +
                  (treno ? ", train " + *treno : std::string());
      return n;
    }
    linea = parti->nome_linea;
    treno = parti->numero_treno;
  }
  n.nome_linea = linea.value_or("");
  n.numero_treno = treno.value_or("");
  // The names become the scripts' file names, as `decompile` writes them.
  if (const auto d = linea ? difetto_nome(*linea) : std::nullopt)
    n.difetto = "the line name " + *d;
  else if (const auto d = treno ? difetto_nome(*treno) : std::nullopt)
    n.difetto = "the train number " + *d;
  return n;
}

std::optional<std::string> file_dati_ricevuti::aggiungi(const std::string& nome, std::string byte) {
  const descrizione_file_dati* tipo = file_dati_di(nome);
  // A name with a slash or backslash is refused even when its ending matches a data file kind, so
  // only bare names are taken.
  if (!tipo || nome.find_first_of("/\\") != std::string::npos)
    return errore("'" + nome + "' is no data file's name: expected " + modelli_nomi_file_dati());
  // As `decompile` reads no file past the largest of its kind.
  if (byte.size() > tipo->byte_massimi)
    return errore(nome + ": " + std::to_string(byte.size()) + " bytes, more than the " +
                  std::to_string(tipo->byte_massimi) + " of the largest " + tipo->nome);
  // The trial list drops any earlier file of the same kind, so a second file of one kind replaces
  // the first. `dati_` changes only once the names agree.
  std::vector<dato> con_questo;
  for (const dato& d : dati_)
    if (d.tipo != tipo) con_questo.push_back(d);
  con_questo.push_back({tipo, nome, std::move(byte)});
  const nomi_scenario nomi = nomi_di(con_questo);
  if (!nomi.difetto.empty()) {
    // Told against the scenario of the files given, when they name one.
    const nomi_scenario prima = nomi_di(dati_);
    // When the files already held agree on a line name, the error names that scenario instead of
    // the trial's own complaint.
    if (prima.difetto.empty() && !prima.nome_linea.empty())
      return errore(nome + " names another scenario than " + prima.nome_linea +
                    (prima.numero_treno.empty() ? "" : ", train " + prima.numero_treno));
    return errore(nomi.difetto);
  }
  dati_ = std::move(con_questo);
  return std::nullopt;
}

decompilazione_data file_dati_ricevuti::decompila() const {
  const nomi_scenario nomi = nomi_di(dati_);
  file_scenario f{nomi.nome_linea, nomi.numero_treno};
  for (const dato& d : dati_) f.di(d.tipo->tipo) = d.byte;
  decompilazione_data r;
  std::string mancanti;
  // Every kind not limited to track-plan scenarios must be present. Each missing kind adds a line,
  // named by its pattern while no train number is known.
  for (const descrizione_file_dati& d : file_dati_scenario())
    if (!d.solo_con_tracciato && !f.di(d.tipo))
      mancanti += errore((nomi.numero_treno.empty()
                              ? d.modello_nome()
                              : d.percorso("", nomi.nome_linea, nomi.numero_treno).string()) +
                         ": missing; every scenario has its " + d.nome);
  // With any file missing, the result keeps its default `diverso` and no scripts.
  if (!mancanti.empty()) {
    r.testo = mancanti;
    return r;
  }
  try {
    const esito_decompilazione e = decompila_scenario(f);
    r.esito = e.identico() ? esito_andata_ritorno::identico : esito_andata_ritorno::diverso;
    r.testo = note_decompilazione(e) + verdetto_decompilazione(e);
    r.copioni = {{e.file_linea, e.copioni.linea}, {e.file_treno, e.copioni.treno}};
  } catch (const errore_decodifica& e) {
    // As `decompile` tells a file off its layout.
    r.esito = esito_andata_ritorno::illeggibile;
    r.testo = errore(e.file() + ": cannot decode: " + e.what());
  }
  return r;
}

}  // namespace compattatore
