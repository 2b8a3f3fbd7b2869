// `check`: every refused row of both scripts in one run, the rows a refusal
// left unread, and the summary by status.

#include "app/servizi/verifica.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/comandi/riga_comando.h"
#include "app/servizi/testo_verifica.h"
#include "files/file_sicuro.h"
#include "scripts/copioni.h"
#include "store/stato.h"
#include "tests/cartella_temporanea.h"
#include "tests/lettura_copioni.h"

namespace compattatore {
namespace {

esito_verifica verifica_testi(const std::string& linea, const std::string& treno) {
  return verifica("Linea", "7", {"line.txt", linea}, {"train.txt", treno});
}

std::string luoghi(const esito_verifica& v) {
  std::string t;
  for (const stato_registrato& s : v.rifiuti)
    t += s.luogo.file + ":" + std::to_string(s.luogo.riga) + ":" + std::to_string(s.codice) + " ";
  return t;
}

TEST(Verifica, BlanksOneLineKeepingEveryOtherLineInPlace) {
  struct {
    std::string testo;
    int riga;
    std::string atteso;
    bool svuotata;
  } casi[] = {
      {"a\r\nbb\r\nc\r\n", 2, "a\r\n  \r\nc\r\n", true},
      {"a\nbb\nc", 3, "a\nbb\n ", true},
      {"a\rbb\rc\r", 1, " \rbb\rc\r", true},
      {"a\r\n\r\nc", 2, "a\r\n\r\nc", false},
      {"a\r\n \t\r\nc", 2, "a\r\n \t\r\nc", false},
      {"a\r\nb\r\n", 3, "a\r\nb\r\n", false},
      {"a\r\nb", 0, "a\r\nb", false},
  };
  for (auto& c : casi) {
    std::string testo = c.testo;
    EXPECT_EQ(svuota_riga(testo, c.riga), c.svuotata) << c.testo << " line " << c.riga;
    EXPECT_EQ(testo, c.atteso) << c.testo << " line " << c.riga;
  }
}

TEST(Verifica, ThreeFaultyRowsInThreeSectionsAllNamed) {
  // The general section (line 3), the feature rows (line 5) and the train
  // script (line 3): each refusal alone would stop the reader before the next.
  const std::string linea = copione_linea("pendenza, 0, 0\r\ncurvad7, 550, 100\r\n", 92000,
                                          "ripetizione segnali 4, 60120, 90000\r\n");
  const std::string treno = copione_treno_percorribile(
      "velocita, 0, 80\r\n"
      "stazione, 1825, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, 7,5,0, BORGO\r\n"
      "segnale, 5000, 2, 4,1,0,0,0,0,0,0,0\r\n");
  const esito_verifica v = verifica_testi(linea, treno);
  EXPECT_EQ(luoghi(v), "line.txt:3:3 line.txt:6:103 train.txt:3:8 ");
  EXPECT_TRUE(v.non_letti.empty());
  EXPECT_FALSE(v.pulito());
  // The last reading, without the three rows, went through to the signal.
  EXPECT_EQ(v.finale.cella_in(101).tipo_cella, tipo_oggetto::segnale);

  const std::string testo = testo_verifica(v, "train.txt");
  for (const char* atteso : {
           "line.txt:3:24: error: the signal-repetition start is not a multiple of 50 (status 3)\n"
           "    ripetizione segnali 4, 60120, 90000\n",
           "line.txt:6:1: error: a curve row has no class digit",
           "train.txt:3:11: error: the station position is not a multiple of 50 (status 8, "
           "position 1825 m)\n",
           "check: 3 errors\n"
           "  status 3: 1 (the signal-repetition start is not a multiple of 50)\n"
           "  status 8: 1 (the station position is not a multiple of 50)\n"
           "  status 103: 1 (a curve row has no class digit",
       })
    EXPECT_NE(testo.find(atteso), std::string::npos) << "expected: " << atteso << "\ngot:\n"
                                                     << testo;
}

TEST(Verifica, RepeatedFaultsCountedByStatus) {
  std::string segnali;
  for (int p : {5000, 5010, 5020, 8000, 8010})
    segnali += "segnale, " + std::to_string(p) + ", 2, 4,1,0,0,0,0,0,0,0\r\n";
  const esito_verifica v = verifica_testi(copione_linea(), copione_treno_percorribile(segnali));
  EXPECT_EQ(luoghi(v), "train.txt:3:16 train.txt:4:16 train.txt:6:16 ");
  EXPECT_NE(testo_verifica(v, "train.txt").find("check: 3 errors\n  status 16: 3 ("),
            std::string::npos);
}

TEST(Verifica, RowsLeftUnreadAreSaidSo) {
  // Without "[generale]" in the line script nothing can be left out to go on.
  const esito_verifica senza =
      verifica_testi(righe({"lunghezza percorso, 92000"}), copione_treno_percorribile());
  EXPECT_EQ(senza.rifiuti.size(), 1u);
  EXPECT_EQ(senza.rifiuti[0].codice, stato_generale_mancante);
  ASSERT_EQ(senza.non_letti.size(), 1u);
  EXPECT_EQ(senza.non_letti[0], "line.txt: no row of either script was read");

  // A row cut short by the end of the script is refused; left out, the
  // rest reads.
  const esito_verifica tagliato =
      verifica_testi(copione_linea(), "[generale]\r\nvelocita, 0, 80\r\naderenza, 100");
  EXPECT_EQ(luoghi(tagliato), "train.txt:3:25 ");
  EXPECT_TRUE(tagliato.non_letti.empty());
}

TEST(Verifica, StopsAfterAThousandRefusedRowsAndSaysSo) {
  // One signal, then n more on its cell: each of those is refused (status 16).
  auto segnali = [](int rifiutati) {
    std::string righe_treno;
    for (int n = 0; n <= rifiutati; ++n) righe_treno += "segnale, 5000, 2, 4,1,0,0,0,0,0,0,0\r\n";
    return righe_treno;
  };
  const esito_verifica mille =
      verifica_testi(copione_linea("", 10000), copione_treno_percorribile(segnali(1000)));
  EXPECT_EQ(mille.rifiuti.size(), 1000u);
  EXPECT_TRUE(mille.non_letti.empty()) << "a thousand refusals are all told";

  const esito_verifica oltre =
      verifica_testi(copione_linea("", 10000), copione_treno_percorribile(segnali(1001)));
  EXPECT_EQ(oltre.rifiuti.size(), 1000u);
  EXPECT_EQ(oltre.rifiuti.back().luogo.riga, 1002);
  ASSERT_EQ(oltre.non_letti.size(), 1u);
  EXPECT_EQ(oltre.non_letti[0],
            "more than 1000 refused rows: the rows after train.txt line 1002 were not checked");
  const std::string testo = testo_verifica(oltre, "train.txt");
  EXPECT_NE(testo.find("more than 1000 refused rows"), std::string::npos);
  EXPECT_NE(testo.find("check: 1000 errors"), std::string::npos);
}

TEST(Verifica, OneFileForBothScriptsLeavesTheRowOutOfBoth) {
  // The same file as line and train script: a refused row is left out of
  // the file, so of both readings, and is told once.
  const std::string testo =
      copione_linea() + "stazione, 1825, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, 7,5,0, BORGO\r\n";
  const esito_verifica v = verifica("Linea", "7", {"s.txt", testo}, {"s.txt", testo});
  EXPECT_EQ(luoghi(v), "s.txt:5:8 ");
  EXPECT_TRUE(v.non_letti.empty());
}

TEST(Verifica, BuiltInScriptsPrintNothingAndWriteNothing) {
  cartella_temporanea cartella;
  const auto linea = cartella.percorso() / "l.txt";
  const auto treno = cartella.percorso() / "t.txt";
  sostituisci_file(linea, righe_linea().testo());
  sostituisci_file(treno, righe_treno().testo());
  std::ostringstream uscita, errori;
  const int stato = esegui_riga_comando(
      {"check", "--line", linea.string(), "--train", treno.string()}, uscita, errori);
  EXPECT_EQ(stato, 0);
  EXPECT_EQ(uscita.str(), "");
  EXPECT_EQ(errori.str(), "");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(cartella.percorso()),
                          std::filesystem::directory_iterator()),
            2);
}

TEST(Verifica, CommandExitsOneOnAnyFault) {
  cartella_temporanea cartella;
  const auto linea = cartella.percorso() / "l.txt";
  const auto treno = cartella.percorso() / "t.txt";
  sostituisci_file(linea, copione_linea());
  sostituisci_file(treno, copione_treno_percorribile("segnale, 0, 2, 4,1,0,0,0,0,0,0,0\r\n"));
  std::ostringstream uscita, errori;
  // A signal on cell 1 takes the stamp's place: the fatal notice is a fault too.
  EXPECT_EQ(esegui_riga_comando({"check", "--line", linea.string(), "--train", treno.string()},
                                uscita, errori),
            1);
  EXPECT_NE(errori.str().find("error: Errore n. 1250"), std::string::npos) << errori.str();
  EXPECT_NE(errori.str().find("check: 1 error, 1 warning\n"), std::string::npos) << errori.str();
}

}  // namespace
}  // namespace compattatore

namespace compattatore {
namespace {

struct esito_cli {
  int stato;
  std::string uscita, errori;
};

// Runs a command on the two texts written as l.txt and t.txt of a fresh folder.
struct sessione {
  cartella_temporanea cartella;
  sessione(const std::string& linea, const std::string& treno) {
    sostituisci_file(file("l.txt"), linea);
    sostituisci_file(file("t.txt"), treno);
  }
  std::string file(const std::string& nome) const { return (cartella.percorso() / nome).string(); }
  esito_cli esegui(std::vector<std::string> argomenti) const {
    for (std::string& a : argomenti)
      if (a == "l.txt" || a == "t.txt" || a == "out") a = file(a);
    std::ostringstream uscita, errori;
    const int stato = esegui_riga_comando(argomenti, uscita, errori);
    return {stato, uscita.str(), errori.str()};
  }
};

const std::string stazione_nome(const std::string& nome) {
  return "stazione, 3000, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, 7,5,0, " + nome + "\r\n";
}

// A track length out of range is one fault: leaving its row out leaves the
// line without a length, which is not told as a second one.
TEST(Verifica, ARefusedTrackLengthIsOneError) {
  const esito_verifica v =
      verifica("Linea", "7", {"l.txt", copione_linea("pendenza, 1000, 3\r\n", 2000000)},
               {"t.txt", copione_treno_percorribile(stazione_nome("BORGO"))});
  ASSERT_EQ(v.rifiuti.size(), 1u);
  EXPECT_EQ(v.rifiuti[0].codice, stato_lunghezza_percorso);
  EXPECT_EQ(v.rifiuti[0].luogo.riga, 2);
  EXPECT_EQ(v.numero_errori(), 1);
  ASSERT_EQ(v.non_letti.size(), 1u);
  EXPECT_NE(v.non_letti[0].find("l.txt: the rows after the general section were not checked"),
            std::string::npos)
      << v.non_letti[0];
}

TEST(Verifica, SlipsChangeNothingOfCompileAndOnlyErrorsFailIt) {
  // "BORGO, NUOVO": the name is cut at the comma and "NUOVO" is read as a
  // field of its own, which is no keyword: an error, though the data files
  // are those of "BORGO" alone.
  sessione conta_virgola(copione_linea(), copione_treno_percorribile(stazione_nome("BORGO, NUOVO")));
  sessione senza_virgola(copione_linea(), copione_treno_percorribile(stazione_nome("BORGO")));
  const std::vector<std::string> compila = {"compile", "--line", "l.txt", "--train",
                                            "t.txt",   "--out",  "out"};
  const esito_cli con = conta_virgola.esegui(compila);
  const esito_cli senza = senza_virgola.esegui(compila);
  EXPECT_EQ(con.stato, 1);
  EXPECT_NE(con.errori.find("t.txt:2:64: error: text left over after the last field of the row: "
                            "\"NUOVO\""),
            std::string::npos)
      << con.errori;
  EXPECT_EQ(senza.errori, "");
  for (const char* nome : {"Castoria_Belvento_linea.dat", "Castoria_Belvento_46183.sim",
                           "Castoria_Belvento_46183.dat"})
    EXPECT_TRUE(leggi_file(conta_virgola.file("out") + "/" + nome) ==
                leggi_file(senza_virgola.file("out") + "/" + nome))
        << nome;

  const std::vector<std::string> controlla = {"check", "--line", "l.txt", "--train", "t.txt"};
  const esito_cli check = conta_virgola.esegui(controlla);
  EXPECT_EQ(check.stato, 1) << check.errori;
  EXPECT_NE(check.errori.find("check: 1 error\n"), std::string::npos) << check.errori;

  // A time past the day is kept as written: a warning, which fails only a
  // strict check.
  sessione tardi(copione_linea(),
                 copione_treno_percorribile("stazione, 3000, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, 24,5,0, B\r\n"));
  EXPECT_EQ(tardi.esegui(compila).stato, 0);
  const esito_cli avvisato = tardi.esegui(controlla);
  EXPECT_EQ(avvisato.stato, 0) << avvisato.errori;
  EXPECT_NE(avvisato.errori.find("check: 0 errors, 1 warning\n"), std::string::npos)
      << avvisato.errori;
  std::vector<std::string> severo = controlla;
  severo.push_back("--strict");
  EXPECT_EQ(tardi.esegui(severo).stato, 1);
  EXPECT_EQ(senza_virgola.esegui(severo).stato, 0);
}

TEST(Verifica, Utf8ScriptsGiveWindows1252Texts) {
  const std::vector<std::string> compila = {"compile", "--line", "l.txt", "--train",
                                            "t.txt",   "--out",  "out"};
  // UTF-8 "CITTÀ" becomes the Windows-1252 bytes the simulator reads.
  sessione utf8(copione_linea(), copione_treno_percorribile(stazione_nome("CITT\xc3\x80")));
  ASSERT_EQ(utf8.esegui(compila).stato, 0);
  const std::string voci = *leggi_file(utf8.file("out") + "/Castoria_Belvento_46183.sim");
  EXPECT_NE(voci.find(std::string{'\x05', '\0'} + "CITT\xc0"), std::string::npos);

  // Read as Windows-1252 on request, the same script keeps its two bytes.
  std::vector<std::string> come_1252 = compila;
  come_1252.insert(come_1252.end(), {"--encoding", "windows-1252"});
  ASSERT_EQ(utf8.esegui(come_1252).stato, 0);
  EXPECT_NE(leggi_file(utf8.file("out") + "/Castoria_Belvento_46183.sim")
                ->find(std::string{'\x06', '\0'} + "CITT\xc3\x80"),
            std::string::npos);

  // A character Windows-1252 cannot hold is refused with its place; nothing is written.
  sessione omega(copione_linea(), copione_treno_percorribile(stazione_nome("\xce\xa9MEGA")));
  const esito_cli rifiutato = omega.esegui(compila);
  EXPECT_EQ(rifiutato.stato, 1);
  EXPECT_NE(rifiutato.errori.find("t.txt:2:57: error: the character \"\xce\xa9\" has no place in "
                                  "Windows-1252"),
            std::string::npos)
      << rifiutato.errori;
  EXPECT_FALSE(std::filesystem::exists(omega.file("out") + "/Castoria_Belvento_46183.sim"));
  const esito_cli check = omega.esegui({"check", "--line", "l.txt", "--train", "t.txt"});
  EXPECT_EQ(check.stato, 1);
  EXPECT_NE(check.errori.find("  encoding: 1"), std::string::npos) << check.errori;
}

}  // namespace
}  // namespace compattatore
