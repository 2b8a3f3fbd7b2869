#include "app/comandi/decompilazione.h"

#include "app/servizi/errore_uso.h"
#include "app/servizi/nomi_scenario.h"
#include "compact/file_dati.h"
#include "files/file_sicuro.h"
#include "files/lettura_limitata.h"
#include "files/nomi_file.h"

namespace compattatore {
namespace {

std::string nome(const std::filesystem::path& p) {
  return p.filename().string();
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

}  // namespace compattatore
