#pragma once
// The name of every file the program touches: the folder, then the line name,
// optionally "_" and the train number, then a fixed suffix. Names are joined
// as given, without any normalisation.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace compattatore {

// The suffix each kind of file adds after the line name (and, for the files
// of one train, "_" and the train number).
inline constexpr std::string_view coda_script_linea = "_linea.txt";
inline constexpr std::string_view coda_script_treno = "-.txt";
inline constexpr std::string_view coda_note = "_note.txt";
inline constexpr std::string_view coda_rallentamenti = "_rallentamenti.txt";
inline constexpr std::string_view coda_scheda_treno = "_scheda_treno.txt";
inline constexpr std::string_view coda_dati_tracciato = "_linea.dat";
inline constexpr std::string_view coda_dati_voci = ".sim";
inline constexpr std::string_view coda_dati_percorso = ".dat";

// A scenario's file with the given suffix: of the line alone, or of one of
// its trains when the train number is given.
std::filesystem::path file_di_scenario(const std::filesystem::path& cartella,
                                       std::string_view nome_linea,
                                       std::optional<std::string_view> numero_treno,
                                       std::string_view coda);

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

// The names read back, the inverse of the makers above. A file name here is
// the name alone, without its folder.

// The part before `coda` of a name that ends so and leaves something before
// it: "Linea_7" of "Linea_7.sim"; nothing for another name.
std::optional<std::string> radice_di(std::string_view nome_file, std::string_view coda);

// The line name and the train number a train's file joins with "_"
// ("Linea" and "7" of "Linea_7"): split after `nome_linea` and its "_" when
// the line name is known, else at the last "_". Either part may be empty;
// nothing when the root holds no such "_".
struct linea_e_treno {
  std::string nome_linea;
  std::string numero_treno;
};
std::optional<linea_e_treno> separa_treno(std::string_view radice,
                                          std::optional<std::string_view> nome_linea = {});

}  // namespace compattatore
