/*
 * Builds the command line with CLI11. A riga_comando object declares every subcommand and binds
 * its options to its own fields, parses one argument list, then hands over to the one subcommand
 * that was parsed. Before parsing, esegui answers the completion-table request and analizza
 * reports an unknown command name. After parsing, the failures thrown by commands become messages
 * and exit statuses. esegui_riga_comando makes a fresh object for each run and passes the status
 * through con_uscite_verificate, except when the language server ran.
 */
#include "app/comandi/riga_comando.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <optional>
#include <ostream>

#include "app/comandi/comandi.h"
#include "app/comandi/parole_spiegabili.h"
#include "app/comandi/servizio_studio.h"
#include "app/comandi/tavola_completamento.h"
#include "app/comandi/uscite_verificate.h"
#include "app/lsp/server.h"
#include "app/servizi/errore_uso.h"
#include "app/servizi/uscita.h"
#include "app/servizi/versione.h"
#include "compact/decodifica.h"
#include "compact/file_dati_scenario.h"
#include "files/file_sicuro.h"
#include "scripts/copioni.h"
#include "scripts/esempi.h"

namespace compattatore {
namespace {

// The width of the help's lines.
constexpr std::size_t larghezza_aiuto = 88;

// A sentence made from the list of data files, broken into lines of the
// help's width; the help's own text goes on after its last line.
std::string a_capo(const std::string& frase) {
  // Greedy wrapping: words stay on the current line while it fits within larghezza_aiuto, the
  // space before each counted; a word longer than the width gets a line of its own and is never
  // split.
  std::string testo;
  std::size_t riga = 0;
  for (std::size_t inizio = 0; inizio < frase.size();) {
    std::size_t fine = frase.find(' ', inizio);
    if (fine == std::string::npos) fine = frase.size();
    const std::size_t parola = fine - inizio;
    // With 80 characters already on the line, a 7-letter word needs 80 + 1 + 7 = 88 and still
    // fits, while an 8-letter word needs 89 and starts a new line.
    if (riga > 0 && riga + 1 + parola > larghezza_aiuto) {
      testo += '\n';
      riga = 0;
    } else if (riga > 0) {
      testo += ' ';
      ++riga;
    }
    testo.append(frase, inizio, parola);
    riga += parola;
    // Steps over the space after the word; on the last word fine equals the size, so inizio passes
    // it and the loop stops.
    inizio = fine + 1;
  }
  return testo;
}

// The text shown at the top of the general help.
const char* const descrizione =
    "Compiles a scenario's line script and train script into the three data\n"
    "files the simulator loads, with the same checks as the compactor program;\n"
    "checks scripts, draws them, and decodes data files.";

// Printed after the general help; each subcommand's own footer carries its details and exit
// statuses.
const char* const piede =
    "\nCommands in short:\n"
    "  compile    --line LINE_SCRIPT --train TRAIN_SCRIPT --out FOLDER\n"
    "             [--line-name NAME] [--train-number NUMBER] [--no-track-plan]\n"
    "             [--encoding utf-8|windows-1252] [--strict]\n"
    "  check      --line LINE_SCRIPT --train TRAIN_SCRIPT\n"
    "             [--line-name NAME] [--train-number NUMBER]\n"
    "             [--encoding utf-8|windows-1252] [--strict]\n"
    "  report     --line LINE_SCRIPT --train TRAIN_SCRIPT --out PAGE.html\n"
    "             [--line-name NAME] [--train-number NUMBER] [--encoding utf-8|windows-1252]\n"
    "  report     --data FOLDER --out PAGE.html [--line-name NAME] [--train-number NUMBER]\n"
    "  decompile  --data FOLDER --out FOLDER [--line-name NAME] [--train-number NUMBER]\n"
    "             [--force]\n"
    "  dump       FILE [--format json|csv]\n"
    "  scripts    --out FOLDER [--example small] [--line-name NAME] [--train-number NUMBER]\n"
    "             [--force]\n"
    "  explain    [WORD]\n"
    "  studio     [FOLDER] [--no-browser] [--page DIR]\n"
    "  lsp        (a language server on standard input and output)\n"
    "Run 'compattatore-cli COMMAND --help' for one command and its exit statuses:\n"
    "0 done, 1 a row was refused, a data file does not decode or its decompiled scripts\n"
    "do not give it back (told as FILE:LINE:COLUMN: error: ... or with its byte offset),\n"
    "2 usage error or a file that cannot be read or written.";

// What --line-name and --train-number mean to a command.
struct aiuto_nomi {
  const char* nome;
  const char* numero;
  bool incorporati_in_mancanza;  // the built-in names stand for names not found
};

const aiuto_nomi nomi_dei_copioni = {
    "the line name of the file names; by default the NAME of a line script named "
    "NAME_linea.txt",
    "the train number of the file names; by default the NUMBER of a train script named "
    "NAME_NUMBER-.txt",
    true};

// The scenario's names: one option each, whichever command takes them.
void aggiungi_nomi(CLI::App& comando, nomi_dati& nomi, const aiuto_nomi& aiuto) {
  // Both options fill the optionals of nomi_dati, which stay empty when the option is not given;
  // commands read them with value_or.
  CLI::Option* nome =
      comando.add_option("--line-name", nomi.nome_linea, aiuto.nome)->type_name("NAME");
  CLI::Option* numero =
      comando.add_option("--train-number", nomi.numero_treno, aiuto.numero)->type_name("NUMBER");
  // default_str only sets the default that the help shows; it puts no value into nomi.
  if (aiuto.incorporati_in_mancanza) {
    nome->default_str(nome_linea_incorporato);
    numero->default_str(numero_treno_incorporato);
  }
}

// The options of the commands that read both scripts.
void aggiungi_opzioni_copioni(CLI::App& comando, copioni_comando& o, nomi_dati& nomi,
                              bool richiesti = true) {
  // The scripts are required for compile and check; report passes richiesti false because --data
  // can replace them, and esegui_comando then checks that both were given.
  CLI::Option* l =
      comando.add_option("--line", o.linea, "the line script")->type_name("LINE_SCRIPT");
  CLI::Option* t =
      comando.add_option("--train", o.treno, "the train script")->type_name("TRAIN_SCRIPT");
  if (richiesti) {
    l->required();
    t->required();
  }
  aggiungi_nomi(comando, nomi, nomi_dei_copioni);
  // Only the two spellings pass; with the option absent, o.codifica keeps whatever it held before
  // parsing.
  comando
      .add_option("--encoding", o.codifica,
                  "the scripts' code page; by default a script that is valid UTF-8 with "
                  "non-ASCII letters is read as UTF-8, any other as Windows-1252")
      ->check(CLI::IsMember({"utf-8", "windows-1252"}));
}

// The commands and the values their options fill.
class riga_comando {
 public:
  // Every subcommand is declared here, before any parse, so the pointers that esegui_comando reads
  // are always set.
  riga_comando() : app_(descrizione, "compattatore-cli") {
    app_.footer(piede);
    app_.set_version_flag("-V,--version", "compattatore-cli " + std::string(versione()),
                          "show the version");
    // Exactly one subcommand must be given; none at all, or a second one, is a parse error that
    // analizza reports.
    app_.require_subcommand(1);
    definisci_compile();
    definisci_check();
    definisci_report();
    definisci_dump();
    definisci_scripts();
    definisci_decompile();
    definisci_explain();
    definisci_studio();
    // lsp has no options; after the run, serve_editor asks whether it was the command chosen.
    lsp_ = app_.add_subcommand("lsp", "Serve diagnostics, hover and completion to an editor")
               ->footer(
                   "\nA language server on standard input and output (LSP, JSON-RPC with\n"
                   "Content-Length framing) for both scripts; it writes no file.\n"
                   "Exit status: 0 after shutdown and exit, 1 when the editor went away first.");
  }

  // Meaningful only after esegui has parsed the arguments.
  bool serve_editor() const { return lsp_->parsed(); }

  int esegui(const std::vector<std::string>& argomenti, std::ostream& uscita,
             std::ostream& errori) {
    // The completion table is answered before parsing, so this lone option needs no declaration in
    // the parser; WORD completes to the words that explain accepts.
    if (argomenti.size() == 1 && argomenti[0] == opzione_tavola_completamento) {
      scrivi_tavola_completamento(app_, {{"WORD", parole_spiegabili()}}, uscita);
      return uscita_riuscita;
    }
    // analizza gives a status when parsing already ends the run: help, version, an unknown command
    // or a parse error.
    if (const std::optional<int> fine = analizza(argomenti, uscita, errori)) return *fine;
    // Only decoding failures map to the refusal status; usage and file errors print their message
    // and fall through to the error status.
    try {
      return esegui_comando(uscita, errori);
    } catch (const errore_uso& e) {
      // Only usage errors add the pointer to --help.
      errori << "compattatore-cli: " << e.what() << "\nTry 'compattatore-cli --help'.\n";
    } catch (const errore_file& e) {
      errori << "compattatore-cli: " << e.what() << '\n';
    } catch (const errore_decodifica& e) {
      // A file off its layout prints nothing but where it stops matching it.
      errori << "compattatore-cli: " << e.file() << ": cannot decode: " << e.what() << '\n';
      return uscita_rifiuto;
    }
    return uscita_errore;
  }

 private:
  void definisci_compile() {
    compile_ = app_.add_subcommand("compile", "Compile both scripts into the data files");
    aggiungi_opzioni_copioni(*compile_, copioni_, nomi_);
    compile_->add_option("--out", cartella_, "the folder of the data files")
        ->required()
        ->type_name("FOLDER");
    compile_->add_flag("--no-track-plan", senza_tracciato_,
                       "write no track plan and skip the curve rows");
    compile_->add_flag("--strict", severo_,
                       "count warnings as errors: write no data file when anything is refused "
                       "or warned");
    // The list of data-file names joined with "and" is wrapped by a_capo, and the fixed lines
    // follow after its last word.
    compile_->footer(
        "\n" +
        a_capo("Reads both scripts (never changed) and writes " + modelli_nomi_file_dati("and")) +
        " into FOLDER, created if missing. A refused row is told as\n"
        "FILE:LINE:COLUMN: error: ...; the files of what was read up to it are still written,\n"
        "unless --strict is given. Warnings change nothing of what is written.\n"
        "Exit status: 0 compiled, 1 a row was refused, the stamp raised its fatal notice or\n"
        "(with --strict) a warning was given, 2 usage error or a file that cannot be read or\n"
        "written.");
  }

  void definisci_check() {
    check_ = app_.add_subcommand("check",
                                 "Report every refused row of both scripts at once; write no file");
    aggiungi_opzioni_copioni(*check_, copioni_, nomi_);
    check_->add_flag("--strict", severo_, "count warnings as errors");
    check_->footer(
        "\nAfter a refusal the scripts are read again without the refused row, until nothing\n"
        "is refused; every error, warning and note is told as FILE:LINE:COLUMN: ..., in the\n"
        "order of the scripts, then a summary by status.\n"
        "Exit status: 0 no error (and, with --strict, no warning), 1 any error, 2 usage error or\n"
        "an unreadable script.");
  }

  void definisci_report() {
    report_ = app_.add_subcommand("report", "Draw the scenario as one self-contained HTML page");
    // --data excludes the script options, so a report takes either scripts or a data folder, while
    // --out stays required in both cases.
    aggiungi_opzioni_copioni(*report_, copioni_, nomi_, false);
    report_->add_option("--out", pagina_, "the page to write")->required()->type_name("PAGE.html");
    report_->add_option("--data", dati_, "draw the data files of this folder instead of scripts")
        ->type_name("FOLDER")
        ->excludes("--line")
        ->excludes("--train")
        ->excludes("--encoding");
    report_->footer(
        "\nTrack plan, profile, speed and adhesion, stations and signals on one kilometre axis,\n"
        "and the timetable; the diagnostics of check at the top when there are any.\n"
        "Exit status: 0 written, 1 written with errors, 2 usage error or a file that cannot be\n"
        "read or written.");
  }

  void definisci_dump() {
    dump_ = app_.add_subcommand("dump", "Decode a data file into named fields");
    dump_->add_option("FILE", file_, "the data file")->required();
    // capture_default_str makes the help show json, the value forma_ holds before parsing.
    dump_->add_option("--format", forma_, "json or csv")
        ->check(CLI::IsMember({"json", "csv"}))
        ->capture_default_str();
    dump_->footer(
        "\n" + a_capo("FILE is " + modelli_nomi_file_dati("or", true)) +
        ". In JSON each record names the script column of each field that came\n"
        "from one. A file off its layout prints nothing but its byte offset and what was\n"
        "expected there.\n"
        "Exit status: 0 decoded, 1 the file does not decode, 2 usage error or an unreadable "
        "file.");
  }

  void definisci_scripts() {
    scripts_ = app_.add_subcommand("scripts", "Write the built-in scripts, to start from");
    scripts_->add_option("--out", cartella_, "the folder of the scripts")
        ->required()
        ->type_name("FOLDER");
    std::vector<std::string> nomi_esempi;
    // --example accepts exactly the names of the built-in examples, read when the command is
    // declared.
    for (const esempio_copioni& e : esempi()) nomi_esempi.push_back(e.nome);
    scripts_
        ->add_option("--example", esempio_,
                     "write a small example in place of the built-in scenario, every row with a "
                     "comment: the end of the tutorial docs/tutorial.md")
        ->check(CLI::IsMember(nomi_esempi));
    // No default is shown here (incorporati_in_mancanza is false); the help texts say what stands
    // in for an absent name.
    aggiungi_nomi(*scripts_, nomi_,
                  {"the line name of the scripts' file names; by default Castoria_Belvento, or "
                   "the example's own (Lago_Verde)",
                   "the train number of the train script's file name; by default 46183, or the "
                   "example's own (101)",
                   false});
    scripts_->add_flag("--force", sovrascrivi_, "overwrite scripts that exist already");
    scripts_->footer(
        "\nWrites NAME_linea.txt and NAME_NUMBER-.txt into FOLDER; a script that exists already\n"
        "is left as it is unless --force is given. Without --example the scripts are the\n"
        "built-in scenario's, byte for byte as the program writes them.\n"
        "Exit status: 0 written, 2 usage error, a script that exists or a file that cannot be\n"
        "written.");
  }

  void definisci_decompile() {
    decompile_ = app_.add_subcommand(
        "decompile", "Write the scripts of a scenario's data files, proven by compiling them");
    decompile_->add_option("--data", dati_, "the folder of the data files")
        ->required()
        ->type_name("FOLDER");
    // Here the names only choose among several scenarios in the data folder, so again no built-in
    // default is shown.
    aggiungi_nomi(*decompile_, nomi_,
                  {"the line name, when the folder holds more",
                   "the train number, when the folder holds more", false});
    decompile_->add_option("--out", cartella_, "the folder of the scripts")
        ->required()
        ->type_name("FOLDER");
    decompile_->add_flag("--force", sovrascrivi_, "replace scripts already in FOLDER");
    decompile_->footer(
        "\nReads NAME_linea.dat (when present; without it the scripts are for a compile\n"
        "without the track plan), NAME_NUMBER.sim and NAME_NUMBER.dat, writes NAME_linea.txt and\n"
        "NAME_NUMBER-.txt, then compiles them in memory and compares the bytes.\n"
        "Exit status: 0 the scripts give the same bytes, 1 they do not (each differing field is\n"
        "told) or a data file does not decode (nothing written), 2 usage error, a script already\n"
        "there without --force, or a file that cannot be read or written.");
  }

  void definisci_explain() {
    explain_ = app_.add_subcommand("explain",
                                   "Explain a row keyword, a section or a status number of the "
                                   "scripts, or find a word in their descriptions");
    // The option pointer is kept because esegui_comando must know whether WORD was given at all,
    // and count() tells that apart from the field's value.
    parola_data_ = explain_->add_option(
        "WORD", parola_,
        "stazione, [stazioni], 22, or any word; without it, every word it explains");
    explain_->footer(
        "\nA row keyword gives its columns with their units, values and meaning, and an\n"
        "example; a section its row kinds; a status its sentence, cause and fix. The same\n"
        "text, for every word, is the reference docs/scripts.md. Another word (\"time\",\n"
        "\"stations\") is looked up in the descriptions of the row kinds, their columns, the\n"
        "sections and the statuses, whole words in any case, plurals too: one line for each\n"
        "that speaks of it. Without WORD, every row kind, section and status, one a line.\n"
        "Exit status: 0 explained, listed or found, 1 a word that no description speaks of,\n"
        "2 usage error.");
  }

  void definisci_studio() {
    studio_ = app_.add_subcommand("studio",
                                  "Serve the studio, the page that edits a folder's scripts in "
                                  "the browser");
    // capture_default_str shows the folder that studio_opzioni_ holds before parsing.
    studio_->add_option("FOLDER", studio_opzioni_.cartella,
                        "the folder of the scripts; by default the current one")
        ->capture_default_str();
    studio_->add_flag("--no-browser", studio_opzioni_.senza_browser,
                      "print the address and do not open a browser on it");
    studio_->add_option("--page", studio_opzioni_.pagina,
                        "the folder of the page's index.html; by default $COMPATTATORE_STUDIO, "
                        "then studio/ beside the program, then ../share/compattatore/studio "
                        "from it")
        ->type_name("DIR");
    studio_->footer(
        "\nServes the page on 127.0.0.1 alone, on a port the system chooses, prints its address\n"
        "(studio: http://127.0.0.1:PORT/) and opens the default browser there. The page reads\n"
        "and saves the line script NAME_linea.txt and the train script NAME_NUMBER-.txt of\n"
        "FOLDER: a save is refused when the script changed on disk since the page opened it,\n"
        "and a new script never replaces a file. Ctrl-C ends it.\n"
        "Exit status: 0 ended by Ctrl-C or a termination request, 2 usage error, a folder or a\n"
        "page not found, or no port to listen on (or a build without the studio).");
  }

  // The command line parsed; an exit status when it ends the run already.
  std::optional<int> analizza(const std::vector<std::string>& argomenti, std::ostream& uscita,
                              std::ostream& errori) {
    // An unknown command is told as such, before any complaint about options.
    const auto comandi = app_.get_subcommands({});
    // A first argument that is not an option, not "help" and not the name of a declared subcommand
    // gets its own message and never reaches the parser.
    if (!argomenti.empty() && argomenti[0].rfind("-", 0) != 0 && argomenti[0] != "help" &&
        std::none_of(comandi.begin(), comandi.end(),
                     [&](const CLI::App* c) { return c->check_name(argomenti[0]); })) {
      errori << "compattatore-cli: unknown command '" << argomenti[0]
             << "'\nTry 'compattatore-cli --help'.\n";
      return uscita_errore;
    }
    try {
      // The parser takes the arguments last first; "help" alone asks for --help.
      std::vector<std::string> al_contrario(argomenti.rbegin(), argomenti.rend());
      // Only a lone "help" turns into --help; any other use of it is left to the parser.
      if (argomenti.size() == 1 && argomenti[0] == "help") al_contrario = {"--help"};
      app_.parse(al_contrario);
    } catch (const CLI::CallForHelp&) {
      uscita << app_.help();
      return uscita_riuscita;
    } catch (const CLI::CallForAllHelp&) {
      // Prints the help in CLI11's All mode rather than the default one.
      uscita << app_.help("", CLI::AppFormatMode::All);
      return uscita_riuscita;
    } catch (const CLI::CallForVersion& e) {
      // The version text set in the constructor arrives as the exception's message.
      uscita << e.what() << '\n';
      return uscita_riuscita;
    } catch (const CLI::ParseError& e) {
      errori << "compattatore-cli: " << e.what() << "\nTry 'compattatore-cli --help'.\n";
      return uscita_errore;
    }
    return std::nullopt;
  }

  int esegui_comando(std::ostream& uscita, std::ostream& errori) {
    // report with --data draws the data files and reads no script, so it is handled before any
    // script names are resolved.
    if (report_->parsed() && !dati_.empty())
      return disegna_dati(dati_, nomi_.nome_linea.value_or(""), nomi_.numero_treno.value_or(""),
                          pagina_, uscita, errori);
    // report without --data needs both scripts, since aggiungi_opzioni_copioni did not require
    // them for it.
    if (report_->parsed() && (copioni_.linea.empty() || copioni_.treno.empty()))
      throw errore_uso("report needs --line and --train, or --data");
    // compile, check and report print what risolvi_nomi gives for the scripts and names before
    // doing their own work.
    for (CLI::App* comando : {compile_, check_, report_})
      if (comando->parsed()) uscita << risolvi_nomi(copioni_, nomi_);
    if (compile_->parsed())
      return compila(copioni_, cartella_, senza_tracciato_, severo_, uscita, errori);
    if (check_->parsed()) return controlla(copioni_, severo_, errori);
    if (report_->parsed()) return disegna(copioni_, pagina_, uscita, errori);
    if (decompile_->parsed())
      return decompila_cartella(dati_, nomi_.nome_linea.value_or(""),
                                nomi_.numero_treno.value_or(""), cartella_, sovrascrivi_, uscita,
                                errori);
    if (dump_->parsed()) return scarica_file(file_, forma_, uscita);
    // The language server uses the standard streams itself, not uscita or errori.
    if (lsp_->parsed()) return lsp::servi_standard();
    if (scripts_->parsed()) return scrivi_copioni(cartella_, esempio_, nomi_, sovrascrivi_, uscita);
    if (studio_->parsed()) return servi_studio(studio_opzioni_, uscita, errori);
    // Every other subcommand returned above, so only explain is left: without WORD it lists every
    // word, with WORD it explains that word.
    if (parola_data_->count() == 0) return elenca_parole(uscita);
    return spiega_parola(parola_, uscita, errori);
  }

  CLI::App app_;
  // Non-owning pointers to subcommands that app_ owns, all set by the constructor.
  CLI::App *compile_, *check_, *report_, *dump_, *scripts_, *decompile_, *explain_, *lsp_,
      *studio_;
  CLI::Option* parola_data_;
  copioni_comando copioni_;
  nomi_dati nomi_;
  opzioni_studio studio_opzioni_;
  // Fields shared by several subcommands; forma_ starts at json, the default of dump.
  std::string cartella_, pagina_, file_, forma_ = "json", parola_, dati_, esempio_;
  bool senza_tracciato_ = false, severo_ = false, sovrascrivi_ = false;
};

}  // namespace

// Runs one argument list, without the program name, and gives the process exit status.
int esegui_riga_comando(const std::vector<std::string>& argomenti, std::ostream& uscita,
                        std::ostream& errori) {
  // A new parser for each call, so no option value carries over from an earlier run.
  riga_comando r;
  const int stato = r.esegui(argomenti, uscita, errori);
  // The language server writes on a channel of its own and tells an editor
  // that went away by its own status.
  return r.serve_editor() ? stato : con_uscite_verificate(stato, uscita, errori);
}

}  // namespace compattatore
