#pragma once
// The line name and the train number that name a scenario's files, as an
// author gives them or as the names of the scripts tell them.

#include <optional>
#include <string>

namespace compattatore {

// A name that may become part of a file name and of an item-table text:
// printable plain ASCII, not blank, and nothing that leads out of a folder.
// What is wrong with one, or nothing for a sound name.
std::optional<std::string> difetto_nome(const std::string& nome);
// Throws errore_uso naming the option when the name is not sound.
std::string nome_valido(const std::string& nome, const std::string& opzione);

// What the script file names say: the line name of "NAME_linea.txt", and the
// line name and the train number of "NAME_NUMBER-.txt". The line script's
// name gives the line name before the train script's does.
struct nomi_dai_file {
  std::optional<std::string> nome_linea;
  std::optional<std::string> numero_treno;
};
nomi_dai_file nomi_dai_copioni(const std::string& file_linea, const std::string& file_treno);

}  // namespace compattatore
