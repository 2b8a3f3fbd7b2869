// The crew documents: fixed blank forms, written whole over earlier files.

#include "documents/documenti.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/programma/form1.h"
#include "files/file_sicuro.h"
#include "files/nomi_file.h"
#include "store/guasto_programma.h"
#include "tests/cartella_temporanea.h"
#include "tests/piattaforma_prova.h"

namespace compattatore {
namespace {

// Each line must end in CR LF: a trailing piece without one fails the test and is dropped, so
// every line count below also checks the line endings, and an empty text gives no lines.
std::vector<std::string> righe_di(const std::string& testo) {
  std::vector<std::string> righe;
  std::size_t inizio = 0;
  while (inizio < testo.size()) {
    std::size_t fine = testo.find("\r\n", inizio);
    EXPECT_NE(fine, std::string::npos) << "every line ends with CR LF";
    if (fine == std::string::npos) break;
    righe.push_back(testo.substr(inizio, fine - inizio));
    inizio = fine + 2;
  }
  return righe;
}

// Columns (counted from 1) holding '|' in a line.
std::vector<int> colonne_barre(const std::string& riga) {
  std::vector<int> colonne;
  for (std::size_t i = 0; i < riga.size(); ++i)
    if (riga[i] == '|') colonne.push_back(static_cast<int>(i) + 1);
  return colonne;
}

// Empty lines and leading or trailing spaces are kept as given, and every line, the last included,
// gets its own CR LF.
TEST(TabellaRighe, StopsAtTheEndMarkerAndNeverWritesIt) {
  tabella_righe t({"uno", "", "  tre  "});
  EXPECT_EQ(t.testo(), "uno\r\n\r\n  tre  \r\n");
  // A line that reads as the end marker ends the table where it stands.
  EXPECT_EQ(tabella_righe({"uno", "riferimento fine del file", "tre"}).testo(), "uno\r\n");
}

// 1000 lines are taken and the 1001st throws guasto_programma, so the table has exactly 1000 slots
// before its end marker.
TEST(TabellaRighe, RefusesMoreLinesThanSlotsBeforeTheMarker) {
  EXPECT_NO_THROW(tabella_righe(std::vector<std::string>(1000, "x")));
  EXPECT_THROW(tabella_righe(std::vector<std::string>(1001, "x")), guasto_programma);
}

// The notes form has no lines, so its text is empty and the file written for it has zero bytes.
TEST(Documenti, NotesAreEmpty) {
  EXPECT_EQ(righe_note().testo(), "");
}

// Line numbers below are counted from 1 and turned into indexes by n - 1, and bar columns are
// 1-based as colonne_barre gives them.
TEST(Documenti, TrainSheetShape) {
  const std::string testo = righe_scheda_treno().testo();
  EXPECT_EQ(testo.size(), 3733u);
  auto righe = righe_di(testo);
  ASSERT_EQ(righe.size(), 49u);
  for (int n : {1, 2, 12, 49}) EXPECT_EQ(righe[n - 1], "") << "line " << n;
  for (int n = 4; n <= 6; ++n)
    EXPECT_EQ(colonne_barre(righe[n - 1]), (std::vector<int>{2, 22, 68, 83})) << "line " << n;
  for (int n = 9; n <= 11; ++n)
    EXPECT_EQ(colonne_barre(righe[n - 1]), (std::vector<int>{2, 22, 37, 57})) << "line " << n;
  for (int n = 14; n <= 48; ++n)
    EXPECT_EQ(colonne_barre(righe[n - 1]), (std::vector<int>{2, 8, 14, 25, 31, 60, 77, 83}))
        << "line " << n;
  for (int n = 17; n <= 47; ++n) EXPECT_EQ(righe[n - 1], righe[16]) << "line " << n;
  EXPECT_EQ(righe[47], righe[15]);
  EXPECT_EQ(righe[8].size(), 64u);
  EXPECT_EQ(righe[8].substr(57), "       ") << "line 9 keeps its trailing spaces";
  EXPECT_EQ(righe[3],
            " |                   |                    SCHEDA                   |              |");
  EXPECT_EQ(righe[4],
            " |   TRENO n.xxxxx   |                   da: xxxxxx                |    Vxxx C    |");
  EXPECT_EQ(righe[5],
            " |___________________|                    a: xxxxxx                |     xxx%     |");
  EXPECT_EQ(righe[6], std::string(67, ' ') + "|______________|");
  EXPECT_EQ(righe[9], " |        xxx        |              |      xxxT         |");
  EXPECT_EQ(righe[13],
            " | Vel.| Vel.| Progr Km |  No |   Localita' di  Servizio   |     Orario     | Rec |");
  EXPECT_EQ(righe[14],
            " | Lim.|Marc.|          |  Rs |                            |                |     |");
  for (const char* segnaposto :
       {"TRENO n.xxxxx", "da: xxxxxx", "a: xxxxxx", "Vxxx C", "xxx%", "SCHEDA", "xxxT",
        "CLASSIFICAZIONE", "MASSA BLOCCATA", "Localita' di  Servizio"})
    EXPECT_NE(testo.find(segnaposto), std::string::npos) << segnaposto;
}

// The slow-order form has 46 CR LF lines totalling 3283 bytes.
TEST(Documenti, SlowOrderFormShape) {
  const std::string testo = righe_rallentamenti().testo();
  EXPECT_EQ(testo.size(), 3283u);
  auto righe = righe_di(testo);
  ASSERT_EQ(righe.size(), 46u);
  for (int n : {1, 6, 40}) EXPECT_EQ(righe[n - 1], "") << "line " << n;
  for (int n = 9; n <= 39; ++n)
    EXPECT_EQ(colonne_barre(righe[n - 1]), (std::vector<int>{2, 6, 35, 48, 59, 69, 82}))
        << "line " << n;
  for (int n = 13; n <= 38; ++n) EXPECT_EQ(righe[n - 1], righe[12]) << "line " << n;
  EXPECT_EQ(righe[38], righe[11]);
  for (const std::string& riga : righe)
    EXPECT_TRUE(riga.empty() || riga.back() != ' ') << "no trailing spaces: " << riga;
  EXPECT_EQ(righe[1], std::string(31, ' ') + "Modulo M. 3");
  EXPECT_EQ(righe[2], std::string(27, ' ') + "ORDINE DI RALLENTAMENTO");
  EXPECT_EQ(righe[9],
            " | N.|      FRA LE STAZIONI       | il cippo   | Velocita'|Lunghezza|Prescrizioni|");
  EXPECT_EQ(righe[10],
            " |   |   (o nelle Stazioni di)    |chilometrico|          |   metri | specifiche |");
  // The notes come in the order A, B, D, C.
  EXPECT_EQ(righe[40], "              Prescrizioni specifiche");
  EXPECT_EQ(righe[41], " A - Da rispettare con tutto il treno (per i treni viaggiatori)");
  EXPECT_EQ(righe[42], " B - Interessa anche la stazione di.......");
  EXPECT_EQ(righe[43], " D - Rallentamneto N. ... e N. ...  sono contigui");
  EXPECT_EQ(righe[44], " C - Da rispettare dalle ore ....  alle ore ..... di tutti");
  EXPECT_EQ(righe[45], "     i giorni esclusi i seguenti:.........");
  EXPECT_NE(testo.find("Linea  xxxxxx xxxxxxx"), std::string::npos);
  EXPECT_NE(testo.find("treno xxxxx"), std::string::npos);
}

// The forms are written through piattaforma_prova into a temporary folder. A longer note file is
// put there first, so the empty result shows that the note is replaced whole and not written over
// the start of the old bytes.
TEST(Documenti, WrittenUnderTheirNamesReplacingEarlierFiles) {
  cartella_temporanea cartella;
  piattaforma_prova piattaforma(cartella.percorso());
  Form1 form(piattaforma);
  form.dati.nome_linea = "Castoria_Belvento";
  form.dati.numero_treno = "46183";
  sostituisci_file(file_note(cartella.percorso(), "Castoria_Belvento", "46183"),
                   "an earlier, longer note");
  form.dati_note();
  form.dati_rallentamenti();
  form.dati_scheda();
  // The files are read under literal names, which also pins the <line>_<train>_<kind>.txt naming.
  auto leggi = [&](const char* nome) { return leggi_file(cartella.percorso() / nome); };
  EXPECT_EQ(leggi("Castoria_Belvento_46183_note.txt"), std::string());
  EXPECT_EQ(leggi("Castoria_Belvento_46183_rallentamenti.txt"), righe_rallentamenti().testo());
  EXPECT_EQ(leggi("Castoria_Belvento_46183_scheda_treno.txt"), righe_scheda_treno().testo());
}

}  // namespace
}  // namespace compattatore
