#pragma once
// The data files of a scenario, described once: what each is called, its
// name's suffix, when it is written, its layout, its encoder and its decoder.
// Writing the set, reading it back in `decompile`, the round trip's
// comparison, recognising a file by its name, the help's lists of files and
// a dump all read this description; a new data file is one entry here, its
// layout (compact/disposizione_record.h), its encoder and its decoder.

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "compact/disposizione_record.h"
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
  std::size_t byte_massimi;               // the largest such file the compactor writes
  const disposizione_file* disposizione;  // its records, field by field
  // Its part of the store from its bytes; throws errore_decodifica
  // (compact/decodifica.h) for bytes off the layout.
  void (*decodifica)(std::string_view byte, scenario& s);

  // The whole file at once.
  std::string codifica(const scenario& s) const;

  std::filesystem::path percorso(const std::filesystem::path& cartella, std::string_view nome_linea,
                                 std::string_view numero_treno) const;
  // "NAME_linea.dat", "NAME_NUMBER.sim".
  std::string modello_nome() const;
};

// In the order they are written: track plan, item table, route cells.
std::span<const descrizione_file_dati> file_dati_scenario();

// Where a data file stands in file_dati_scenario().
std::size_t indice_file_dati(tipo_file_dati tipo);

// The data file a name stands for, by its suffix; nothing for another name.
const descrizione_file_dati* file_dati_di(std::string_view nome_file);

// "NAME_linea.dat, NAME_NUMBER.sim or NAME_NUMBER.dat", the last joined by
// `ultimo`; with `con_nomi`, each followed by what it holds:
// "NAME_linea.dat (track plan)".
std::string modelli_nomi_file_dati(std::string_view ultimo = "or", bool con_nomi = false);

}  // namespace compattatore
