/*
 * Writes a completion table for a CLI11 command line: one line for the app, then one for each
 * subcommand whose group is not empty, each line holding the command's name followed by its
 * grouped options.
 */
#include "app/tavola_completamento.h"

#include <ostream>

namespace compattatore {
namespace {

void scrivi_riga(const CLI::App& app, std::ostream& uscita) {
  uscita << app.get_name();
  for (const CLI::Option* opzione : app.get_options()) {
    // Options with an empty group are left out of the line.
    if (opzione->get_group().empty()) continue;
    if (!opzione->nonpositional()) {
      uscita << ' ' << opzione->get_name(true);
      continue;
    }
    // An option that takes no value is written bare; any other gets "=" and its type name after
    // each of its names.
    const std::string valore =
        opzione->get_expected_max() == 0 ? "" : "=" + opzione->get_type_name();
    for (const std::string& nome : opzione->get_lnames()) uscita << " --" << nome << valore;
    for (const std::string& nome : opzione->get_snames()) uscita << " -" << nome << valore;
  }
  uscita << '\n';
}

}  // namespace

void scrivi_tavola_completamento(const CLI::App& app, std::ostream& uscita) {
  scrivi_riga(app, uscita);
  for (const CLI::App* comando : app.get_subcommands([](const CLI::App*) { return true; }))
    if (!comando->get_group().empty()) scrivi_riga(*comando, uscita);
}

}  // namespace compattatore
