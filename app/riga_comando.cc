#include "app/riga_comando.h"

#include <algorithm>
#include <map>
#include <optional>
#include <ostream>

#include "app/compattazione.h"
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

const char* const versione = "compattatore-cli 1.0.0";

const char* const aiuto =
    "Usage: compattatore-cli COMMAND [OPTIONS]\n"
    "\n"
    "Compiles a scenario's line script and train script into the three data\n"
    "files the simulator loads, with the same checks as the compactor program.\n"
    "\n"
    "Commands:\n"
    "  compile --line LINE_SCRIPT --train TRAIN_SCRIPT --out FOLDER\n"
    "          [--line-name NAME] [--train-number NUMBER] [--no-track-plan]\n"
    "      Reads both scripts (they are never changed) and writes NAME_linea.dat,\n"
    "      NAME_NUMBER.sim and NAME_NUMBER.dat into FOLDER, created if missing.\n"
    "      NAME and NUMBER default to Castoria_Belvento and 46183.\n"
    "      --no-track-plan writes no track plan and skips the curve rows.\n"
    "  scripts --out FOLDER\n"
    "      Writes the built-in line and train scripts into FOLDER, to start from.\n"
    "  check --line LINE_SCRIPT --train TRAIN_SCRIPT\n"
    "          [--line-name NAME] [--train-number NUMBER]\n"
    "      Reports every refused row of both scripts in one run, each as\n"
    "      FILE:LINE:COLUMN: error: ..., then a summary by status; writes no file.\n"
    "  report --line LINE_SCRIPT --train TRAIN_SCRIPT --out PAGE.html\n"
    "          [--line-name NAME] [--train-number NUMBER]\n"
    "      Draws the scenario as one self-contained HTML page: track plan,\n"
    "      profile, speed and adhesion, stations, signals and the timetable,\n"
    "      with the diagnostics of check at the top when there are any.\n"
    "  dump FILE [--format json|csv]\n"
    "      Decodes a data file (NAME_linea.dat, NAME_NUMBER.sim or NAME_NUMBER.dat)\n"
    "      into named fields; a file that does not follow its layout is refused\n"
    "      with the byte offset and what was expected there (exit status 1).\n"
    "\n"
    "Options:\n"
    "  --help       show this text\n"
    "  --version    show the version\n"
    "\n"
    "Exit status: 0 compiled, 1 a row was refused (reported as\n"
    "FILE:LINE:COLUMN: error: ...), 2 usage error or a file that cannot be\n"
    "read or written.\n";

class errore_uso : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "--name value" pairs and bare flags, after the command.
struct opzioni {
  std::map<std::string, std::string> valori;
  std::map<std::string, bool> segnali;
  std::vector<std::string> posizionali;

  static opzioni leggi(const std::vector<std::string>& argomenti,
                       const std::vector<std::string>& con_valore,
                       const std::vector<std::string>& senza_valore,
                       std::size_t posizionali_ammessi = 0) {
    opzioni o;
    for (std::size_t i = 1; i < argomenti.size(); ++i) {
      const std::string& nome = argomenti[i];
      if (std::find(con_valore.begin(), con_valore.end(), nome) != con_valore.end()) {
        if (i + 1 >= argomenti.size()) throw errore_uso(nome + " needs a value");
        o.valori[nome] = argomenti[++i];
      } else if (std::find(senza_valore.begin(), senza_valore.end(), nome) != senza_valore.end()) {
        o.segnali[nome] = true;
      } else if (nome.rfind("-", 0) != 0 || nome == "-") {
        if (o.posizionali.size() == posizionali_ammessi)
          throw errore_uso("unexpected argument '" + nome + "' for " + argomenti[0]);
        o.posizionali.push_back(nome);
      } else {
        throw errore_uso("unknown option '" + nome + "' for " + argomenti[0]);
      }
    }
    return o;
  }

  const std::string& richiesto(const std::string& nome) const {
    auto trovato = valori.find(nome);
    if (trovato == valori.end()) throw errore_uso("missing " + nome);
    return trovato->second;
  }

  std::string oppure(const std::string& nome, const std::string& predefinito) const {
    auto trovato = valori.find(nome);
    return trovato == valori.end() ? predefinito : trovato->second;
  }
};

// Names become parts of file names and item-table texts: printable plain
// ASCII only, and nothing that would lead out of the output folder.
std::string nome_valido(const std::string& nome, const std::string& opzione) {
  for (char c : nome)
    if (c < 0x20 || c > 0x7e || c == '/' || c == '\\')
      throw errore_uso(opzione + " must be printable ASCII without '/' or '\\'");
  return nome;
}

void crea_cartella(const std::filesystem::path& cartella) {
  std::error_code ec;
  std::filesystem::create_directories(cartella, ec);
  if (ec || !std::filesystem::is_directory(cartella))
    throw errore_file(cartella, "create the folder",
                      ec ? ec.message() : "a file of that name is in the way");
}

std::string leggi_copione(const std::string& file) {
  std::optional<std::string> contenuto = leggi_file(file);
  if (!contenuto) throw errore_file(file, "read", "no such file");
  return *contenuto;
}

std::string conteggio(int quanti, const char* cosa) {
  return std::to_string(quanti) + " " + cosa + (quanti == 1 ? "" : "s");
}

int compila(const std::vector<std::string>& argomenti, std::ostream& uscita, std::ostream& errori) {
  opzioni o =
      opzioni::leggi(argomenti, {"--line", "--train", "--out", "--line-name", "--train-number"},
                     {"--no-track-plan"});
  const std::string linea = o.richiesto("--line");
  const std::string treno = o.richiesto("--train");
  const std::filesystem::path uscita_dati = o.richiesto("--out");

  scenario s;
  s.nome_linea = nome_valido(o.oppure("--line-name", nome_linea_incorporato), "--line-name");
  s.numero_treno =
      nome_valido(o.oppure("--train-number", numero_treno_incorporato), "--train-number");
  const copione testo_linea{linea, leggi_copione(linea)};
  const copione testo_treno{treno, leggi_copione(treno)};
  crea_cartella(uscita_dati);

  const std::int32_t j = o.segnali.count("--no-track-plan") ? 0 : 1;
  const esito_compattazione esito = compatta(s, j, testo_linea, testo_treno);
  if (esito.dati_pronti) scrivi_file_dati(s, uscita_dati);
  // The reader places each status in the script it read, by the path given.
  for (const stato_registrato& stato : s.stati_registrati)
    errori << diagnostica(stato, treno) << '\n';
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
  for (const cella& c : s.percorso) segnali += c.tipo_cella == tipo_oggetto::segnale;
  uscita << (s.codice_errore != 0 ? "compiled with errors: " : "compiled: ")
         << conteggio(static_cast<int>(s.percorso.size()), "cell") << ", "
         << conteggio(s.numero_stazioni, "station") << ", " << conteggio(segnali, "signal")
         << "; wrote " << scritti << '\n';
  return s.codice_errore != 0 ? uscita_rifiuto : uscita_riuscita;
}

int controlla(const std::vector<std::string>& argomenti, std::ostream& errori) {
  opzioni o = opzioni::leggi(argomenti, {"--line", "--train", "--line-name", "--train-number"}, {});
  const std::string linea = o.richiesto("--line");
  const std::string treno = o.richiesto("--train");
  const std::string nome =
      nome_valido(o.oppure("--line-name", nome_linea_incorporato), "--line-name");
  const std::string numero =
      nome_valido(o.oppure("--train-number", numero_treno_incorporato), "--train-number");
  const esito_verifica esito =
      verifica(nome, numero, {linea, leggi_copione(linea)}, {treno, leggi_copione(treno)});
  errori << testo_verifica(esito, treno);
  return esito.pulito() ? uscita_riuscita : uscita_rifiuto;
}

int disegna(const std::vector<std::string>& argomenti, std::ostream& uscita, std::ostream& errori) {
  opzioni o = opzioni::leggi(argomenti,
                             {"--line", "--train", "--out", "--line-name", "--train-number"}, {});
  const std::string linea = o.richiesto("--line");
  const std::string treno = o.richiesto("--train");
  const std::filesystem::path pagina = o.richiesto("--out");
  const std::string nome =
      nome_valido(o.oppure("--line-name", nome_linea_incorporato), "--line-name");
  const std::string numero =
      nome_valido(o.oppure("--train-number", numero_treno_incorporato), "--train-number");
  const esito_verifica esito =
      verifica(nome, numero, {linea, leggi_copione(linea)}, {treno, leggi_copione(treno)});
  const std::string diagnostiche = testo_verifica(esito, treno);
  errori << diagnostiche;
  sostituisci_file(pagina, pagina_rapporto(esito.finale, diagnostiche));
  uscita << "wrote " << pagina.string() << '\n';
  return esito.pulito() ? uscita_riuscita : uscita_rifiuto;
}

int scarica_file(const std::vector<std::string>& argomenti, std::ostream& uscita,
                 std::ostream& errori) {
  opzioni o = opzioni::leggi(argomenti, {"--format"}, {}, 1);
  if (o.posizionali.empty()) throw errore_uso("missing the data file to dump");
  const std::string& file = o.posizionali[0];
  const std::string forma = o.oppure("--format", "json");
  if (forma != "json" && forma != "csv") throw errore_uso("--format must be json or csv");
  if (riconosci_file_dati(file) == tipo_file_dati::sconosciuto)
    throw errore_uso("'" + file +
                     "' is no data file: expected NAME_linea.dat, NAME_NUMBER.sim or "
                     "NAME_NUMBER.dat");
  const std::string byte = leggi_copione(file);
  try {
    uscita << scarica(file, byte, forma == "csv" ? formato_scarico::csv : formato_scarico::json);
  } catch (const errore_decodifica& e) {
    errori << "compattatore-cli: " << file << ": cannot decode: " << e.what() << '\n';
    return uscita_rifiuto;
  }
  return uscita_riuscita;
}

int scrivi_copioni(const std::vector<std::string>& argomenti, std::ostream& uscita) {
  opzioni o = opzioni::leggi(argomenti, {"--out"}, {});
  const std::filesystem::path cartella = o.richiesto("--out");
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
  try {
    if (argomenti.empty()) throw errore_uso("no command given");
    const std::string& comando = argomenti[0];
    if (comando == "--help" || comando == "-h" || comando == "help") {
      uscita << aiuto;
      return uscita_riuscita;
    }
    if (comando == "--version") {
      uscita << versione << '\n';
      return uscita_riuscita;
    }
    if (comando == "compile") return compila(argomenti, uscita, errori);
    if (comando == "scripts") return scrivi_copioni(argomenti, uscita);
    if (comando == "check") return controlla(argomenti, errori);
    if (comando == "report") return disegna(argomenti, uscita, errori);
    if (comando == "dump") return scarica_file(argomenti, uscita, errori);
    throw errore_uso("unknown command '" + comando + "'");
  } catch (const errore_uso& e) {
    errori << "compattatore-cli: " << e.what() << "\nTry 'compattatore-cli --help'.\n";
  } catch (const errore_file& e) {
    errori << "compattatore-cli: " << e.what() << '\n';
  }
  return uscita_errore;
}

}  // namespace compattatore
