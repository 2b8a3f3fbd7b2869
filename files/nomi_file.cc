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
  return di_linea(cartella, nome_linea, "_" + std::string(numero_treno) + std::string(suffisso));
}

}  // namespace

std::filesystem::path file_di_scenario(const std::filesystem::path& cartella,
                                       std::string_view nome_linea,
                                       std::optional<std::string_view> numero_treno,
                                       std::string_view coda) {
  return numero_treno ? di_treno(cartella, nome_linea, *numero_treno, coda)
                      : di_linea(cartella, nome_linea, coda);
}

std::filesystem::path file_script_linea(const std::filesystem::path& cartella,
                                        std::string_view nome_linea) {
  return di_linea(cartella, nome_linea, coda_script_linea);
}
std::filesystem::path file_tracciato(const std::filesystem::path& cartella,
                                     std::string_view nome_linea) {
  return di_linea(cartella, nome_linea, coda_dati_tracciato);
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
std::filesystem::path file_voci(const std::filesystem::path& cartella, std::string_view nome_linea,
                                std::string_view numero_treno) {
  return di_treno(cartella, nome_linea, numero_treno, coda_dati_voci);
}
std::filesystem::path file_percorso(const std::filesystem::path& cartella,
                                    std::string_view nome_linea, std::string_view numero_treno) {
  return di_treno(cartella, nome_linea, numero_treno, coda_dati_percorso);
}

}  // namespace compattatore
