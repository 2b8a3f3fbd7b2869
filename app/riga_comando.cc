#include "app/riga_comando.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <optional>
#include <ostream>

#include "app/compattazione.h"
#include "app/decompilazione.h"
#include "app/diagnostica.h"
#include "app/scarico.h"
#include "app/uscita.h"
#include "app/verifica.h"
#include "compact/codice_gara.h"
#include "compact/decodifica.h"
#include "files/file_sicuro.h"
#include "files/nomi_file.h"
#include "report/pagina.h"
#include "scripts/copioni.h"
#include "store/tabella_righe.h"

namespace compattatore {
namespace {

// Given to CLI11's --version flag and printed by the CallForVersion handler.
const char* const versione = "compattatore-cli 1.0.0";

const char* const descrizione =
    "Compiles a scenario's line script and train script into the three data\n"
    "files the simulator loads, with the same checks as the compactor program;\n"
    "checks scripts, draws them, and decodes data files.";

const char* const piede =
    "\nCommands in short:\n"
    "  compile --line LINE_SCRIPT --train TRAIN_SCRIPT --out FOLDER\n"
    "          [--line-name NAME] [--train-number NUMBER] [--no-track-plan]\n"
    "          [--encoding utf-8|windows-1252]\n"
    "  check   --line LINE_SCRIPT --train TRAIN_SCRIPT [--line-name NAME] [--train-number NUMBER]\n"
    "          [--encoding utf-8|windows-1252] [--strict]\n"
    "  report  --line LINE_SCRIPT --train TRAIN_SCRIPT --out PAGE.html\n"
    "          [--line-name NAME] [--train-number NUMBER] [--encoding utf-8|windows-1252]\n"
    "  report  --data FOLDER --out PAGE.html [--line-name NAME] [--train-number NUMBER]\n"
    "  decompile --data FOLDER --out FOLDER [--line-name NAME] [--train-number NUMBER] [--force]\n"
    "  dump    FILE [--format json|csv]\n"
    "  scripts --out FOLDER\n"
    "Run 'compattatore-cli COMMAND --help' for one command.\n"
    "\n"
    "Exit status: 0 done, 1 a row was refused, a data file does not decode or its\n"
    "decompiled scripts do not give it back (reported as FILE:LINE:COLUMN: error: ...\n"
    "or with its byte offset),\n"
    "2 usage error or a file that cannot be read or written.";

// Thrown for usage faults found after parsing, such as a bad name or a missing script for report.
// esegui_riga_comando prints it with the --help hint and exits with uscita_errore.
class errore_uso : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Declared ahead because opzioni_copioni::leggi calls both functions before they are defined.
std::string nome_valido(const std::string& nome, const std::string& opzione);
std::string leggi_copione(const std::string& file);

// The options of the commands that read both scripts.
struct opzioni_copioni {
  std::string linea, treno;
  // Defaults to the built-in scenario; capture_default_str shows these defaults in the help.
  std::string nome_linea = nome_linea_incorporato;
  std::string numero_treno = numero_treno_incorporato;
  // Left empty unless --encoding is given, which leggi treats as guessing the code page.
  std::string codifica;

  // report passes richiesti as false because --data can stand in for both scripts;
  // esegui_riga_comando then checks that both are present when --data is absent.
  void aggiungi(CLI::App& comando, bool richiesti = true) {
    CLI::Option* l =
        comando.add_option("--line", linea, "the line script")->type_name("LINE_SCRIPT");
    CLI::Option* t =
        comando.add_option("--train", treno, "the train script")->type_name("TRAIN_SCRIPT");
    if (richiesti) {
      l->required();
      t->required();
    }
    comando.add_option("--line-name", nome_linea, "the line name of the file names")
        ->type_name("NAME")
        ->capture_default_str();
    comando.add_option("--train-number", numero_treno, "the train number of the file names")
        ->type_name("NUMBER")
        ->capture_default_str();
    comando
        .add_option("--encoding", codifica,
                    "the scripts' code page; by default a script that is valid UTF-8 with "
                    "non-ASCII letters is read as UTF-8, any other as Windows-1252")
        ->check(CLI::IsMember({"utf-8", "windows-1252"}));
  }

  // Both scripts read, in the reader's code page, with their warnings.
  copioni_autore leggi() const {
    // The returned copies are discarded; the calls are made only so that a bad name throws
    // errore_uso before any script is read.
    nome_valido(nome_linea, "--line-name");
    nome_valido(numero_treno, "--train-number");
    // IsMember limits the option to the two spellings, so only the empty default ends up as
    // indovina.
    const codifica_copione c = codifica == "utf-8"          ? codifica_copione::utf8
                               : codifica == "windows-1252" ? codifica_copione::windows1252
                                                            : codifica_copione::indovina;
    // Each script goes in with its path, and the diagnostics use that path to place their rows.
    return prepara_copioni({linea, leggi_copione(linea)}, {treno, leggi_copione(treno)}, c);
  }
};

// Names become parts of file names and item-table texts: printable plain
// ASCII only, and nothing that would lead out of the output folder.
std::string nome_valido(const std::string& nome, const std::string& opzione) {
  // Where char is signed, a byte above 0x7f is negative and fails c < 0x20; where it is unsigned,
  // it fails c > 0x7e. Either way "Castoria/Nord" or an accented letter is refused.
  for (char c : nome)
    if (c < 0x20 || c > 0x7e || c == '/' || c == '\\')
      throw errore_uso(opzione + " must be printable ASCII without '/' or '\\'");
  return nome;
}

// create_directories reports no error when the folder already exists, and is_directory catches a
// plain file standing under that name.
void crea_cartella(const std::filesystem::path& cartella) {
  std::error_code ec;
  std::filesystem::create_directories(cartella, ec);
  if (ec || !std::filesystem::is_directory(cartella))
    throw errore_file(cartella, "create the folder",
                      ec ? ec.message() : "a file of that name is in the way");
}

// A file that cannot be read yields no content and is reported as "no such file", which leads to
// exit status 2.
std::string leggi_copione(const std::string& file) {
  std::optional<std::string> contenuto = leggi_file(file);
  if (!contenuto) throw errore_file(file, "read", "no such file");
  return *contenuto;
}

// "1 cell" stays singular; 0 or 3 get an "s", as in "0 cells" or "3 stations".
std::string conteggio(int quanti, const char* cosa) {
  return std::to_string(quanti) + " " + cosa + (quanti == 1 ? "" : "s");
}

// Reader errors stop the run before the output folder is created. The data files are then written
// as soon as the compaction is ready, and only afterwards are the statuses, the warnings and the
// fatal notice reported. Even so, a non-zero codice_errore still makes the exit status
// uscita_rifiuto.
int compila(const opzioni_copioni& o, const std::filesystem::path& uscita_dati,
            bool senza_tracciato, std::ostream& uscita, std::ostream& errori) {
  const copioni_autore copioni = o.leggi();
  // Returning here happens before crea_cartella, so a refused script creates no folder.
  if (!copioni.errori.empty()) {
    for (const avviso& a : copioni.errori) errori << diagnostica(a, "error") << '\n';
    errori << "compattatore-cli: no data file written\n";
    return uscita_rifiuto;
  }
  scenario s;
  s.nome_linea = o.nome_linea;
  s.numero_treno = o.numero_treno;
  crea_cartella(uscita_dati);

  // 0 leaves out the track plan; the same test below decides whether the track plan's file name is
  // listed as written.
  const std::int32_t j = senza_tracciato ? 0 : 1;
  const esito_compattazione esito = compatta(s, j, copioni.linea, copioni.treno);
  // The files are written before any status or notice is printed, so a row refused by the reader
  // still leaves the files of what it read.
  if (esito.dati_pronti) scrivi_file_dati(s, uscita_dati);
  // The reader places each status in the script it read, by the path given.
  for (const stato_registrato& stato : s.stati_registrati)
    errori << diagnostica(stato, o.treno) << '\n';
  // Warnings tell, and change nothing of what is written or of the exit status.
  for (const avviso& a : copioni.avvisi) errori << diagnostica(a, "warning") << '\n';
  if (esito.avviso != 0) {
    errori << "compattatore-cli: error: " << avviso_fatale(esito.avviso) << '\n';
    return uscita_rifiuto;
  }
  if (!esito.dati_pronti) {
    errori << "compattatore-cli: no data file written\n";
    return uscita_rifiuto;
  }

  std::string scritti;
  if (j != 0) scritti = file_tracciato(uscita_dati, s.nome_linea).string() + ", ";
  scritti += file_voci(uscita_dati, s.nome_linea, s.numero_treno).string() + ", " +
             file_percorso(uscita_dati, s.nome_linea, s.numero_treno).string();
  int segnali = 0;
  // The comparison yields a bool, which adds 1 for each signal cell.
  for (const cella& c : s.percorso) segnali += c.tipo_cella == tipo_oggetto::segnale;
  // A run could print, for example, "compiled: 120 cells, 5 stations, 12 signals; wrote ..."; a
  // non-zero codice_errore changes only the first words.
  uscita << (s.codice_errore != 0 ? "compiled with errors: " : "compiled: ")
         << conteggio(static_cast<int>(s.percorso.size()), "cell") << ", "
         << conteggio(s.numero_stazioni, "station") << ", " << conteggio(segnali, "signal")
         << "; wrote " << scritti << '\n';
  return s.codice_errore != 0 ? uscita_rifiuto : uscita_riuscita;
}

// Shared by check and report so that both read and verify the scripts in the same way.
esito_verifica verifica_copioni(const opzioni_copioni& o) {
  return verifica(o.nome_linea, o.numero_treno, o.leggi());
}

int controlla(const opzioni_copioni& o, bool severo, std::ostream& errori) {
  const esito_verifica esito = verifica_copioni(o);
  errori << testo_verifica(esito, o.treno);
  // With --strict, pulito also counts warnings, so a script with warnings and no errors exits with
  // 1.
  return esito.pulito(severo) ? uscita_riuscita : uscita_rifiuto;
}

int disegna(const opzioni_copioni& o, const std::filesystem::path& pagina, std::ostream& uscita,
            std::ostream& errori) {
  const esito_verifica esito = verifica_copioni(o);
  const std::string diagnostiche = testo_verifica(esito, o.treno);
  errori << diagnostiche;
  // The page's error mark uses pulito(false), while the exit status uses pulito() with its default
  // argument.
  sostituisci_file(pagina, pagina_rapporto(esito.finale, diagnostiche, !esito.pulito(false)));
  uscita << "wrote " << pagina.string() << '\n';
  return esito.pulito() ? uscita_riuscita : uscita_rifiuto;
}

// Decompiles the scenario of a folder of data files, writes its scripts and
// tells whether they compile to the same bytes.
int decompila_cartella(const std::string& dati, const std::string& nome, const std::string& numero,
                       const std::filesystem::path& cartella, bool forza, std::ostream& uscita,
                       std::ostream& errori) {
  // Empty nome and numero let trova_scenario choose from the folder. The names it returns become
  // output file names, so they pass the same check as the typed options.
  const auto [linea, treno] = trova_scenario(dati, nome, numero);
  nome_valido(linea, "the line name");
  nome_valido(treno, "the train number");
  const auto file_linea = file_script_linea(cartella, linea);
  const auto file_treno = file_script_treno(cartella, linea, treno);
  // The check comes before anything is read or written, so without --force an existing script
  // leaves the output folder as it was.
  for (const auto& f : {file_linea, file_treno})
    if (!forza && std::filesystem::exists(f))
      throw errore_uso(f.string() + " already exists; --force replaces it");
  const file_scenario letto = leggi_scenario(dati, linea, treno);
  const esito_decompilazione e = decompila_scenario(letto);
  crea_cartella(cartella);
  sostituisci_file(file_linea, e.copioni.linea);
  sostituisci_file(file_treno, e.copioni.treno);
  uscita << "wrote " << file_linea.string() << ", " << file_treno.string() << '\n';
  for (const std::string& m : e.copioni.mancanze) errori << "note: not recovered: " << m << '\n';
  // The scripts stay written even when recompiling them does not give the same bytes; only the
  // message and the exit status change.
  if (!e.identico()) {
    errori << testo_differenze(e)
           << "compattatore-cli: the scripts do not compile to the same data files\n";
    return uscita_rifiuto;
  }
  uscita << "round trip: the scripts compile to the same bytes as the data files\n";
  return uscita_riuscita;
}

// The page of a folder's data files, drawn through their decompiled scripts.
int disegna_dati(const std::string& dati, const std::string& nome, const std::string& numero,
                 const std::filesystem::path& pagina, std::ostream& uscita, std::ostream& errori) {
  const auto [linea, treno] = trova_scenario(dati, nome, numero);
  const esito_decompilazione e = decompila_scenario(leggi_scenario(dati, linea, treno));
  const esito_verifica v =
      verifica(linea, treno,
               prepara_copioni({e.file_linea, e.copioni.linea, ""},
                               {e.file_treno, e.copioni.treno, ""}, codifica_copione::indovina));
  const std::string diagnostiche = testo_verifica(v, e.file_treno) + testo_differenze(e);
  errori << diagnostiche;
  // The page is clean only when the scripts verify without fault and also round-trip to the same
  // bytes.
  const bool pulito = v.pulito() && e.identico();
  sostituisci_file(pagina, pagina_rapporto(v.finale, diagnostiche, !pulito));
  uscita << "wrote " << pagina.string() << '\n';
  return pulito ? uscita_riuscita : uscita_rifiuto;
}

int scarica_file(const std::string& file, const std::string& forma, std::ostream& uscita,
                 std::ostream& errori) {
  // The file's kind is checked before its contents are read, so an unrecognized file is a usage
  // error with exit status 2.
  if (riconosci_file_dati(file) == tipo_file_dati::sconosciuto)
    throw errore_uso("'" + file +
                     "' is no data file: expected NAME_linea.dat, NAME_NUMBER.sim or "
                     "NAME_NUMBER.dat");
  // leggi_copione is reused to read the raw bytes; a missing file throws errore_file and exits
  // with 2.
  const std::string byte = leggi_copione(file);
  try {
    // Any value other than "csv" gives JSON, and IsMember already limits the value to json or csv.
    uscita << scarica(file, byte, forma == "csv" ? formato_scarico::csv : formato_scarico::json);
  } catch (const errore_decodifica& e) {
    errori << "compattatore-cli: " << file << ": cannot decode: " << e.what() << '\n';
    return uscita_rifiuto;
  }
  return uscita_riuscita;
}

int scrivi_copioni(const std::filesystem::path& cartella, std::ostream& uscita) {
  crea_cartella(cartella);
  const auto linea = file_script_linea(cartella, nome_linea_incorporato);
  const auto treno = file_script_treno(cartella, nome_linea_incorporato, numero_treno_incorporato);
  sostituisci_file(linea, righe_linea().testo());
  sostituisci_file(treno, righe_treno().testo());
  uscita << "wrote " << linea.string() << ", " << treno.string() << '\n';
  return uscita_riuscita;
}

}  // namespace

int esegui_riga_comando(const std::vector<std::string>& argomenti, std::ostream& uscita,
                        std::ostream& errori) {
  CLI::App app(descrizione, "compattatore-cli");
  app.footer(piede);
  app.set_version_flag("--version", versione, "show the version");
  // A command line with no subcommand is a ParseError and exits with uscita_errore.
  app.require_subcommand(1);

  opzioni_copioni copioni;
  std::string cartella, pagina, file, forma = "json";
  std::string dati, nome_dati, numero_dati;
  bool senza_tracciato = false, severo = false, forza = false;

  CLI::App* compile = app.add_subcommand("compile", "Compile both scripts into the data files");
  copioni.aggiungi(*compile);
  compile->add_option("--out", cartella, "the folder of the data files")
      ->required()
      ->type_name("FOLDER");
  compile->add_flag("--no-track-plan", senza_tracciato,
                    "write no track plan and skip the curve rows");

  CLI::App* check = app.add_subcommand(
      "check", "Report every refused row of both scripts at once; write no file");
  copioni.aggiungi(*check);
  check->add_flag("--strict", severo, "count warnings as errors");

  CLI::App* report =
      app.add_subcommand("report", "Draw the scenario as one self-contained HTML page");
  // The scripts are optional here because --data can take their place; their absence is caught
  // after parsing.
  copioni.aggiungi(*report, false);
  report->add_option("--out", pagina, "the page to write")->required()->type_name("PAGE.html");
  // --line-name and --train-number stay allowed with --data, and they reach disegna_dati only when
  // typed, as counted by report->count.
  report->add_option("--data", dati, "draw the data files of this folder instead of scripts")
      ->type_name("FOLDER")
      ->excludes("--line")
      ->excludes("--train")
      ->excludes("--encoding");

  CLI::App* dump = app.add_subcommand("dump", "Decode a data file into named fields");
  dump->add_option("FILE", file, "the data file")->required();
  dump->add_option("--format", forma, "json or csv")
      ->check(CLI::IsMember({"json", "csv"}))
      ->capture_default_str();

  CLI::App* decompile = app.add_subcommand(
      "decompile", "Write the scripts of a scenario's data files, proven by compiling them");
  decompile->add_option("--data", dati, "the folder of the data files")
      ->required()
      ->type_name("FOLDER");
  decompile->add_option("--line-name", nome_dati, "the line name, when the folder holds more")
      ->type_name("NAME");
  decompile
      ->add_option("--train-number", numero_dati, "the train number, when the folder holds more")
      ->type_name("NUMBER");
  decompile->add_option("--out", cartella, "the folder of the scripts")
      ->required()
      ->type_name("FOLDER");
  decompile->add_flag("--force", forza, "replace scripts already in FOLDER");

  CLI::App* scripts = app.add_subcommand("scripts", "Write the built-in scripts, to start from");
  scripts->add_option("--out", cartella, "the folder of the scripts")
      ->required()
      ->type_name("FOLDER");

  compile->footer(
      "\nReads both scripts (never changed) and writes NAME_linea.dat, NAME_NUMBER.sim and\n"
      "NAME_NUMBER.dat into FOLDER, created if missing. A refused row is told as\n"
      "FILE:LINE:COLUMN: error: ...; the files of what was read up to it are still written.\n"
      "Exit status: 0 compiled, 1 a row was refused or the stamp raised its fatal notice,\n"
      "2 usage error or a file that cannot be read or written.");
  check->footer(
      "\nAfter a refusal the scripts are read again without the refused row, until nothing\n"
      "is refused; each row is told as FILE:LINE:COLUMN: error: ..., then the warnings and a\n"
      "summary by status.\n"
      "Exit status: 0 no error (and, with --strict, no warning), 1 any error, 2 usage error or\n"
      "an unreadable script.");
  report->footer(
      "\nTrack plan, profile, speed and adhesion, stations and signals on one kilometre axis,\n"
      "and the timetable; the diagnostics of check at the top when there are any.\n"
      "Exit status: 0 written, 1 written with errors, 2 usage error or a file that cannot be\n"
      "read or written.");
  dump->footer(
      "\nFILE is NAME_linea.dat (track plan), NAME_NUMBER.sim (item table) or NAME_NUMBER.dat\n"
      "(route cells). A file off its layout prints nothing but its byte offset and what was\n"
      "expected there.\n"
      "Exit status: 0 decoded, 1 the file does not decode, 2 usage error or an unreadable file.");
  decompile->footer(
      "\nReads NAME_linea.dat (when present; without it the scripts are for\n"
      "--no-track-plan), NAME_NUMBER.sim and NAME_NUMBER.dat, writes NAME_linea.txt and\n"
      "NAME_NUMBER-.txt, then compiles them in memory and compares the bytes.\n"
      "Exit status: 0 the scripts give the same bytes, 1 they do not (each differing field is\n"
      "told) or a data file does not decode (nothing written), 2 usage error, a script already\n"
      "there without --force, or a file that cannot be read or written.");
  scripts->footer("\nExit status: 0 written, 2 usage error or a file that cannot be written.");

  // An unknown command is told as such, before any complaint about options.
  const auto comandi = app.get_subcommands({});
  // Only a first argument that is neither an option nor "help" is checked. For example, "compiel"
  // gets the unknown-command message and exit 2, while "--hlep" is left for the parser to report.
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
    if (argomenti.size() == 1 && argomenti[0] == "help") al_contrario = {"--help"};
    app.parse(al_contrario);
  } catch (const CLI::CallForHelp&) {
    uscita << app.help();
    return uscita_riuscita;
  } catch (const CLI::CallForAllHelp&) {
    uscita << app.help("", CLI::AppFormatMode::All);
    return uscita_riuscita;
  } catch (const CLI::CallForVersion& e) {
    uscita << e.what() << '\n';
    return uscita_riuscita;
  } catch (const CLI::ParseError& e) {
    errori << "compattatore-cli: " << e.what() << "\nTry 'compattatore-cli --help'.\n";
    return uscita_errore;
  }

  try {
    // At most one of these branches applies, and report with --data is tried before the plain
    // report.
    if (compile->parsed()) return compila(copioni, cartella, senza_tracciato, uscita, errori);
    if (check->parsed()) return controlla(copioni, severo, errori);
    if (report->parsed() && !dati.empty())
      return disegna_dati(dati, report->count("--line-name") ? copioni.nome_linea : "",
                          report->count("--train-number") ? copioni.numero_treno : "", pagina,
                          uscita, errori);
    // This is the check that the richiesti=false call left undone for report: without --data, both
    // scripts must be given.
    if (report->parsed() && (copioni.linea.empty() || copioni.treno.empty()))
      throw errore_uso("report needs --line and --train, or --data");
    if (report->parsed()) return disegna(copioni, pagina, uscita, errori);
    if (decompile->parsed())
      return decompila_cartella(dati, nome_dati, numero_dati, cartella, forza, uscita, errori);
    if (dump->parsed()) return scarica_file(file, forma, uscita, errori);
    if (scripts->parsed()) return scrivi_copioni(cartella, uscita);
  } catch (const errore_uso& e) {
    errori << "compattatore-cli: " << e.what() << "\nTry 'compattatore-cli --help'.\n";
  } catch (const errore_cartella_dati& e) {
    errori << "compattatore-cli: " << e.what() << '\n';
  } catch (const errore_file& e) {
    errori << "compattatore-cli: " << e.what() << '\n';
  } catch (const errore_file_dati& e) {
    // Nothing is written for a file that does not decode.
    errori << "compattatore-cli: " << e.what() << '\n';
    return uscita_rifiuto;
  }
  // Reached after errore_uso, errore_cartella_dati or errore_file, and whenever no subcommand
  // branch returned.
  return uscita_errore;
}

}  // namespace compattatore
