// The decompiler on the built-in scenario and on files that no script can
// give: the round trip, the meaning of the rows it writes, and how the
// command tells what it could not reproduce.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>

#include "app/comandi/decompilazione.h"
#include "app/comandi/riga_comando.h"
#include "app/servizi/compattazione.h"
#include "compact/decodifica.h"
#include "compact/file_dati.h"
#include "files/file_sicuro.h"
#include "files/nomi_file.h"
#include "scripts/copioni.h"
#include "store/arrotonda.h"
#include "store/scenario.h"
#include "tests/cartella_temporanea.h"

namespace compattatore {
namespace {

const std::string linea_incorporata = nome_linea_incorporato;
const std::string treno_incorporato = numero_treno_incorporato;

// The data files of two scripts compiled in memory, as `compile` writes
// them; `stati` counts the statuses the compile recorded.
file_scenario compila(const std::string& linea, const std::string& treno, std::int32_t j = 1,
                      std::size_t* stati = nullptr) {
  scenario s;
  s.nome_linea = linea_incorporata;
  s.numero_treno = treno_incorporato;
  const esito_compattazione e = compatta(s, j, {"l.txt", linea, ""}, {"t.txt", treno, ""});
  EXPECT_TRUE(e.dati_pronti);
  if (stati) *stati = e.stati.stati().size();
  file_scenario f{linea_incorporata, treno_incorporato};
  if (j) f.di(tipo_file_dati::tracciato) = codifica_tracciato(s);
  f.di(tipo_file_dati::voci) = codifica_voci(s);
  f.di(tipo_file_dati::percorso) = codifica_percorso(s);
  return f;
}

// A script's rows as the reader takes them, with every position turned into
// what the files keep of it: the cell, or the metre where the files keep
// that. Comments, headers and blanks are left out.
std::vector<std::string> significato(const std::string& copione) {
  std::vector<std::string> righe;
  std::istringstream in(copione);
  for (std::string riga; std::getline(in, riga);) {
    if (!riga.empty() && riga.back() == '\r') riga.pop_back();
    if (riga.empty() || riga[0] == '-' || riga[0] == '[') continue;
    const std::size_t virgola = riga.find(',');
    const std::string parola = riga.substr(0, virgola);
    std::vector<std::string> campi;
    const bool con_testo = parola == "stazione" || parola.starts_with("cartello");
    std::string resto = riga.substr(virgola + 1);
    // Numbers end at a comma or a blank; a text runs to the end of the row.
    std::regex numero(R"(^[ ,]*(-?[0-9]*)[ ]*,?)");
    const std::size_t numeri = con_testo ? (parola == "stazione" ? 16 : 1) : 99;
    for (std::size_t n = 0; n < numeri && !resto.empty(); ++n) {
      std::smatch m;
      std::regex_search(resto, m, numero);
      campi.push_back(m[1].str().empty() ? "0" : m[1].str());
      resto = m.suffix();
    }
    if (con_testo) campi.push_back(std::regex_replace(resto, std::regex("^ +| +$"), ""));
    auto cella = [&](std::size_t i, double scarto) {
      campi[i] = "c" + std::to_string(arrotonda(std::stod(campi[i]) / 50 + scarto));
    };
    if (parola == "pendenza" || parola == "velocita" || parola == "aderenza" ||
        parola == "abbattimento")
      cella(0, 0);
    if (parola == "montagna") {
      cella(0, 0);
      cella(1, -1);
    }
    if (parola.starts_with("indicatori") || parola.starts_with("cartello") || parola == "segnale")
      cella(0, 1);
    std::string testo = parola;
    for (const std::string& c : campi) testo += "|" + c;
    righe.push_back(testo);
  }
  std::sort(righe.begin(), righe.end());
  return righe;
}

TEST(Decompila, TheBuiltInScenarioComesBackToItsBytesAndItsRows) {
  const std::string linea = righe_linea().testo(), treno = righe_treno().testo();
  for (std::int32_t j : {1, 0}) {
    const esito_decompilazione e = decompila_scenario(compila(linea, treno, j));
    EXPECT_TRUE(e.identico()) << testo_differenze(e);
    EXPECT_TRUE(e.copioni.mancanze.empty());
    EXPECT_EQ(significato(e.copioni.treno), significato(treno));
    std::vector<std::string> attese = significato(linea);
    // Without a track plan the curves never reach the files.
    if (j == 0) std::erase_if(attese, [](const std::string& r) { return r.starts_with("curva"); });
    EXPECT_EQ(significato(e.copioni.linea), attese) << "track plan " << j;
  }
}

// Rows that reach the files in ways the built-in scripts never use, each
// given back whole by the scripts written from its files.
TEST(Decompila, UnusualRowsComeBack) {
  struct caso {
    const char* nome;
    std::string linea, treno;
  };
  // A line of 1 m: cells 0 to 140, so the last three are 138 to 140.
  const std::string generale = "[generale]\r\nlunghezza percorso,  1\r\n";
  const caso casi[] = {
      {"rows that push the fills into the last three cells",
       generale + "[pendenze]\r\npendenza,  0,  3\r\npendenza,  6900,  5\r\npendenza,  50,  "
                  "7\r\npendenza,  50,  -100\r\n[fine]\r\n",
       "[generale]\r\nvelocita,  0,  80\r\nvelocita,  6900,  100\r\nvelocita,  50,  0\r\n"
       "velocita,  50,  30\r\naderenza,  0,  300\r\naderenza,  6900,  5\r\n[fine]\r\n"},
      {"kilometric references with two positions alike",
       generale + "progressiva chilometrica uno,  100,  500,  0\r\n"
                  "progressiva chilometrica due,  100,  700,  1\r\n"
                  "progressiva chilometrica tre,  5000,  50,  0\r\n[fine]\r\n",
       "[generale]\r\n[fine]\r\n"},
      {"mountains of types above 10 without markers and joined ones",
       generale + "[montagne]\r\nmontagna,  100,  900,  -56\r\nmontagna,  900,  2000,  4\r\n"
                  "montagna,  2100,  3000,  15\r\n[fine]\r\n",
       "[generale]\r\n[fine]\r\n"},
      {"overlapping mountains with markers",
       generale + "[montagne]\r\nmontagna,  844,  2939,  12\r\nmontagna,  2600,  3058,  13\r\n"
                  "[fine]\r\n",
       "[generale]\r\n[fine]\r\n"},
      {"wrapped mountain types, one of type 0 with markers",
       generale + "[montagne]\r\nmontagna,  100,  2000,  300\r\nmontagna,  2500,  4000,  266\r\n"
                  "montagna,  4200,  5000,  -300\r\nmontagna,  1000,  1400,  0\r\n[fine]\r\n",
       "[generale]\r\n[fine]\r\n"},
      {"a mountain's last cells left by a later one, at the route's end",
       generale + "[montagne]\r\nmontagna,  5000,  7050,  5\r\nmontagna,  6000,  6940,  17\r\n"
                  "[fine]\r\n",
       "[generale]\r\n[fine]\r\n"},
      {"signals with a raised time, odd kinds and digits", generale + "[fine]\r\n",
       "[generale]\r\nsegnale,  1000,  2,  12,  -3,  0,  7,  1,  0,  9,  9,  50\r\n"
       "segnale,  3000,  1,  0,  0,  0,  0,  5,  0,  0,  0,  200\r\n[fine]\r\n"},
      {"slowdowns just past 1500 m and 25 m before their cell", generale + "[fine]\r\n",
       "[generale]\r\nrallentamento,  1510,  40,  300,  1,  0,  0\r\n"
       "rallentamento,  4925,  90,  25,  0,  1,  65536\r\n"
       "abbattimento,  6000,  0\r\nabbattimento,  5500,  70000\r\n[fine]\r\n"},
  };
  for (const caso& c : casi) {
    std::size_t stati = 0;
    const file_scenario f = compila(c.linea, c.treno, 1, &stati);
    ASSERT_EQ(stati, 0u) << c.nome << ": the compile refused a row";
    const esito_decompilazione e = decompila_scenario(f);
    EXPECT_TRUE(e.identico()) << c.nome << "\n"
                              << testo_differenze(e) << e.copioni.linea << e.copioni.treno;
    EXPECT_TRUE(e.copioni.mancanze.empty()) << c.nome;
  }
}

struct esito_cli {
  int stato;
  std::string uscita, errori;
};

esito_cli cli(const std::vector<std::string>& argomenti) {
  std::ostringstream uscita, errori;
  const int stato = esegui_riga_comando(argomenti, uscita, errori);
  return {stato, uscita.str(), errori.str()};
}

// A folder holding the data files of the built-in scenario, edited by `modifica`.
struct cartella_dati {
  cartella_temporanea cartella;
  std::filesystem::path dati = cartella.percorso() / "dati";
  std::filesystem::path copioni = cartella.percorso() / "copioni";

  explicit cartella_dati(file_scenario f) {
    std::filesystem::create_directories(dati);
    for (const descrizione_file_dati& file : file_dati_scenario())
      if (const std::optional<std::string>& byte = f.di(file.tipo))
        sostituisci_file(file.percorso(dati, f.nome_linea, f.numero_treno), *byte);
  }
  esito_cli decompila(std::vector<std::string> altre = {}) const {
    std::vector<std::string> a = {"decompile", "--data", dati.string(), "--out", copioni.string()};
    a.insert(a.end(), altre.begin(), altre.end());
    return cli(a);
  }
  std::string copione_linea() const {
    return leggi_file(file_script_linea(copioni, linea_incorporata)).value_or("");
  }
};

file_scenario incorporato() {
  return compila(righe_linea().testo(), righe_treno().testo());
}

TEST(Decompila, WritesTheScriptsOnceAndReplacesThemOnlyWhenForced) {
  cartella_dati d(incorporato());
  esito_cli e = d.decompila();
  ASSERT_EQ(e.stato, 0) << e.errori;
  EXPECT_NE(e.uscita.find("round trip: the scripts compile to the same bytes"), std::string::npos);
  // The scripts compile with `compile` itself to the same three files.
  const esito_cli c =
      cli({"compile", "--line", file_script_linea(d.copioni, linea_incorporata).string(), "--train",
           file_script_treno(d.copioni, linea_incorporata, treno_incorporato).string(), "--out",
           (d.cartella.percorso() / "di_nuovo").string()});
  ASSERT_EQ(c.stato, 0) << c.errori;
  for (const auto& nome : percorsi_file_dati("", linea_incorporata, treno_incorporato))
    EXPECT_EQ(leggi_file(d.cartella.percorso() / "di_nuovo" / nome), leggi_file(d.dati / nome))
        << nome;

  sostituisci_file(file_script_linea(d.copioni, linea_incorporata), "mine");
  e = d.decompila();
  EXPECT_EQ(e.stato, 2);
  // Told as `scripts` tells it: a file that cannot be written, not a usage fault.
  EXPECT_NE(e.errori.find("Castoria_Belvento_linea.txt: it exists already; give --force"),
            std::string::npos)
      << e.errori;
  EXPECT_EQ(e.errori.find("Try 'compattatore-cli --help'"), std::string::npos) << e.errori;
  EXPECT_EQ(d.copione_linea(), "mine");
  EXPECT_EQ(d.decompila({"--force"}).stato, 0);
  EXPECT_NE(d.copione_linea(), "mine");
}

TEST(Decompila, FilesThatDoNotDecodeWriteNothing) {
  struct caso {
    const char* nome;
    void (*rovina)(file_scenario&);
    const char* detto;
  };
  const caso casi[] = {
      {"route cells cut short",
       [](file_scenario& f) { f.di(tipo_file_dati::percorso)->pop_back(); },
       "Castoria_Belvento_46183.dat: cannot decode: at byte 29700: expected a whole 15-byte"},
      {"item table of another file",
       [](file_scenario& f) { *f.di(tipo_file_dati::voci) = "GIF89a"; },
       "Castoria_Belvento_46183.sim: cannot decode: at byte 5: expected 4 bytes of valore_b of "
       "item row 0, found 1"},
      {"track plan with a foreign type code",
       [](file_scenario& f) { (*f.di(tipo_file_dati::tracciato))[0] = '\x07'; },
       "Castoria_Belvento_linea.dat: cannot decode: at byte 0: expected a type code 0, 2 or 5"},
  };
  for (const caso& c : casi) {
    file_scenario f = incorporato();
    c.rovina(f);
    cartella_dati d(f);
    const esito_cli e = d.decompila();
    EXPECT_EQ(e.stato, 1) << c.nome;
    EXPECT_NE(e.errori.find(c.detto), std::string::npos) << c.nome << ": " << e.errori;
    EXPECT_FALSE(std::filesystem::exists(d.copioni)) << c.nome;
  }
}

// Files that no script gives: the scripts are still written, and the exit
// status and the report name the bytes the round trip cannot reproduce.
TEST(Decompila, NamesTheBytesThatNoScriptGives) {
  struct caso {
    const char* nome;
    file_scenario dati;
    std::vector<std::string> detti;
    std::vector<tipo_mancanza> tipi;  // the kinds of the notes, in order
  };
  file_scenario a_mano = incorporato();
  // The third value of cell 38, the second station's stop point, is
  // written by no row.
  (*a_mano.di(tipo_file_dati::percorso))[38 * 15 + 5] = '\x07';
  // No mountain leaves a marker in its first three cells, nor in cell 2.
  file_scenario segno_a_mano = incorporato();
  (*segno_a_mano.di(tipo_file_dati::percorso))[2 * 15] = '\x0b';
  // Route cell 1 carries the stamp of the scenario's names in its first value.
  file_scenario timbro_a_mano = incorporato();
  (*timbro_a_mano.di(tipo_file_dati::percorso))[1 * 15 + 1] ^= '\x01';
  std::string linea = righe_linea().testo();
  // A curve without a class digit stops the reader halfway along the plan,
  // at the end of the curve before it.
  linea.replace(linea.find("curvad3,  14000"), 7, "curvad7");
  const file_scenario rifiutato = compila(linea, righe_treno().testo());
  const caso casi[] = {
      {"a cell edited by hand",
       a_mano,
       {"Castoria_Belvento_46183.dat: byte 575: cell 38, valore3: the file holds 7, the scripts "
        "give 0"},
       {}},
      {"a mountain marker no row leaves",
       segno_a_mano,
       {"not recovered: the mountain marker of cell 2 is on no mountain's fourth cell",
        "Castoria_Belvento_46183.dat: byte 30: cell 2, tipo_cella: the file holds 11, the scripts "
        "give 0"},
       {tipo_mancanza::montagne}},
      {"a stamp edited by hand",
       timbro_a_mano,
       {"not recovered: route cell 1 does not carry the stamp of line Castoria_Belvento and "
        "train 46183"},
       {tipo_mancanza::timbro}},
      {"the files of a refused curve row",
       rifiutato,
       {"not recovered: the track plan is drawn only up to metre 12650",
        "Castoria_Belvento_linea.dat: byte 126498: metre 12651, x: the file holds empty, the "
        "scripts give double 3419.0007361530033"},
       {tipo_mancanza::tracciato}},
  };
  for (const caso& c : casi) {
    std::vector<tipo_mancanza> tipi;
    for (const mancanza& m : decompila_scenario(c.dati).copioni.mancanze) tipi.push_back(m.tipo);
    EXPECT_EQ(tipi, c.tipi) << c.nome;
    cartella_dati d(c.dati);
    const esito_cli e = d.decompila();
    EXPECT_EQ(e.stato, 1) << c.nome;
    for (const std::string& detto : c.detti)
      EXPECT_NE(e.errori.find(detto), std::string::npos) << c.nome << ": " << e.errori;
    EXPECT_NE(e.errori.find("the scripts do not compile to the same data files"),
              std::string::npos);
    EXPECT_FALSE(d.copione_linea().empty()) << c.nome;
  }
}

TEST(Decompila, FindsTheScenarioOfTheFolderOrAsksWhichOne) {
  cartella_dati d(incorporato());
  file_scenario altro = incorporato();
  sostituisci_file(d.dati / "Altra_linea_9.sim", *altro.di(tipo_file_dati::voci));
  esito_cli e = d.decompila();
  EXPECT_EQ(e.stato, 2);
  EXPECT_NE(e.errori.find("more than one scenario (Altra_linea_9.sim Castoria_Belvento_46183.sim"),
            std::string::npos)
      << e.errori;
  e = d.decompila({"--train-number", "46183"});
  EXPECT_EQ(e.stato, 0) << e.errori;
  e = d.decompila({"--force", "--line-name", "Altra_linea"});
  EXPECT_EQ(e.stato, 2) << "no route cells for it";
  EXPECT_NE(e.errori.find("Altra_linea_9.dat"), std::string::npos) << e.errori;
  EXPECT_EQ(cli({"decompile", "--data", (d.cartella.percorso() / "vuota").string(), "--out",
                 d.copioni.string()})
                .stato,
            2);
}

TEST(Decompila, ReportDrawsTheDataFilesThroughTheirScripts) {
  cartella_dati d(incorporato());
  const std::string pagina = (d.cartella.percorso() / "pagina.html").string();
  esito_cli e = cli({"report", "--data", d.dati.string(), "--out", pagina});
  ASSERT_EQ(e.stato, 0) << e.errori;
  const std::string html = leggi_file(pagina).value_or("");
  EXPECT_NE(html.find("ROCCAFELCE"), std::string::npos);
  // The page of the scripts themselves is the same page.
  cartella_temporanea s;
  cli({"scripts", "--out", s.percorso().string()});
  const std::string dalle_righe = (s.percorso() / "pagina.html").string();
  e = cli({"report", "--line", (s.percorso() / "Castoria_Belvento_linea.txt").string(), "--train",
           (s.percorso() / "Castoria_Belvento_46183-.txt").string(), "--out", dalle_righe});
  ASSERT_EQ(e.stato, 0) << e.errori;
  EXPECT_EQ(html, leggi_file(dalle_righe).value_or(""));

  e = cli({"report", "--out", pagina});
  EXPECT_EQ(e.stato, 2);
  EXPECT_NE(e.errori.find("report needs --line and --train, or --data"), std::string::npos);
}

// Files that no script gives: the second station moved by hand within 350 m
// of the first. The decompiled station row is refused, the round trip
// differs, and each command tells the refusal once.
TEST(Decompila, ARefusedRowIsToldOnceByEachCommand) {
  file_scenario f = incorporato();
  scenario modificato;
  modificato.voci = decodifica_voci(*f.di(tipo_file_dati::voci));
  voce& seconda = modificato.voci[2];
  ASSERT_EQ(seconda.valore_c, 1800);
  seconda.valore_a = -50;
  seconda.valore_b = 250;
  seconda.valore_c = 100;
  *f.di(tipo_file_dati::voci) = codifica_voci(modificato);
  cartella_dati d(f);
  auto volte = [](const std::string& testo, const std::string& cosa) {
    std::size_t n = 0;
    for (std::size_t at = testo.find(cosa); at != std::string::npos; at = testo.find(cosa, at + 1))
      ++n;
    return n;
  };
  const std::string rifiuto = "error: the station area starts less than 350 m";
  const esito_cli decompilato = d.decompila();
  EXPECT_EQ(decompilato.stato, 1);
  EXPECT_EQ(volte(decompilato.errori, rifiuto), 1u) << decompilato.errori;
  EXPECT_NE(decompilato.errori.find("item row 3, categoria"), std::string::npos);
  const std::string pagina = (d.cartella.percorso() / "pagina.html").string();
  const esito_cli disegnato = cli({"report", "--data", d.dati.string(), "--out", pagina});
  EXPECT_EQ(disegnato.stato, 1);
  EXPECT_EQ(volte(disegnato.errori, rifiuto), 1u) << disegnato.errori;
  EXPECT_NE(disegnato.errori.find("item row 3, categoria"), std::string::npos);
}

// A track length in row 84 that does not size the route the files hold is
// named, with the cells and metres the files have.
TEST(Decompila, ATrackLengthThatDoesNotSizeTheRouteIsNamed) {
  file_scenario f = incorporato();
  scenario modificato;
  modificato.voci = decodifica_voci(*f.di(tipo_file_dati::voci));
  ASSERT_EQ(modificato.voci[voce_totali].valore_b, 92000);
  modificato.voci[voce_totali].valore_b = 92100;
  *f.di(tipo_file_dati::voci) = codifica_voci(modificato);
  cartella_dati d(f);
  const esito_cli e = d.decompila();
  EXPECT_NE(e.errori.find("the track length 92100 of item row 84 does not give 1981 route cells"),
            std::string::npos)
      << e.errori;
  EXPECT_NE(e.errori.find("the track plan has 99001 metres where the track length gives 99101"),
            std::string::npos)
      << e.errori;
}

// Names given for a folder of data files become parts of file names: one
// that leads out of the folder is refused by every command that takes it,
// before any file is read or written.
TEST(Decompila, NamesThatLeadOutOfTheFolderAreRefused) {
  cartella_dati d(incorporato());
  const std::string pagina = (d.cartella.percorso() / "pagina.html").string();
  for (const std::vector<std::string>& comando :
       {std::vector<std::string>{"decompile", "--out", d.copioni.string()},
        std::vector<std::string>{"report", "--out", pagina}}) {
    std::vector<std::string> a = comando;
    a.insert(a.end(), {"--data", d.dati.string(), "--line-name", "../Castoria_Belvento",
                       "--train-number", "46183"});
    const esito_cli e = cli(a);
    EXPECT_EQ(e.stato, 2) << comando[0];
    EXPECT_NE(e.errori.find("the line name must be printable ASCII without '/' or '\\'"),
              std::string::npos)
        << e.errori;
    EXPECT_FALSE(std::filesystem::exists(pagina)) << comando[0];
  }
}

}  // namespace
}  // namespace compattatore
