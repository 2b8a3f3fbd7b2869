// The description of the scripts' language: each row kind's handler reads
// exactly the columns it describes, the reader recognises each kind by the
// keywords it describes, and explain, the reference and dump all tell it.

#include "reader/lingua.h"

#include <gtest/gtest.h>

#include "app/servizi/spiegazione.h"
#include "reader/contesto_lettura.h"
#include "tests/lettura_copioni.h"

namespace compattatore {
namespace {

std::vector<std::pair<const lingua_copione*, const tipo_riga*>> ogni_tipo() {
  std::vector<std::pair<const lingua_copione*, const tipo_riga*>> tipi;
  for (const lingua_copione* l : {&lingua_linea(), &lingua_treno()})
    for (const tipo_riga& t : l->tipi) tipi.push_back({l, &t});
  return tipi;
}

TEST(Lingua, EachHandlerReadsTheColumnsItsKindDescribes) {
  for (const auto& [lingua, tipo] : ogni_tipo()) {
    SCOPED_TRACE(tipo->parola);
    scenario s;
    s.con_profilo = 1;
    s.dimensiona(92000);
    contesto_lettura c(s, "t.txt", std::string(tipo->esempio) + "\r\n[fine]\r\n");
    if (tipo->fase == fase_lettura::elementi) c.contatore_metri = 2;
    c.leggi_parola();
    ASSERT_TRUE(tipo->corrisponde(c.s.riga)) << "its own example is a row of its kind";
    tipo->gestore(c);
    EXPECT_EQ(c.campi.campi_letti() - 1, static_cast<int>(tipo->colonne.size()));
    EXPECT_EQ(c.leggi_parola(), "[fine]") << "the row ends where its columns end";
  }
}

TEST(Lingua, EveryKindIsRecognisedByItsKeywordAndNoOtherOfItsPart) {
  for (const auto& [lingua, tipo] : ogni_tipo()) {
    const auto corrispondenti = lingua->corrispondenti(tipo->parola, true, tipo->fase);
    ASSERT_EQ(corrispondenti.size(), 1u) << tipo->parola;
    EXPECT_EQ(corrispondenti.front(), tipo);
    // The built-in keywords are read as the reader reads them, in any case
    // where the kind allows it.
    std::string maiuscole = tipo->parola;
    for (char& ch : maiuscole) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ(tipo->corrisponde(maiuscole), tipo->chiavi.front().senza_caso) << tipo->parola;
  }
  // A curve is read only when the track plan is built.
  const tipo_riga& curva = *lingua_linea().tipo("curva");
  EXPECT_TRUE(curva.corrisponde("curvas4", true));
  EXPECT_FALSE(curva.corrisponde("curvas4", false));
}

TEST(Lingua, TheStoreKeepsWhatItCanHold) {
  const tipo_riga& pendenza = *lingua_linea().tipo("pendenza");
  const tipo_riga& aderenza = *lingua_treno().tipo("aderenza");
  const tipo_riga& velocita = *lingua_treno().tipo("velocita");
  const tipo_riga& segnale = *lingua_treno().tipo("segnale");
  struct {
    const colonna& c;
    std::int64_t scritto;
    std::optional<std::int64_t> altrimenti;
  } casi[] = {
      {pendenza.colonne[1], 15, std::nullopt},
      {pendenza.colonne[1], 1800, 108},
      {pendenza.colonne[1], -101, 255},
      {aderenza.colonne[1], -5, 251},
      {aderenza.colonne[1], 255, std::nullopt},
      {velocita.colonne[1], 85, std::nullopt},
      {velocita.colonne[1], 82, 16},
      {segnale.colonne[10], 50, 101},
      {segnale.colonne[10], 300, 44},
      {segnale.colonne[10], 240, std::nullopt},
  };
  for (const auto& k : casi)
    EXPECT_EQ(conservato_altrimenti(k.c, k.scritto), k.altrimenti) << k.c.nome << " " << k.scritto;
}

TEST(Lingua, ExplainAndTheReferenceTellEveryKindWithItsColumns) {
  const std::string riferimento = riferimento_copioni();
  for (const auto& [lingua, tipo] : ogni_tipo()) {
    const std::optional<std::string> testo = spiega(tipo->parola);
    ASSERT_TRUE(testo) << tipo->parola;
    EXPECT_NE(riferimento.find(std::string("### `") + tipo->parola + "`"), std::string::npos);
    for (const colonna& c : tipo->colonne) {
      EXPECT_NE(testo->find(c.titolo()), std::string::npos) << tipo->parola << " " << c.nome;
      EXPECT_NE(testo->find(c.significato), std::string::npos) << tipo->parola << " " << c.nome;
    }
  }
  for (const sezione& s : lingua_treno().sezioni) EXPECT_TRUE(spiega(s.intestazione));
}

TEST(Lingua, ExplainTellsSectionsStatusesAndNearWords) {
  struct {
    const char* parola;
    const char* inizio;  // what the explanation begins with; empty when none
  } casi[] = {
      {"stazione", "stazione: station (train script, section [stazioni])"},
      {"STAZIONE", "stazione: station"},
      {"curvas4", "curva: curve (line script, section [curve])"},
      {"[pendenze]", "[pendenze]: a section of the line script"},
      {"pendenze", "[pendenze]: a section of the line script"},
      {"22", "status 22: the station area starts less than 350 m after"},
      {"103", "status 103: a curve row has no class digit"},
      {"14", ""},
      {"stazion", ""},
  };
  for (const auto& c : casi) {
    const std::optional<std::string> testo = spiega(c.parola);
    if (*c.inizio == '\0') {
      EXPECT_FALSE(testo) << c.parola;
      continue;
    }
    ASSERT_TRUE(testo) << c.parola;
    EXPECT_EQ(testo->rfind(c.inizio, 0), 0u) << *testo;
  }
  EXPECT_EQ(parola_spiegabile_vicina("stazion"), std::optional<std::string>("stazione"));
  EXPECT_EQ(parola_spiegabile_vicina("segnal"), std::optional<std::string>("segnale"));
  EXPECT_EQ(parola_spiegabile_vicina("[stazoni]"), std::optional<std::string>("[stazioni]"));
  EXPECT_EQ(parola_spiegabile_vicina("xyzzy"), std::nullopt);
  EXPECT_NE(spiega("22")->find("Raised by: stazione"), std::string::npos);
}

TEST(Lingua, DumpNamesTheColumnsAFieldCameFrom) {
  EXPECT_EQ(colonne_di(parte_store::voce, "valore_c", -1, "station", 2), "stazione: position (m)");
  EXPECT_EQ(colonne_di(parte_store::voce, "valore_b", -1, "header value", 84),
            "lunghezza percorso: length (m)");
  EXPECT_EQ(colonne_di(parte_store::voce, "intero1", -1, "header value", 85), "")
      << "the stamp's marker comes from no column";
  EXPECT_EQ(colonne_di(parte_store::cella, "valore1", static_cast<int>(tipo_oggetto::segnale)),
            "segnale: s1, d1");
  EXPECT_EQ(colonne_di(parte_store::cella, "pendenza", 0), "pendenza: gradient (per mille)");
  EXPECT_EQ(colonne_di(parte_store::cella, "valore1", static_cast<int>(tipo_oggetto::fermata)), "");
}

}  // namespace
}  // namespace compattatore
