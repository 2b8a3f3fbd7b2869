#pragma once
// The authoring tool's `decompile` on a folder: the scenario found among
// its files and its data files read, for the round trip of
// app/servizi/decompilazione.h.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/servizi/decompilazione.h"

namespace compattatore {

// The scenario of the folder: NAME_NUMBER.sim, told apart at its last "_"
// unless the name or the number is given. Throws errore_uso when the folder
// holds no scenario or more than one, or when a name may not become part of a
// file name; errore_file when the folder cannot be listed. What a killed
// run left half replaced in the folder is finished or undone first.
std::pair<std::string, std::string> trova_scenario(const std::filesystem::path& cartella,
                                                   const std::string& nome_linea,
                                                   const std::string& numero_treno);

// The data files of a scenario in the folder, in the order of file_dati_scenario().
std::vector<std::filesystem::path> percorsi_file_dati(const std::filesystem::path& cartella,
                                                      const std::string& nome_linea,
                                                      const std::string& numero_treno);

// Reads the files; throws errore_file when a file that every scenario has
// (all but the track plan) cannot be read.
file_scenario leggi_scenario(const std::filesystem::path& cartella, const std::string& nome_linea,
                             const std::string& numero_treno);

}  // namespace compattatore
