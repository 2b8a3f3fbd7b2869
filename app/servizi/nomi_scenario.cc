#include "app/servizi/nomi_scenario.h"

#include <filesystem>

#include "app/servizi/errore_uso.h"
#include "files/nomi_file.h"

namespace compattatore {
namespace {

std::string nome_file(const std::string& percorso) {
  return std::filesystem::path(percorso).filename().string();
}

// The part of `nome` before `coda`, when it ends so and leaves something.
std::optional<std::string> prima_di(const std::string& nome, const std::string& coda) {
  if (nome.size() <= coda.size() || !nome.ends_with(coda)) return std::nullopt;
  return nome.substr(0, nome.size() - coda.size());
}

}  // namespace

std::optional<std::string> difetto_nome(const std::string& nome) {
  if (nome.find_first_not_of(' ') == std::string::npos) return "must not be empty or blank";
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
  if (const auto linea = prima_di(nome_file(file_linea), std::string(coda_script_linea));
      linea && !difetto_nome(*linea))
    nomi.nome_linea = linea;
  const auto treno = prima_di(nome_file(file_treno), std::string(coda_script_treno));
  const std::size_t separatore = treno ? treno->rfind('_') : std::string::npos;
  if (separatore != std::string::npos && separatore > 0 && separatore + 1 < treno->size()) {
    const std::string linea = treno->substr(0, separatore);
    const std::string numero = treno->substr(separatore + 1);
    if (!difetto_nome(numero)) nomi.numero_treno = numero;
    if (!nomi.nome_linea && !difetto_nome(linea)) nomi.nome_linea = linea;
  }
  return nomi;
}

}  // namespace compattatore
