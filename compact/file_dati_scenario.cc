#include "compact/file_dati_scenario.h"

#include "files/nomi_file.h"

namespace compattatore {

std::filesystem::path descrizione_file_dati::percorso(const std::filesystem::path& cartella,
                                                      std::string_view nome_linea,
                                                      std::string_view numero_treno) const {
  return file_di_scenario(cartella, nome_linea,
                          del_treno ? std::optional<std::string_view>(numero_treno) : std::nullopt,
                          coda);
}

std::string descrizione_file_dati::modello_nome() const {
  return std::string(del_treno ? "NAME_NUMBER" : "NAME") + std::string(coda);
}

const std::array<descrizione_file_dati, 3>& file_dati_scenario() {
  static const std::array<descrizione_file_dati, 3> file = {{
      {tipo_file_dati::tracciato, "track plan", "points", coda_dati_tracciato, false, true,
       produci_tracciato, byte_massimi_tracciato},
      {tipo_file_dati::voci, "item table", "rows", coda_dati_voci, true, false, produci_voci,
       byte_massimi_voci},
      {tipo_file_dati::percorso, "route cells", "cells", coda_dati_percorso, true, false,
       produci_percorso, byte_massimi_percorso},
  }};
  return file;
}

const descrizione_file_dati* file_dati_di(std::string_view nome_file) {
  const std::size_t barra = nome_file.find_last_of("/\\");
  if (barra != std::string_view::npos) nome_file.remove_prefix(barra + 1);
  // The longest suffix first: "_linea.dat" also ends in ".dat".
  for (const descrizione_file_dati& d : file_dati_scenario())
    if (nome_file.size() > d.coda.size() && nome_file.ends_with(d.coda)) return &d;
  return nullptr;
}

std::string modelli_nomi_file_dati() {
  const auto& file = file_dati_scenario();
  std::string testo;
  for (std::size_t k = 0; k < file.size(); ++k)
    testo += (k == 0 ? "" : k + 1 == file.size() ? " or " : ", ") + file[k].modello_nome();
  return testo;
}

}  // namespace compattatore
