#pragma once
// The program's one window: it owns the scenario store and runs the whole
// program from its start-up handler, without any user input.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/servizi/compattazione.h"
#include "files/interruzioni.h"
#include "files/piattaforma.h"
#include "store/scenario.h"

namespace compattatore {

class Form1 {
 public:
  explicit Form1(piattaforma& p);

  // Runs the program once and ends it through the platform.
  [[noreturn]] void Form_Load();

  // Compacts the scripts in the run's folder; j not 0 builds the track plan.
  // The data files are written when the store is ready; the stamp's fatal
  // notice, or a file that cannot be written, ends the program.
  void memorizza_percorso(std::int32_t j);

  // Shows " Errore n. " + a and ends the program. A request to end the
  // process is no longer held back while the notice waits.
  [[noreturn]] void errore(const std::string& a);

  // The scripts and the crew documents, each written whole into the run's
  // folder: the program folder, or the current one when the program folder
  // refuses new files, or always the current one in a package build
  // (files/cartella_di_lavoro.h).
  void dati_linea();
  void dati_treno();
  void dati_note();
  void dati_rallentamenti();
  void dati_scheda();

  scenario dati;

 private:
  piattaforma& piattaforma_;
  std::filesystem::path cartella_;
  // What the compaction told beside the store: its statuses and whether
  // the data files were written.
  esito_compattazione compattazione_;
  // From the first file written until the run's scripts are gone, Ctrl-C
  // and termination requests wait: the run ends with its files whole and
  // none of its scripts or temporary files left.
  std::optional<interruzioni_rinviate> rinvio_;

  // The scripts are written under names where nothing stood before the
  // run: they are deleted again, and an author's file of that name must
  // not be. Throws errore_file naming the first name taken.
  void copioni_non_presenti() const;

  // Runs file work; a file that cannot be read or written is told and ends
  // the program.
  template <typename Lavoro>
  void nei_file(Lavoro lavoro);
};

}  // namespace compattatore
