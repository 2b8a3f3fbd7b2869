/*
 * Checks names an author gives for use in file names. It also takes the line name and the train
 * number from the names of the two script files, when those names parse and are sound.
 */
#include "app/servizi/nomi_scenario.h"

#include <filesystem>

#include "app/servizi/errore_uso.h"
#include "files/nomi_file.h"

namespace compattatore {
namespace {

std::string nome_file(const std::string& percorso) {
  return std::filesystem::path(percorso).filename().string();
}

}  // namespace

std::optional<std::string> difetto_nome(const std::string& nome) {
  if (nome.find_first_not_of(' ') == std::string::npos) return "must not be empty or blank";
  // With a signed char, bytes of non-ASCII text are negative and fail the first test; with an
  // unsigned one they exceed 0x7e. Either way they are refused, as are control bytes and both path
  // separators.
  for (char c : nome)
    if (c < 0x20 || c > 0x7e || c == '/' || c == '\\')
      return "must be printable ASCII without '/' or '\\'";
  return std::nullopt;
}

std::string nome_valido(const std::string& nome, const std::string& opzione) {
  if (const std::optional<std::string> difetto = difetto_nome(nome))
    throw errore_uso(opzione + " " + *difetto);
  return nome;
}

nomi_dai_file nomi_dai_copioni(const std::string& file_linea, const std::string& file_treno) {
  nomi_dai_file nomi;
  if (const auto linea = radice_di(nome_file(file_linea), coda_script_linea);
      linea && !difetto_nome(*linea))
    nomi.nome_linea = linea;
  const auto treno = radice_di(nome_file(file_treno), coda_script_treno);
  const auto parti = treno ? separa_treno(*treno) : std::nullopt;
  if (parti && !parti->nome_linea.empty() && !parti->numero_treno.empty()) {
    if (!difetto_nome(parti->numero_treno)) nomi.numero_treno = parti->numero_treno;
    // The line script's own name wins; the train script's line name is used only when the line
    // script gave none that is sound.
    if (!nomi.nome_linea && !difetto_nome(parti->nome_linea)) nomi.nome_linea = parti->nome_linea;
  }
  return nomi;
}

}  // namespace compattatore
