#pragma once
// The three data files of a scenario, described once: what each is called,
// its name's suffix, when it is written and its encoder. Writing the set,
// recognising a file by its name and showing it in a dump all read this
// description; a new data file is one entry here, its encoder and decoder.

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "compact/file_dati.h"

namespace compattatore {

enum class tipo_file_dati { tracciato, voci, percorso };

struct descrizione_file_dati {
  tipo_file_dati tipo;
  const char* nome;    // as a dump names it: "track plan"
  const char* record;  // as a dump lists its records: "points"
  std::string_view coda;
  bool del_treno;           // named with the train number too
  bool solo_con_tracciato;  // written only when the track plan is built
  void (*produci)(const scenario& s, const scrivi_pezzo& scrivi);
  std::size_t byte_massimi;  // the largest such file the compactor writes

  std::filesystem::path percorso(const std::filesystem::path& cartella, std::string_view nome_linea,
                                 std::string_view numero_treno) const;
  // "NAME_linea.dat", "NAME_NUMBER.sim".
  std::string modello_nome() const;
};

// In the order they are written: track plan, item table, route cells.
const std::array<descrizione_file_dati, 3>& file_dati_scenario();

// The data file a name stands for, by its suffix; nothing for another name.
const descrizione_file_dati* file_dati_di(std::string_view nome_file);

// "NAME_linea.dat, NAME_NUMBER.sim or NAME_NUMBER.dat".
std::string modelli_nomi_file_dati();

}  // namespace compattatore
