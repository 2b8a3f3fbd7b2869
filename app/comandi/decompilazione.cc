#include "app/comandi/decompilazione.h"

#include "app/servizi/compattazione.h"
#include "app/servizi/diagnostica.h"
#include "app/servizi/errore_uso.h"
#include "app/servizi/nomi_scenario.h"
#include "app/servizi/verifica.h"
#include "compact/decodifica.h"
#include "compact/file_dati.h"
#include "files/file_sicuro.h"
#include "files/lettura_limitata.h"
#include "files/nomi_file.h"

namespace compattatore {
namespace {

std::string nome(const std::filesystem::path& p) {
  return p.filename().string();
}

// The data files the scripts compile to, compared with the given ones.
void confronta(const file_scenario& f, const scenario& s, esito_decompilazione& e) {
  for (const descrizione_file_dati& d : file_dati_scenario()) {
    const std::optional<std::string>& dato = f.di(d.tipo);
    if (!dato) continue;
    const std::string dagli_script = d.codifica(s);
    if (dagli_script == *dato) continue;
    differenze_file differenze = confronta_file(*d.disposizione, *dato, dagli_script);
    if (differenze.numero > 0)
      e.differenze.push_back(
          {nome(d.percorso("", f.nome_linea, f.numero_treno)), std::move(differenze)});
  }
}

// The scenario of the folder: the names given, or those of its one item table.
std::pair<std::string, std::string> cerca_scenario(const std::filesystem::path& cartella,
                                                   const std::string& nome_linea,
                                                   const std::string& numero_treno) {
  if (!nome_linea.empty() && !numero_treno.empty()) return {nome_linea, numero_treno};
  std::vector<std::pair<std::string, std::string>> trovati;
  std::error_code ec;
  for (const auto& voce : std::filesystem::directory_iterator(cartella, ec)) {
    const std::string n = nome(voce.path());
    const std::optional<std::string> radice = radice_di(n, coda_dati_voci);
    if (!radice) continue;
    const std::optional<linea_e_treno> parti =
        nome_linea.empty() ? separa_treno(*radice) : separa_treno(*radice, nome_linea);
    if (!parti) continue;
    if (nome_linea.empty() && !numero_treno.empty() && parti->numero_treno != numero_treno)
      continue;
    trovati.emplace_back(parti->nome_linea, parti->numero_treno);
  }
  if (ec) throw errore_file(cartella, "list", ec.message());
  if (trovati.empty())
    throw errore_uso(cartella.string() + ": no NAME_NUMBER.sim file of a scenario");
  if (trovati.size() > 1) {
    std::string elenco;
    for (const auto& [l, t] : trovati)
      elenco += " " + file_di_scenario("", l, t, coda_dati_voci).string();
    throw errore_uso(cartella.string() + ": more than one scenario (" + elenco.substr(1) +
                     "); choose one with --line-name and --train-number");
  }
  return trovati.front();
}

}  // namespace

std::optional<std::string>& file_scenario::di(tipo_file_dati tipo) {
  return byte.at(indice_file_dati(tipo));
}

const std::optional<std::string>& file_scenario::di(tipo_file_dati tipo) const {
  return byte.at(indice_file_dati(tipo));
}

std::pair<std::string, std::string> trova_scenario(const std::filesystem::path& cartella,
                                                   const std::string& nome_linea,
                                                   const std::string& numero_treno) {
  // A set that a killed compile left half replaced is made whole before it is read.
  riprendi_cartella(cartella);
  const auto [linea, treno] = cerca_scenario(cartella, nome_linea, numero_treno);
  // The names become parts of file names: none may lead out of the folder.
  return {nome_valido(linea, "the line name"), nome_valido(treno, "the train number")};
}

std::vector<std::filesystem::path> percorsi_file_dati(const std::filesystem::path& cartella,
                                                      const std::string& nome_linea,
                                                      const std::string& numero_treno) {
  std::vector<std::filesystem::path> percorsi;
  for (const descrizione_file_dati& d : file_dati_scenario())
    percorsi.push_back(d.percorso(cartella, nome_linea, numero_treno));
  return percorsi;
}

file_scenario leggi_scenario(const std::filesystem::path& cartella, const std::string& nome_linea,
                             const std::string& numero_treno) {
  file_scenario f{nome_linea, numero_treno};
  for (const descrizione_file_dati& d : file_dati_scenario()) {
    const std::filesystem::path file = d.percorso(cartella, nome_linea, numero_treno);
    // None is read past the largest file of its kind: a link to an endless
    // file under a data file's name would otherwise fill the memory.
    f.di(d.tipo) = d.solo_con_tracciato ? leggi_entro(file, d.byte_massimi)
                                        : leggi_richiesto_entro(file, d.byte_massimi);
  }
  return f;
}

esito_decompilazione decompila_scenario(const file_scenario& f) {
  // Each file present is decoded into its part of the store, in the order of
  // the list, so that the first file off its layout is the one told.
  scenario letto;
  for (const descrizione_file_dati& d : file_dati_scenario())
    if (const std::optional<std::string>& byte = f.di(d.tipo)) {
      try {
        d.decodifica(*byte, letto);
      } catch (const errore_decodifica& e) {
        throw e.nel_file(nome(d.percorso("", f.nome_linea, f.numero_treno)));
      }
    }
  const bool con_tracciato = f.di(tipo_file_dati::tracciato).has_value();
  dati_decompilazione dati{f.nome_linea, f.numero_treno, std::move(letto.percorso), letto.voci,
                           con_tracciato ? &letto.profilo : nullptr};

  esito_decompilazione e;
  e.copioni = decompila(dati);
  e.file_linea = nome(file_script_linea("", f.nome_linea));
  e.file_treno = nome(file_script_treno("", f.nome_linea, f.numero_treno));
  e.letti = prepara_copioni({e.file_linea, e.copioni.linea, ""},
                            {e.file_treno, e.copioni.treno, ""}, codifica_copione::indovina);
  // A script that compile would refuse whole is compiled no further.
  if (!e.letti.errori.empty()) {
    e.senza_dati = diagnostica(e.letti.errori.front(), "error", e.letti.vista);
    return e;
  }
  scenario s;
  s.nome_linea = f.nome_linea;
  s.numero_treno = f.numero_treno;
  const esito_compattazione esito =
      compatta(s, con_tracciato ? 1 : 0, e.letti.linea, e.letti.treno);
  for (const stato_registrato& stato : esito.stati.stati())
    e.rifiuti.push_back(diagnostica(stato, e.file_treno, e.letti.vista));
  if (esito.fatale)
    e.senza_dati = testo_errore_fatale(*esito.fatale);
  else if (!esito.dati_pronti)
    e.senza_dati = "the scripts give no route cells";
  else
    confronta(f, s, e);
  return e;
}

std::string testo_differenze(const esito_decompilazione& e) {
  if (!e.senza_dati.empty() || e.identico()) return testo_campi_diversi(e);
  std::string testo;
  for (const std::string& r : e.rifiuti) testo += r + "\n";
  return testo + testo_campi_diversi(e);
}

std::string testo_campi_diversi(const esito_decompilazione& e) {
  if (!e.senza_dati.empty()) return "the scripts compile to no data file: " + e.senza_dati + "\n";
  std::string testo;
  for (const differenze_nel_file& d : e.differenze) {
    for (const differenza_dati& x : d.differenze.prime)
      testo += d.file + ": byte " + std::to_string(x.byte) + ": " + x.dove + ": the file holds " +
               x.nel_file + ", the scripts give " + x.ottenuto + "\n";
    if (d.differenze.numero > d.differenze.prime.size())
      testo += d.file + ": " + std::to_string(d.differenze.numero - d.differenze.prime.size()) +
               " more fields differ\n";
  }
  return testo;
}

}  // namespace compattatore
