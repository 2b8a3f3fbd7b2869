/*
 * Writes the completion table, one line per command: the tool's own line, then one for each
 * subcommand that has a group. Each option or operand becomes a word that the shells' scripts
 * parse.
 */
#include "app/comandi/tavola_completamento.h"

#include <ostream>

namespace compattatore {
namespace {

// An operand's name, with the words it takes when they are known.
std::string operando(const std::string& nome, const scelte_operandi& scelte) {
  // For example, with scelte {"WORD": {"a","b"}}, operando("WORD", scelte) gives WORD:{a,b}; a
  // name not in scelte comes back bare.
  const auto trovate = scelte.find(nome);
  if (trovate == scelte.end()) return nome;
  std::string parola = nome + ":{";
  for (std::size_t i = 0; i < trovate->second.size(); ++i)
    parola += (i ? "," : "") + trovate->second[i];
  return parola + "}";
}

void scrivi_riga(const CLI::App& app, const scelte_operandi& scelte, std::ostream& uscita) {
  uscita << app.get_name();
  for (const CLI::Option* opzione : app.get_options()) {
    // CLI11 hides an option or command by giving it an empty group, so hidden ones are skipped
    // here and, for subcommands, in the caller.
    if (opzione->get_group().empty()) continue;
    if (!opzione->nonpositional()) {
      uscita << ' ' << operando(opzione->get_name(true), scelte);
      continue;
    }
    const std::string valore =
        opzione->get_expected_max() == 0 ? "" : "=" + opzione->get_type_name();
    for (const std::string& nome : opzione->get_lnames()) uscita << " --" << nome << valore;
    for (const std::string& nome : opzione->get_snames()) uscita << " -" << nome << valore;
  }
  uscita << '\n';
}

}  // namespace

void scrivi_tavola_completamento(const CLI::App& app, const scelte_operandi& scelte,
                                 std::ostream& uscita) {
  scrivi_riga(app, scelte, uscita);
  for (const CLI::App* comando : app.get_subcommands([](const CLI::App*) { return true; }))
    if (!comando->get_group().empty()) scrivi_riga(*comando, scelte, uscita);
}

}  // namespace compattatore
