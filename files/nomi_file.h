#pragma once
// The name of every file the program touches: the folder, then the line name,
// optionally "_" and the train number, then a fixed suffix. Names are joined
// as given, without any normalisation.

#include <filesystem>
#include <string_view>

namespace compattatore {

std::filesystem::path file_script_linea(const std::filesystem::path& cartella,
                                        std::string_view nome_linea);
std::filesystem::path file_script_treno(const std::filesystem::path& cartella,
                                        std::string_view nome_linea, std::string_view numero_treno);
std::filesystem::path file_note(const std::filesystem::path& cartella, std::string_view nome_linea,
                                std::string_view numero_treno);
std::filesystem::path file_rallentamenti(const std::filesystem::path& cartella,
                                         std::string_view nome_linea,
                                         std::string_view numero_treno);
std::filesystem::path file_scheda_treno(const std::filesystem::path& cartella,
                                        std::string_view nome_linea, std::string_view numero_treno);
std::filesystem::path file_tracciato(const std::filesystem::path& cartella,
                                     std::string_view nome_linea);
std::filesystem::path file_voci(const std::filesystem::path& cartella, std::string_view nome_linea,
                                std::string_view numero_treno);
std::filesystem::path file_percorso(const std::filesystem::path& cartella,
                                    std::string_view nome_linea, std::string_view numero_treno);

}  // namespace compattatore
