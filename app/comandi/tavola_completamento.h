#pragma once
// The authoring tool's command line as a table, for the shells' completion
// (rilascio/compattatore-cli.{bash,zsh,fish,ps1}), so that the completion
// follows every command and option the tool has without a list of its own.

#include <CLI/CLI.hpp>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace compattatore {

// The hidden option that asks for the table; --help does not show it.
inline constexpr const char* opzione_tavola_completamento = "--completion-table";

// The words an operand takes, by the operand's name ("WORD" of explain).
using scelte_operandi = std::map<std::string, std::vector<std::string>>;

// One line for the tool (its name, then its own options) and one for each
// command (its name, then its options and operands), words separated by
// spaces. An option that takes a value is written --option=KIND, KIND as
// --help names the value (FOLDER, LINE_SCRIPT, TEXT:{json,csv}); an operand
// is its name alone (FILE), or NAME:{word,word,...} when `scelte` lists its
// words. Hidden options are left out.
void scrivi_tavola_completamento(const CLI::App& app, const scelte_operandi& scelte,
                                 std::ostream& uscita);

}  // namespace compattatore
