// The authoring tool as an author meets it: starting from the built-in
// scripts without losing edits, names taken from the script names, strict
// compiles, explain, check's order of diagnostics, and dump's columns.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/comandi/riga_comando.h"
#include "app/servizi/nomi_scenario.h"
#include "files/file_sicuro.h"
#include "files/testo_utf8.h"
#include "scripts/copioni.h"
#include "store/windows1252.h"
#include "tests/cartella_temporanea.h"
#include "tests/lettura_copioni.h"

namespace compattatore {
namespace {

struct esito {
  int stato;
  std::string uscita, errori;
};

// Runs the tool in a fresh folder; "@" in an argument stands for the folder.
struct cartella_autore {
  cartella_temporanea cartella;
  std::string file(const std::string& nome) const { return (cartella.percorso() / nome).string(); }
  void scrivi(const std::string& nome, const std::string& testo) const {
    sostituisci_file(file(nome), testo);
  }
  esito cli(std::vector<std::string> argomenti) const {
    for (std::string& a : argomenti)
      if (a.starts_with("@/")) a = file(a.substr(2));
    std::ostringstream uscita, errori;
    const int stato = esegui_riga_comando(argomenti, uscita, errori);
    return {stato, uscita.str(), errori.str()};
  }
};

const std::string stazione = "stazione, 3000, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, 7,5,0, BORGO\r\n";

TEST(StrumentoAutore, ScriptsNeverOverwriteAnAuthorsEditsUnlessForced) {
  cartella_autore a;
  ASSERT_EQ(a.cli({"scripts", "--out", "@/w"}).stato, 0);
  a.scrivi("w/Castoria_Belvento_linea.txt", "edited");
  const esito di_nuovo = a.cli({"scripts", "--out", "@/w"});
  EXPECT_EQ(di_nuovo.stato, 2);
  EXPECT_NE(di_nuovo.errori.find("Castoria_Belvento_linea.txt: it exists already; give --force"),
            std::string::npos)
      << di_nuovo.errori;
  EXPECT_EQ(leggi_file(a.file("w/Castoria_Belvento_linea.txt")), "edited");
  EXPECT_EQ(a.cli({"scripts", "--out", "@/w", "--force"}).stato, 0);
  EXPECT_EQ(leggi_file(a.file("w/Castoria_Belvento_linea.txt")), righe_linea().testo());

  const esito nomi =
      a.cli({"scripts", "--out", "@/n", "--line-name", "Valle", "--train-number", "12"});
  EXPECT_EQ(nomi.stato, 0) << nomi.errori;
  EXPECT_EQ(leggi_file(a.file("n/Valle_linea.txt")), righe_linea().testo());
  EXPECT_EQ(leggi_file(a.file("n/Valle_12-.txt")), righe_treno().testo());
}

TEST(StrumentoAutore, EmptyOrBlankNamesAreRefused) {
  cartella_autore a;
  a.scrivi("l.txt", copione_linea());
  a.scrivi("t.txt", copione_treno_percorribile(stazione));
  for (const std::vector<std::string>& argomenti :
       {std::vector<std::string>{"scripts", "--out", "@/w", "--line-name", ""},
        std::vector<std::string>{"scripts", "--out", "@/w", "--train-number", "  "},
        std::vector<std::string>{"compile", "--line", "@/l.txt", "--train", "@/t.txt", "--out",
                                 "@/o", "--line-name", ""}}) {
    const esito e = a.cli(argomenti);
    EXPECT_EQ(e.stato, 2) << argomenti[0];
    EXPECT_NE(e.errori.find("must not be empty or blank"), std::string::npos) << e.errori;
  }
  EXPECT_FALSE(std::filesystem::exists(a.file("w/_linea.txt")));
  EXPECT_FALSE(std::filesystem::exists(a.file("o")));
}

// A backslash separates folders on Windows: a name holding one would put the
// files it names outside the folder asked for. It is refused on every
// system alike, so that a scenario checked on one is sound on the other.
TEST(StrumentoAutore, NamesWithAFolderSeparatorAreRefusedOnEverySystem) {
  for (const char* nome : {"..\\x", "a\\b", "\\", "../x", "a/b"})
    EXPECT_TRUE(difetto_nome(nome)) << nome;
  for (const char* nome : {"..x", "Valle.2", "Monte Alto"})
    EXPECT_FALSE(difetto_nome(nome)) << nome;

  // A name taken from a script's file name is held to the same rule.
  for (const char* file : {"..\\x_linea.txt", "a\\b_7-.txt"}) {
    const nomi_dai_file n = nomi_dai_copioni(file, file);
    for (const auto& nome : {n.nome_linea, n.numero_treno})
      if (nome) EXPECT_EQ(nome->find('\\'), std::string::npos) << file << ": " << *nome;
  }

  cartella_autore a;
  a.scrivi("l.txt", copione_linea());
  a.scrivi("t.txt", copione_treno_percorribile(stazione));
  struct caso {
    std::vector<std::string> argomenti;
    const char* messaggio;
  } casi[] = {
      {{"compile", "--line", "@/l.txt", "--train", "@/t.txt", "--out", "@/o/p", "--line-name",
        "..\\x"},
       "--line-name must be printable ASCII without '/' or '\\'"},
      {{"compile", "--line", "@/l.txt", "--train", "@/t.txt", "--out", "@/o/p", "--train-number",
        "..\\x"},
       "--train-number must be printable ASCII without '/' or '\\'"},
      {{"scripts", "--out", "@/o/p", "--line-name", "a\\b"},
       "--line-name must be printable ASCII without '/' or '\\'"},
      {{"scripts", "--out", "@/o/p", "--train-number", "a\\b"},
       "--train-number must be printable ASCII without '/' or '\\'"},
  };
  for (const caso& c : casi) {
    const esito e = a.cli(c.argomenti);
    EXPECT_EQ(e.stato, 2) << e.errori;
    EXPECT_NE(e.errori.find(c.messaggio), std::string::npos) << e.errori;
  }
  // Nothing was written, inside the folder asked for or beside it.
  EXPECT_FALSE(std::filesystem::exists(a.file("o")));
  std::vector<std::string> presenti;
  for (const auto& voce : std::filesystem::directory_iterator(a.cartella.percorso()))
    presenti.push_back(voce.path().filename().string());
  std::sort(presenti.begin(), presenti.end());
  EXPECT_EQ(presenti, (std::vector<std::string>{"l.txt", "t.txt"}));
}

TEST(StrumentoAutore, NamesComeFromTheScriptNamesWhenNotGiven) {
  struct {
    const char *linea, *treno;
    std::optional<std::string> nome, numero;
  } casi[] = {
      {"Valle_linea.txt", "Valle_12-.txt", "Valle", "12"},
      {"dir/Valle_linea.txt", "x.txt", "Valle", std::nullopt},
      {"l.txt", "Monte_Alto_7-.txt", "Monte_Alto", "7"},
      {"_linea.txt", "_-.txt", std::nullopt, std::nullopt},
      {"l.txt", "Monte_-.txt", std::nullopt, std::nullopt},
  };
  for (const auto& c : casi) {
    const nomi_dai_file n = nomi_dai_copioni(c.linea, c.treno);
    EXPECT_EQ(n.nome_linea, c.nome) << c.linea << " " << c.treno;
    EXPECT_EQ(n.numero_treno, c.numero) << c.linea << " " << c.treno;
  }

  cartella_autore a;
  a.scrivi("Valle_linea.txt", copione_linea());
  a.scrivi("Valle_12-.txt", copione_treno_percorribile(stazione));
  const esito tratti = a.cli(
      {"compile", "--line", "@/Valle_linea.txt", "--train", "@/Valle_12-.txt", "--out", "@/o"});
  ASSERT_EQ(tratti.stato, 0) << tratti.errori;
  EXPECT_NE(tratti.uscita.find("line name \"Valle\" and train number \"12\" taken from the script "
                               "names"),
            std::string::npos)
      << tratti.uscita;
  EXPECT_TRUE(std::filesystem::exists(a.file("o/Valle_12.sim")));
  // Given names win.
  const esito dati = a.cli({"compile", "--line", "@/Valle_linea.txt", "--train", "@/Valle_12-.txt",
                            "--out", "@/p", "--line-name", "Altra", "--train-number", "3"});
  ASSERT_EQ(dati.stato, 0) << dati.errori;
  EXPECT_EQ(dati.uscita.find("taken from the script names"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(a.file("p/Altra_3.sim")));
}

TEST(StrumentoAutore, AStrictCompileWritesNothingWhenWarned) {
  cartella_autore a;
  a.scrivi("l.txt", copione_linea("curvaa4, 550, 100\r\n"));
  a.scrivi("t.txt", copione_treno_percorribile(stazione));
  const esito severo =
      a.cli({"compile", "--line", "@/l.txt", "--train", "@/t.txt", "--out", "@/o", "--strict"});
  EXPECT_EQ(severo.stato, 1);
  EXPECT_NE(severo.errori.find("warning: the curve's side letter"), std::string::npos);
  EXPECT_NE(severo.errori.find("--strict: no data file written"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(a.file("o/Castoria_Belvento_46183.dat")));

  const esito lasco = a.cli({"compile", "--line", "@/l.txt", "--train", "@/t.txt", "--out", "@/o"});
  EXPECT_EQ(lasco.stato, 0);
  EXPECT_TRUE(std::filesystem::exists(a.file("o/Castoria_Belvento_46183.dat")));

  a.scrivi("l.txt", copione_linea("curvas4, 550, 100\r\n"));
  EXPECT_EQ(
      a.cli({"compile", "--line", "@/l.txt", "--train", "@/t.txt", "--out", "@/s", "--strict"})
          .stato,
      0);
  EXPECT_TRUE(std::filesystem::exists(a.file("s/Castoria_Belvento_46183.dat")));
}

TEST(StrumentoAutore, ExplainTellsOrSuggests) {
  cartella_autore a;
  const esito stazione_spiegata = a.cli({"explain", "stazione"});
  EXPECT_EQ(stazione_spiegata.stato, 0);
  EXPECT_NE(stazione_spiegata.uscita.find("17. name, text up to 32767 bytes"), std::string::npos)
      << stazione_spiegata.uscita;
  const esito sbagliata = a.cli({"explain", "segnalle"});
  EXPECT_EQ(sbagliata.stato, 1);
  EXPECT_EQ(sbagliata.errori,
            "compattatore-cli: \"segnalle\" is no row keyword, section or status (did you mean "
            "\"segnale\"?)\ncompattatore-cli: no description speaks of it either; "
            "'compattatore-cli explain' alone lists every word it explains\n");
  const esito elenco = a.cli({"explain"});
  EXPECT_EQ(elenco.stato, 0) << elenco.errori;
  EXPECT_NE(elenco.uscita.find("  segnale "), std::string::npos) << elenco.uscita;
}

TEST(StrumentoAutore, CheckTellsTheCauseFirstAndACascadeOnce) {
  cartella_autore a;
  // "150 km": the length is read as 150 m and "km" as a field of its own;
  // every row after it lies beyond the route.
  a.scrivi("l.txt",
           "[generale]\r\nlunghezza percorso, 150 km\r\n[curve]\r\npendenza, 0, 0\r\n"
           "pendenza, 8000, 2\r\npendenza, 9000, 3\r\nmontagna, 10000, 11000, 1\r\n[fine]\r\n");
  a.scrivi("t.txt", copione_treno_percorribile(stazione));
  const esito e = a.cli({"check", "--line", "@/l.txt", "--train", "@/t.txt"});
  EXPECT_EQ(e.stato, 1);
  const std::string l = a.file("l.txt");
  const std::string atteso =
      l +
      ":2:25: error: text left over after the last field of the row: \"km\" is read as "
      "further fields\n    lunghezza percorso, 150 km\n" +
      l +
      ":5:11: error: the position lies outside the route cells: on this line of 150 m, whose route "
      "cells end at 7150 m, this row may stand at most at 7050 m (status 15, position 8000 m)\n"
      "    pendenza, 8000, 2\n" +
      l + ":2:21: note: 3 rows of " + l +
      " lie beyond the route of 150 m set here (lines 5 to 7); only the first is shown\n" +
      a.file("t.txt") +
      ":2:11: warning: this station at 3000 m lies beyond the line's end at 150 m, in the run-out "
      "the route keeps after it\n    " +
      stazione.substr(0, stazione.size() - 2) + "\ncheck: 4 errors, 1 warning\n";
  EXPECT_EQ(e.errori.substr(0, atteso.size()), atteso) << e.errori;
}

TEST(StrumentoAutore, AReadErrorAfterAShortRowNamesIt) {
  cartella_autore a;
  a.scrivi("l.txt", copione_linea("indicatori_vmax, 500, 75, 80, 80, 0, , ,\r\n"
                                  "indicatori_vmax, 900, 75, 80, 80, 0, , , , 0\r\n"));
  a.scrivi("t.txt", copione_treno_percorribile(stazione));
  const esito e = a.cli({"compile", "--line", "@/l.txt", "--train", "@/t.txt", "--out", "@/o"});
  EXPECT_EQ(e.stato, 1);
  const std::string l = a.file("l.txt");
  // One slip, one error: the refusal it caused, with the short row in a note.
  EXPECT_EQ(e.errori.find(l + ":4:1: error"), std::string::npos) << e.errori;
  EXPECT_NE(
      e.errori.find(
          l +
          ":5:1: error: the script could not be read: column strisced: \"indicatori_vmax\" is "
          "not a whole number (status 25)\n    indicatori_vmax, 900, 75, 80, 80, "
          "0, , , , 0\n" +
          l + ":4:1: note: the row at line 4 ends before its last column"),
      std::string::npos)
      << e.errori;
  std::size_t errori = 0;
  for (std::size_t i = e.errori.find(": error:"); i != std::string::npos;
       i = e.errori.find(": error:", i + 1))
    ++errori;
  EXPECT_EQ(errori, 1u) << e.errori;
}

// A name with an accented letter, as an author writes it in UTF-8.
const std::string sant_ilario = "Sant'Ilario \xC3\xA0 Mare";

// A sign row whose text is the name, with a row after it on the same line
// that lies beyond the route: the reader refuses it, and the warnings tell
// its fields as left over after the sign. Both places follow the "à".
std::string linea_accentata(const std::string& nome) {
  return copione_linea("cartello indicatore, 3000, " + nome + ", pendenza, 999999, 2\r\n");
}
// The station has the name; a misspelt keyword with an accent is quoted in
// its warning.
std::string treno_accentato(const std::string& nome) {
  return copione_treno_percorribile("stazione, 3000, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, 7,5,0, " + nome +
                       "\r\nP\xC3\xA0rtenza, 1\r\n");
}

// Printed text an author's UTF-8 terminal shows as written: valid UTF-8
// (so no Windows-1252 "à", a lone byte 0xE0), the letter itself, and no
// replacement character.
void come_scritto(const std::string& testo) {
  EXPECT_TRUE(utf8_valido(testo)) << testo;
  EXPECT_NE(testo.find("\xC3\xA0"), std::string::npos) << testo;
  EXPECT_EQ(testo.find("\xEF\xBF\xBD"), std::string::npos) << testo;
}

TEST(StrumentoAutore, AccentedNamesAreToldAsWrittenAndCountedInCharacters) {
  cartella_autore a;
  const std::string l = a.file("l.txt");
  // "pendenza" is the 48th character of the line, its 49th byte in UTF-8;
  // the refused position, "999999", the 58th.
  const std::string riga =
      "\n    cartello indicatore, 3000, " + sant_ilario + ", pendenza, 999999, 2\n";
  const std::string avviso = l +
                             ":4:48: error: text left over after the last field of the row: "
                             "\"pendenza, 999999, 2\" is read as further fields (a comma inside "
                             "a name cuts it)" +
                             riga;
  const std::string rifiuto = l + ":4:58: error: ";
  std::string detto_in_utf8;
  for (const bool utf8 : {true, false}) {
    const auto scritto = [&](const std::string& t) { return utf8 ? t : a_windows1252(t).testo; };
    a.scrivi("l.txt", scritto(linea_accentata(sant_ilario)));
    a.scrivi("t.txt", scritto(treno_accentato(sant_ilario)));
    const esito verificato = a.cli({"check", "--line", "@/l.txt", "--train", "@/t.txt"});
    const esito compilato =
        a.cli({"compile", "--line", "@/l.txt", "--train", "@/t.txt", "--out", "@/o"});
    for (const esito* e : {&verificato, &compilato}) {
      come_scritto(e->errori);
      EXPECT_NE(e->errori.find(avviso), std::string::npos) << e->errori;
      EXPECT_NE(e->errori.find(rifiuto), std::string::npos) << e->errori;
      EXPECT_NE(e->errori.find(":3:1: error: \"P\xC3\xA0rtenza\" matches no row kind"),
                std::string::npos)
          << e->errori;
    }
    // The same script in either code page: the same messages.
    const std::string letto = verificato.errori + compilato.errori;
    if (utf8)
      detto_in_utf8 = letto;
    else
      EXPECT_EQ(letto, detto_in_utf8);
  }
  // The page of report is UTF-8 whatever the terminal's encoding.
  a.scrivi("l.txt", linea_accentata(sant_ilario));
  a.cli({"report", "--line", "@/l.txt", "--train", "@/t.txt", "--out", "@/p.html"});
  const std::string pagina = leggi_file_richiesto(a.file("p.html"));
  const std::size_t elenco = pagina.find("<pre>");
  ASSERT_NE(elenco, std::string::npos) << pagina;
  const std::string guasti = pagina.substr(elenco, pagina.find("</pre>") - elenco);
  come_scritto(guasti);
  EXPECT_NE(guasti.find(":4:48: error"), std::string::npos) << guasti;
}

// A character Windows-1252 cannot hold after the "à": the script is refused
// and read as written, in UTF-8 bytes, and every place on the line is still
// told as the character the author sees there.
TEST(StrumentoAutore, AScriptReadAsWrittenIsCountedInCharactersToo) {
  cartella_autore a;
  const std::string nome = sant_ilario + " \xE2\x86\x92";  // "→", the 47th character, 48th byte
  a.scrivi("l.txt", linea_accentata(nome));
  a.scrivi("t.txt", treno_accentato(sant_ilario));
  const esito e = a.cli({"check", "--line", "@/l.txt", "--train", "@/t.txt"});
  come_scritto(e.errori);
  const std::string l = a.file("l.txt");
  const std::string riga = "\n    cartello indicatore, 3000, " + nome + ", pendenza, 999999, 2\n";
  EXPECT_NE(e.errori.find(l +
                          ":4:47: error: the character \"\xE2\x86\x92\" has no place in "
                          "Windows-1252" +
                          riga),
            std::string::npos)
      << e.errori;
  EXPECT_NE(e.errori.find(l + ":4:50: error: text left over"), std::string::npos) << e.errori;
  EXPECT_NE(e.errori.find(l + ":4:60: error: "), std::string::npos) << e.errori;
}

TEST(StrumentoAutore, DumpNamesTheScriptColumnOfEachField) {
  cartella_autore a;
  a.scrivi("l.txt", copione_linea());
  a.scrivi("t.txt", copione_treno_percorribile("stazione, 1800, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, 7,5,0, B\r\n"
                                  "segnale, 5000, 2, 4,1,0,0,0,0,0,0,0\r\n"));
  ASSERT_EQ(a.cli({"compile", "--line", "@/l.txt", "--train", "@/t.txt", "--out", "@/o"}).stato, 0);
  const auto voci =
      nlohmann::json::parse(a.cli({"dump", "@/o/Castoria_Belvento_46183.sim"}).uscita);
  EXPECT_EQ(voci["rows"][1]["valore_c"], 1800);
  EXPECT_EQ(voci["rows"][1]["columns"]["valore_c"], "stazione: position (m)");
  EXPECT_EQ(voci["rows"][84]["columns"]["valore_b"], "lunghezza percorso: length (m)");
  EXPECT_FALSE(voci["rows"][85]["columns"].contains("intero1")) << "the stamp's marker";
  const auto celle =
      nlohmann::json::parse(a.cli({"dump", "@/o/Castoria_Belvento_46183.dat"}).uscita);
  EXPECT_EQ(celle["cells"][101]["type_name"], "segnale");
  EXPECT_EQ(celle["cells"][101]["columns"]["valore1"], "segnale: s1, d1");
  EXPECT_EQ(celle["cells"][101]["columns"]["pendenza"], "pendenza: gradient (per mille)");
}

}  // namespace
}  // namespace compattatore
