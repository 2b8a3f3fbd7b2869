/*
 * Describes a scenario's data files in one static table and looks entries up in it.
 * file_dati_scenario holds each file's suffix, whether the train number names it, its encoder, its
 * size ceiling, its layout and a decoder that fills its part of the scenario. indice_file_dati and
 * file_dati_di search that table by type or by file name. modelli_nomi_file_dati joins the
 * entries' name patterns into one sentence.
 */
#include "compact/file_dati_scenario.h"

#include "compact/decodifica.h"
#include "files/nomi_file.h"
#include "store/guasto_programma.h"

namespace compattatore {

std::filesystem::path descrizione_file_dati::percorso(const std::filesystem::path& cartella,
                                                      std::string_view nome_linea,
                                                      std::string_view numero_treno) const {
  // Only a file named with the train number passes it on; the others get nullopt.
  return file_di_scenario(cartella, nome_linea,
                          del_treno ? std::optional<std::string_view>(numero_treno) : std::nullopt,
                          coda);
}

std::string descrizione_file_dati::codifica(const scenario& s) const {
  std::string tutto;
  // The encoder's pieces are appended in the order it hands them over.
  produci(s, [&](std::string_view pezzo) { tutto.append(pezzo); });
  return tutto;
}

std::string descrizione_file_dati::modello_nome() const {
  return std::string(del_treno ? "NAME_NUMBER" : "NAME") + std::string(coda);
}

std::span<const descrizione_file_dati> file_dati_scenario() {
  // Built once, on the first call; the returned span refers to this array for the rest of the run.
  static const descrizione_file_dati file[] = {
      {tipo_file_dati::tracciato, "track plan", "points", coda_dati_tracciato, false, true,
       produci_tracciato, byte_massimi_tracciato, &disposizione_tracciato,
       [](std::string_view b, scenario& s) { s.profilo = decodifica_tracciato(b); }},
      {tipo_file_dati::voci, "item table", "rows", coda_dati_voci, true, false, produci_voci,
       byte_massimi_voci, &disposizione_voci,
       [](std::string_view b, scenario& s) { s.voci = decodifica_voci(b); }},
      {tipo_file_dati::percorso, "route cells", "cells", coda_dati_percorso, true, false,
       produci_percorso, byte_massimi_percorso, &disposizione_percorso,
       [](std::string_view b, scenario& s) { s.percorso = decodifica_percorso(b); }},
  };
  return file;
}

std::size_t indice_file_dati(tipo_file_dati tipo) {
  const auto file = file_dati_scenario();
  for (std::size_t k = 0; k < file.size(); ++k)
    if (file[k].tipo == tipo) return k;
  // Reached only for a tipo_file_dati value that has no entry in the table.
  throw guasto_programma("a data file missing from the list");
}

const descrizione_file_dati* file_dati_di(std::string_view nome_file) {
  const std::size_t barra = nome_file.find_last_of("/\\");
  // Either separator counts: "a/b\X_linea.dat" becomes "X_linea.dat".
  if (barra != std::string_view::npos) nome_file.remove_prefix(barra + 1);
  // The longest suffix first: "_linea.dat" also ends in ".dat".
  for (const descrizione_file_dati& d : file_dati_scenario())
    if (radice_di(nome_file, d.coda)) return &d;
  return nullptr;
}

std::string modelli_nomi_file_dati(std::string_view ultimo, bool con_nomi) {
  const auto file = file_dati_scenario();
  std::string testo;
  for (std::size_t k = 0; k < file.size(); ++k) {
    // With three files and "or", the separators are "", ", " and " or ", giving "A, B or C"; with
    // two files, "A or B".
    testo += k == 0 ? "" : k + 1 == file.size() ? " " + std::string(ultimo) + " " : ", ";
    testo += file[k].modello_nome();
    if (con_nomi) testo += " (" + std::string(file[k].nome) + ")";
  }
  return testo;
}

}  // namespace compattatore
