#pragma once
// The compaction driver: reads the scripts into the store, completes and
// stamps it, and writes the data files.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "compact/codice_gara.h"
#include "reader/memorizza_dati.h"
#include "store/registro_stati.h"
#include "store/scenario.h"

namespace compattatore {

struct esito_compattazione {
  std::optional<errore_fatale> fatale;  // the stamp found its slots taken
  bool dati_pronti = false;             // false when the route was never sized or the stamp refused
  bool treno_aperto = false;            // the reader went on to the train script
  std::int32_t stazioni = 0;            // station rows accepted, in item rows 1 upward
  // Every status the reading and the completion recorded; the store keeps
  // the last one.
  registro_stati stati;

  // A row was refused or the completion found no room for a point: the
  // store holds a status.
  bool con_stato() const { return !stati.vuoto(); }
};

// The driver's work in memory: the store reset, the scripts read, the route
// completed and stamped.
esito_compattazione compatta(scenario& s, std::int32_t j, const copione& linea,
                             const copione& treno);

// Its steps, for a reading done in parts: the store emptied for a new
// reading, and a reading's store completed and stamped.
void azzera_store(scenario& s, std::int32_t j);
esito_compattazione completa_lettura(scenario& s, registro_stati stati, const esito_lettura& letto);

// Replaces the track plan (only when con_profilo is not 0), then the item
// table, then the route cells; returns the files written, in that order.
// Throws errore_file on failure.
std::vector<std::filesystem::path> scrivi_file_dati(const scenario& s,
                                                    const std::filesystem::path& cartella);

// The program's compaction: reads the two scripts from the folder, deletes
// them as the reader leaves them, and writes the data files there when the
// store is ready. Throws errore_file when a file cannot be read, deleted or
// written.
esito_compattazione compatta_nella_cartella(scenario& s, std::int32_t j,
                                            const std::filesystem::path& cartella);

}  // namespace compattatore
