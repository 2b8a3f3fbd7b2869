/*
 * Builds the paths of a scenario's files in a folder from a line name, an optional train number
 * and a tail, and takes such names apart again. A line file is the line name followed by its tail.
 * A train file puts "_" and the train number between them. radice_di strips a tail from a file
 * name, and separa_treno splits what is left into line and train.
 */
#include "files/nomi_file.h"

#include <string>

namespace compattatore {
namespace {

std::filesystem::path di_linea(const std::filesystem::path& cartella, std::string_view nome_linea,
                               std::string_view suffisso) {
  return cartella / (std::string(nome_linea) + std::string(suffisso));
}

std::filesystem::path di_treno(const std::filesystem::path& cartella, std::string_view nome_linea,
                               std::string_view numero_treno, std::string_view suffisso) {
  // For line "Alfa", train "12" and tail "x", the path is cartella / "Alfa_12x".
  return di_linea(cartella, nome_linea, "_" + std::string(numero_treno) + std::string(suffisso));
}

}  // namespace

std::filesystem::path file_di_scenario(const std::filesystem::path& cartella,
                                       std::string_view nome_linea,
                                       std::optional<std::string_view> numero_treno,
                                       std::string_view coda) {
  // With no train number, the name is a line file's.
  return numero_treno ? di_treno(cartella, nome_linea, *numero_treno, coda)
                      : di_linea(cartella, nome_linea, coda);
}

std::filesystem::path file_script_linea(const std::filesystem::path& cartella,
                                        std::string_view nome_linea) {
  return di_linea(cartella, nome_linea, coda_script_linea);
}
std::filesystem::path file_script_treno(const std::filesystem::path& cartella,
                                        std::string_view nome_linea,
                                        std::string_view numero_treno) {
  return di_treno(cartella, nome_linea, numero_treno, coda_script_treno);
}
std::filesystem::path file_note(const std::filesystem::path& cartella, std::string_view nome_linea,
                                std::string_view numero_treno) {
  return di_treno(cartella, nome_linea, numero_treno, coda_note);
}
std::filesystem::path file_rallentamenti(const std::filesystem::path& cartella,
                                         std::string_view nome_linea,
                                         std::string_view numero_treno) {
  return di_treno(cartella, nome_linea, numero_treno, coda_rallentamenti);
}
std::filesystem::path file_scheda_treno(const std::filesystem::path& cartella,
                                        std::string_view nome_linea,
                                        std::string_view numero_treno) {
  return di_treno(cartella, nome_linea, numero_treno, coda_scheda_treno);
}

std::optional<std::string> radice_di(std::string_view nome_file, std::string_view coda) {
  // The name must be longer than the tail. With tail ".x", "a.x" gives "a", while ".x" alone has
  // no root and gives nothing.
  if (nome_file.size() <= coda.size() || !nome_file.ends_with(coda)) return std::nullopt;
  return std::string(nome_file.substr(0, nome_file.size() - coda.size()));
}

std::optional<linea_e_treno> separa_treno(std::string_view radice,
                                          std::optional<std::string_view> nome_linea) {
  if (nome_linea) {
    // With a known line name, the root must be that name and then "_", and the rest is the train
    // number, even when empty. For line "Alfa", "Alfa_12" gives train "12", "Alfa_" gives train
    // "", and "Alfa" or "AlfaB_1" give nothing.
    if (!radice.starts_with(*nome_linea) || radice.substr(nome_linea->size(), 1) != "_")
      return std::nullopt;
    return linea_e_treno{std::string(*nome_linea),
                         std::string(radice.substr(nome_linea->size() + 1))};
  }
  // A line name may hold "_" itself; a train number never does.
  const std::size_t trattino = radice.rfind('_');
  // A root with no "_" names no train.
  if (trattino == std::string_view::npos) return std::nullopt;
  // Splits at the last "_": "A_B_12" gives line "A_B" and train "12".
  return linea_e_treno{std::string(radice.substr(0, trattino)),
                       std::string(radice.substr(trattino + 1))};
}

}  // namespace compattatore
