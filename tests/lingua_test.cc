// The description of the scripts' language: each row kind's handler reads
// exactly the columns it describes, the reader recognises each kind by the
// keywords it describes, and explain, the reference and dump all tell it.

#include "reader/lingua.h"

#include <gtest/gtest.h>


#include <cstdint>
#include <optional>
#include <string>
#include <sstream>
#include <vector>

#include "app/servizi/spiegazione.h"
#include "reader/contesto_lettura.h"
#include "reader/lettore_campi.h"
#include "tests/lettura_copioni.h"

namespace compattatore {
namespace {

std::vector<std::pair<const lingua_copione*, const tipo_riga*>> ogni_tipo() {
  std::vector<std::pair<const lingua_copione*, const tipo_riga*>> tipi;
  for (const lingua_copione* l : {&lingua_linea(), &lingua_treno()})
    for (const tipo_riga& t : l->tipi) tipi.push_back({l, &t});
  return tipi;
}

// A kind's example as the reader reads it: its keyword field, then the
// value of each column, written back one field after a comma each.
struct riga_scritta {
  std::string parola;
  std::vector<std::string> campi;

  std::string testo() const {
    std::string t = parola;
    for (const std::string& c : campi) t += ", " + c;
    return t;
  }
  // The 1-based column where field k of the row begins.
  int colonna_di(std::size_t k) const {
    std::size_t inizio = parola.size();
    for (std::size_t i = 0; i < k; ++i) inizio += 2 + campi[i].size();
    return static_cast<int>(inizio + 2) + 1;
  }
};

struct ampiezza_prova {
  std::int64_t minimo, massimo;
};

ampiezza_prova ampiezza(tipo_colonna t) {
  switch (t) {
    case tipo_colonna::intero32:
      return {INT32_MIN, INT32_MAX};
    case tipo_colonna::intero16:
      return {INT16_MIN, INT16_MAX};
    case tipo_colonna::intero8:
      return {0, UINT8_MAX};
    case tipo_colonna::testo:
      break;
  }
  return {0, 0};
}

riga_scritta esempio_di(const tipo_riga& t) {
  lettore_campi l(std::string(t.esempio) + "\r\n");
  riga_scritta r{l.leggi_testo(), {}};
  for (const colonna& c : t.colonne) {
    switch (c.tipo) {
      case tipo_colonna::intero32:
        r.campi.push_back(std::to_string(l.leggi_int32()));
        break;
      case tipo_colonna::intero16:
        r.campi.push_back(std::to_string(l.leggi_int16()));
        break;
      case tipo_colonna::intero8:
        r.campi.push_back(std::to_string(l.leggi_uint8()));
        break;
      case tipo_colonna::testo:
        r.campi.push_back(l.leggi_testo());
        break;
    }
  }
  return r;
}

// A reading of one row of kind `tipo` on a route of 92000 m with a track plan.
struct lettura_riga {
  scenario s;
  registro_stati stati;
  std::optional<contesto_lettura> c;

  explicit lettura_riga(const riga_scritta& r) {
    s.con_profilo = 1;
    s.dimensiona(92000);
    c.emplace(s, stati, "t.txt", r.testo() + "\r\n[fine]\r\n");
    c->leggi_parola();
  }
};

TEST(Lingua, EachHandlerReadsExactlyTheColumnsOfItsTable) {
  for (const auto& [lingua, tipo] : ogni_tipo()) {
    SCOPED_TRACE(tipo->parola);
    lettura_riga l(esempio_di(*tipo));
    contesto_lettura& c = *l.c;
    ASSERT_TRUE(tipo->corrisponde(c.s.riga)) << "its own example is a row of its kind";
    tipo->leggi(c);
    EXPECT_EQ(c.valori.lette(), tipo->colonne.size());
    EXPECT_EQ(c.campi.campi_letti() - 1, static_cast<int>(tipo->colonne.size()));
    EXPECT_EQ(c.leggi_parola(), "[fine]") << "the row ends where its columns end";
  }
}

// Every column of every kind is read in the width its table gives: the
// width's own bounds are read, one past them takes the error exit at that
// column, with the columns before it read and none after it. A text is
// read up to the length its column allows.
TEST(Lingua, EachColumnIsReadInTheWidthOfItsTable) {
  for (const auto& [lingua, tipo] : ogni_tipo()) {
    const riga_scritta esempio = esempio_di(*tipo);
    for (std::size_t k = 0; k < tipo->colonne.size(); ++k) {
      const colonna& col = tipo->colonne[k];
      struct caso {
        std::string valore;
        bool letto;
      };
      std::vector<caso> casi;
      if (col.tipo == tipo_colonna::testo) {
        casi = {{std::string(static_cast<std::size_t>(col.massimo), 'A'), true},
                {std::string(static_cast<std::size_t>(col.massimo) + 1, 'A'), false}};
      } else {
        const ampiezza_prova a = ampiezza(col.tipo);
        casi = {{std::to_string(a.minimo), true},
                {std::to_string(a.massimo), true},
                {std::to_string(a.minimo - 1), false},
                {std::to_string(a.massimo + 1), false}};
      }
      for (const caso& v : casi) {
        SCOPED_TRACE(std::string(tipo->parola) + ", " + col.nome + " = " + v.valore.substr(0, 12));
        riga_scritta r = esempio;
        r.campi[k] = v.valore;
        lettura_riga l(r);
        contesto_lettura& c = *l.c;
        std::optional<errore_lettura> errore;
        try {
          tipo->leggi(c);
        } catch (const errore_lettura& e) {
          errore = e;
        }
        if (v.letto) {
          EXPECT_GT(c.valori.lette(), k);
          continue;
        }
        ASSERT_TRUE(errore) << "a value past the width is the reader's error exit";
        EXPECT_EQ(c.valori.lette(), k);
        ASSERT_TRUE(errore->campo());
        EXPECT_EQ(errore->campo()->riga, 1);
        EXPECT_EQ(errore->campo()->colonna, r.colonna_di(k));
      }
    }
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

// Every row kind is placed on the page's panels, or named as not drawn,
// exactly once: a new kind that the table forgets fails here.
TEST(Lingua, TheReferenceNamesThePanelOfEveryKindOnce) {
  const std::string riferimento = riferimento_copioni();
  const std::size_t inizio = riferimento.find("\n## The rows on the page\n");
  ASSERT_NE(inizio, std::string::npos);
  const std::string pannelli =
      riferimento.substr(inizio, riferimento.find("\n## ", inizio + 1) - inizio);
  EXPECT_NE(pannelli.find("](tutorial_rapporto.png)"), std::string::npos);
  for (const auto& [lingua, tipo] : ogni_tipo()) {
    const std::string parola = std::string("`") + tipo->parola + "`";
    std::size_t volte = 0;
    std::istringstream righe(pannelli);
    for (std::string riga; std::getline(righe, riga);)
      volte += riga.starts_with("| ") && riga.find(parola) != std::string::npos;
    EXPECT_EQ(volte, 1u) << parola;
  }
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
