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

template <typename Decodifica>
auto decodifica(const std::string& file, const std::string& byte, Decodifica d) {
  try {
    return d(byte);
  } catch (const errore_decodifica& e) {
    throw e.nel_file(file);
  }
}

std::string nome(const std::filesystem::path& p) {
  return p.filename().string();
}

// The data files the scripts compile to, compared with the given ones.
void confronta(const file_scenario& f, const dati_decompilazione& dati, const scenario& s,
               esito_decompilazione& e) {
  auto annota = [&](const std::filesystem::path& file, differenze_file d) {
    if (d.numero > 0) e.differenze.push_back({nome(file), std::move(d)});
  };
  if (dati.profilo && codifica_tracciato(s) != *f.tracciato)
    annota(file_tracciato("", f.nome_linea), confronta_tracciato(*dati.profilo, s.profilo));
  if (codifica_voci(s) != f.voci)
    annota(file_voci("", f.nome_linea, f.numero_treno), confronta_voci(dati.voci, s.voci));
  if (codifica_percorso(s) != f.percorso)
    annota(file_percorso("", f.nome_linea, f.numero_treno),
           confronta_percorso(dati.percorso, s.percorso));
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
    if (voce.path().extension() != coda_dati_voci) continue;
    const std::string radice = n.substr(0, n.size() - coda_dati_voci.size());
    std::string linea, treno;
    if (!nome_linea.empty()) {
      if (radice.rfind(nome_linea + "_", 0) != 0) continue;
      linea = nome_linea;
      treno = radice.substr(nome_linea.size() + 1);
    } else {
      const std::size_t trattino = radice.rfind('_');
      if (trattino == std::string::npos) continue;
      linea = radice.substr(0, trattino);
      treno = radice.substr(trattino + 1);
      if (!numero_treno.empty() && treno != numero_treno) continue;
    }
    trovati.emplace_back(linea, treno);
  }
  if (ec) throw errore_file(cartella, "list", ec.message());
  if (trovati.empty())
    throw errore_uso(cartella.string() + ": no NAME_NUMBER.sim file of a scenario");
  if (trovati.size() > 1) {
    std::string elenco;
    for (const auto& [l, t] : trovati) elenco += " " + file_voci("", l, t).string();
    throw errore_uso(cartella.string() + ": more than one scenario (" + elenco.substr(1) +
                     "); choose one with --line-name and --train-number");
  }
  return trovati.front();
}

}  // namespace

std::pair<std::string, std::string> trova_scenario(const std::filesystem::path& cartella,
                                                   const std::string& nome_linea,
                                                   const std::string& numero_treno) {
  // A set that a killed compile left half replaced is made whole before it is read.
  riprendi_cartella(cartella);
  const auto [linea, treno] = cerca_scenario(cartella, nome_linea, numero_treno);
  // The names become parts of file names: none may lead out of the folder.
  return {nome_valido(linea, "the line name"), nome_valido(treno, "the train number")};
}

file_scenario leggi_scenario(const std::filesystem::path& cartella, const std::string& nome_linea,
                             const std::string& numero_treno) {
  // None is read past the largest file of its kind: a link to an endless
  // file under a data file's name would otherwise fill the memory.
  return {nome_linea, numero_treno,
          leggi_entro(file_tracciato(cartella, nome_linea), byte_massimi_tracciato),
          leggi_richiesto_entro(file_voci(cartella, nome_linea, numero_treno), byte_massimi_voci),
          leggi_richiesto_entro(file_percorso(cartella, nome_linea, numero_treno),
                                byte_massimi_percorso)};
}

esito_decompilazione decompila_scenario(const file_scenario& f) {
  dati_decompilazione dati{f.nome_linea, f.numero_treno, {}, {}, nullptr};
  std::optional<profilo_tracciato> profilo;
  if (f.tracciato)
    profilo =
        decodifica(nome(file_tracciato("", f.nome_linea)), *f.tracciato, decodifica_tracciato);
  dati.voci =
      decodifica(nome(file_voci("", f.nome_linea, f.numero_treno)), f.voci, decodifica_voci);
  dati.percorso = decodifica(nome(file_percorso("", f.nome_linea, f.numero_treno)), f.percorso,
                             decodifica_percorso);
  if (profilo) dati.profilo = &*profilo;

  esito_decompilazione e;
  e.copioni = decompila(dati);
  e.file_linea = nome(file_script_linea("", f.nome_linea));
  e.file_treno = nome(file_script_treno("", f.nome_linea, f.numero_treno));
  e.letti = prepara_copioni({e.file_linea, e.copioni.linea, ""},
                            {e.file_treno, e.copioni.treno, ""}, codifica_copione::indovina);
  // A script that compile would refuse whole is compiled no further.
  if (!e.letti.errori.empty()) {
    e.senza_dati = diagnostica(e.letti.errori.front(), "error");
    return e;
  }
  scenario s;
  s.nome_linea = f.nome_linea;
  s.numero_treno = f.numero_treno;
  const esito_compattazione esito = compatta(s, profilo ? 1 : 0, e.letti.linea, e.letti.treno);
  for (const stato_registrato& stato : s.stati_registrati)
    e.rifiuti.push_back(diagnostica(stato, e.file_treno));
  if (esito.fatale)
    e.senza_dati = testo_errore_fatale(*esito.fatale);
  else if (!esito.dati_pronti)
    e.senza_dati = "the scripts give no route cells";
  else
    confronta(f, dati, s, e);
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
