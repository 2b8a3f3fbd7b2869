// The record layouts against everything that reads them, on the built-in
// scenario's files: one byte changed in any field must be told by the round
// trip at that field's first byte and under that field's name, must change
// that field's store member alone when decoded, and `dump` and the decoder
// must name and size the records as the layouts do.

#include "compact/disposizione_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <string>
#include <vector>

#include "app/comandi/scarico.h"
#include "app/servizi/compattazione.h"
#include "app/servizi/confronto_dati.h"
#include "compact/decodifica.h"
#include "compact/file_dati.h"
#include "compact/file_dati_scenario.h"
#include "scripts/copioni.h"
#include "store/codifica_le.h"

namespace compattatore {
namespace {

// The built-in run's data files, in the order of file_dati_scenario().
const std::vector<std::string>& file_incorporati() {
  static const std::vector<std::string> file = [] {
    scenario s;
    s.nome_linea = nome_linea_incorporato;
    s.numero_treno = numero_treno_incorporato;
    compatta(s, 1, {"Castoria_Belvento_linea.txt", righe_linea().testo()},
             {"Castoria_Belvento_46183-.txt", righe_treno().testo()});
    std::vector<std::string> byte;
    for (const descrizione_file_dati& d : file_dati_scenario()) byte.push_back(d.codifica(s));
    return byte;
  }();
  return file;
}

// A field of a file, found by adding up the widths of the fields before it.
struct campo_trovato {
  std::size_t record;
  const campo_file* campo;
  std::size_t inizio;
  std::size_t prefisso;  // its length or type code, which fixes its width
  std::size_t byte;      // the whole field
};

std::size_t larghezza(const campo_file& c, const std::string& byte, std::size_t inizio,
                      std::size_t& prefisso) {
  prefisso = c.forma == forma_campo::numero ? 0 : c.byte;
  if (c.forma == forma_campo::numero) return c.byte;
  const std::uint16_t codice = prendi_u16(byte.data() + inizio);
  if (c.forma == forma_campo::testo) return c.byte + codice;
  return c.byte + valore_di_codice(codice)->byte;
}

std::vector<campo_trovato> campi_di(const disposizione_file& d, const std::string& byte) {
  std::vector<campo_trovato> campi;
  std::size_t at = 0;
  for (std::size_t k = 0; at < byte.size(); ++k) {
    campo_trovato t{k / d.campi.size(), &d.campi[k % d.campi.size()], at, 0, 0};
    t.byte = larghezza(*t.campo, byte, at, t.prefisso);
    campi.push_back(t);
    at += t.byte;
  }
  EXPECT_EQ(at, byte.size()) << d.record;
  // Laid out column by column, the k-th field is record k mod n of column k / n.
  if (d.per_colonne) {
    const std::size_t n = campi.size() / d.campi.size();
    for (std::size_t k = 0; k < campi.size(); ++k) {
      campi[k].record = k % n;
      campi[k].campo = &d.campi[k / n];
    }
  }
  return campi;
}

// Some records of each file, the first and the last among them, and the
// first track-plan elements where their type changes: every field of these
// is tried byte by byte. Each try decodes and compares the whole file.
std::vector<bool> scegli_campi(const disposizione_file& d,
                               const std::vector<campo_trovato>& campi) {
  const std::size_t record = campi.back().record + 1;
  const std::size_t passo = std::max<std::size_t>(1, record / 12);
  std::vector<bool> scelti(campi.size());
  std::size_t cambi = 0;
  for (std::size_t k = 0; k < campi.size(); ++k) {
    const std::size_t r = campi[k].record;
    const bool cambio = d.per_colonne && r > 0 && campi[k].byte != campi[k - 1].byte;
    if (cambio) ++cambi;
    scelti[k] = r % passo == 0 || r + 1 == record || (cambio && cambi <= 12);
  }
  return scelti;
}

// The decoded store member of each field of the records, as a number (a
// text by its hash): a track plan has hundreds of thousands.
std::vector<std::uint64_t> membri(const descrizione_file_dati& d, const std::string& byte) {
  std::vector<std::uint64_t> v;
  auto aggiungi = [&](const auto& disposizione, const auto& record) {
    for (const auto& c : disposizione)
      v.push_back(c.file.forma == forma_campo::testo ? std::hash<std::string>()(record.*c.testo)
                                                     : static_cast<std::uint64_t>(c.leggi(record)));
  };
  switch (d.tipo) {
    case tipo_file_dati::percorso:
      for (const cella& c : decodifica_percorso(byte)) aggiungi(disposizione_cella, c);
      break;
    case tipo_file_dati::voci:
      for (const voce& x : decodifica_voci(byte)) aggiungi(disposizione_voce, x);
      break;
    case tipo_file_dati::tracciato: {
      const profilo_tracciato p = decodifica_tracciato(byte);
      for (int coordinata : {coordinata_x, coordinata_y})
        for (std::int32_t m = 0; m < p.metri(); ++m) {
          const valore_profilo e = p.at(m, coordinata);
          v.push_back(std::bit_cast<std::uint64_t>(e.valore) * 7 + static_cast<int>(e.tipo));
        }
      break;
    }
  }
  return v;
}

TEST(DisposizioneRecord, AByteChangedInAnyFieldIsToldAtThatFieldAndChangesItsMemberAlone) {
  const auto& descrizioni = file_dati_scenario();
  ASSERT_EQ(file_incorporati().size(), descrizioni.size());
  for (std::size_t f = 0; f < descrizioni.size(); ++f) {
    const descrizione_file_dati& d = descrizioni[f];
    const std::string& byte = file_incorporati()[f];
    const std::vector<campo_trovato> campi = campi_di(*d.disposizione, byte);
    const std::vector<std::uint64_t> prima = membri(d, byte);
    // Records laid out one after another are decoded in file order; those
    // laid out in columns, column by column too.
    ASSERT_EQ(prima.size(), campi.size()) << d.nome;
    const std::vector<bool> scelti = scegli_campi(*d.disposizione, campi);
    std::size_t provati = 0;
    for (std::size_t k = 0; k < campi.size(); ++k) {
      if (!scelti[k]) continue;
      const campo_trovato& t = campi[k];
      const std::string dove = std::string(d.disposizione->record) + " " +
                               std::to_string(t.record) + ", " + t.campo->nome;
      // Its first and its last byte past its length or type code; an empty
      // text or element has none of its own.
      if (t.byte == t.prefisso) continue;
      std::vector<std::size_t> da_provare = {t.inizio + t.prefisso};
      if (t.byte - t.prefisso > 1) da_provare.push_back(t.inizio + t.byte - 1);
      for (std::size_t b : da_provare) {
        // A cell type code must stay one the simulator knows.
        std::string dopo;
        std::vector<std::uint64_t> membri_dopo;
        for (char maschera : {'\x01', '\x02', '\x04'}) {
          dopo = byte;
          dopo[b] = static_cast<char>(dopo[b] ^ maschera);
          try {
            membri_dopo = membri(d, dopo);
            break;
          } catch (const errore_decodifica&) {
          }
        }
        ASSERT_EQ(membri_dopo.size(), prima.size()) << dove << ", byte " << b;
        for (std::size_t m = 0; m < prima.size(); ++m)
          EXPECT_EQ(membri_dopo[m] != prima[m], m == k)
              << dove << ", byte " << b << ": field " << m;
        const differenze_file diff = confronta_file(*d.disposizione, dopo, byte);
        ASSERT_EQ(diff.numero, 1u) << dove << ", byte " << b;
        EXPECT_EQ(diff.prime[0].byte, t.inizio) << dove << ", byte " << b;
        EXPECT_EQ(diff.prime[0].dove, dove) << "byte " << b;
        ++provati;
      }
    }
    // Every field of the layout was tried.
    for (const campo_file& c : d.disposizione->campi)
      EXPECT_TRUE(std::any_of(campi.begin(), campi.end(),
                              [&](const campo_trovato& t) { return t.campo == &c; }))
          << d.nome << ", " << c.nome;
    EXPECT_GT(provati, d.disposizione->campi.size()) << d.nome;
  }
}

std::string prima_riga(const std::string& testo) {
  return testo.substr(0, testo.find('\n'));
}

// The CSV header of `dump`: its own columns first, then the layout's fields;
// a cell's type code is followed by its name.
TEST(DisposizioneRecord, DumpNamesItsColumnsAsTheLayoutDoes) {
  std::string celle = "index,metre";
  for (const campo_file& c : campi_cella)
    celle += std::string(",") + c.nome + (&c == &campi_cella.front() ? ",type_name" : "");
  std::string voci = "row,role";
  for (const campo_file& c : campi_voce) voci += std::string(",") + c.nome;
  std::string metri = "metre";
  for (const campo_file& c : campi_metro) metri += std::string(",") + c.nome + "_tag," + c.nome;
  const auto& descrizioni = file_dati_scenario();
  for (std::size_t f = 0; f < descrizioni.size(); ++f) {
    const descrizione_file_dati& d = descrizioni[f];
    const std::string nome = d.percorso("", "Linea", "7").string();
    const std::string atteso = d.tipo == tipo_file_dati::percorso ? celle
                               : d.tipo == tipo_file_dati::voci   ? voci
                                                                  : metri;
    EXPECT_EQ(prima_riga(scarica(nome, file_incorporati()[f], formato_scarico::csv)), atteso)
        << d.nome;
  }
}

// The decoder sizes the records by the layouts: a file cut inside a field is
// refused at that field's first byte, naming it and its width, and the whole
// record's size is the sum of the layout's widths.
TEST(DisposizioneRecord, TheDecoderSizesAndNamesFieldsAsTheLayoutDoes) {
  const std::size_t cella = byte_fissi(campi_cella);
  const std::string celle(2 * cella + 3, '\0');
  try {
    decodifica_percorso(celle);
    ADD_FAILURE() << "a route cut inside a cell was taken";
  } catch (const errore_decodifica& e) {
    EXPECT_EQ(e.offset(), 2 * cella);
    EXPECT_EQ(e.atteso(), "a whole " + std::to_string(cella) + "-byte route cell, found 3 bytes");
  }
  // The item table cut inside each field of its first row before the text.
  const std::string voci = file_incorporati()[1];
  std::size_t inizio = 0;
  for (std::size_t k = 0; k < indice_testo(campi_voce); ++k) {
    const campo_file& c = campi_voce[k];
    try {
      decodifica_voci(std::string_view(voci).substr(0, inizio + c.byte - 1));
      ADD_FAILURE() << c.nome << ": an item table cut inside it was taken";
    } catch (const errore_decodifica& e) {
      EXPECT_EQ(e.offset(), inizio) << c.nome;
      EXPECT_EQ(e.atteso(), std::to_string(c.byte) + " byte" + (c.byte == 1 ? "" : "s") + " of " +
                                c.nome + " of item row 0, found " + std::to_string(c.byte - 1))
          << c.nome;
    }
    inizio += c.byte;
  }
  // Cut inside the fields after the text: told at the text's length, with
  // the number of closing bytes the layout gives.
  const std::size_t testo = prendi_u16(voci.data() + inizio);
  try {
    decodifica_voci(std::string_view(voci).substr(0, inizio + 2 + testo + 1));
    ADD_FAILURE() << "an item table cut after a text was taken";
  } catch (const errore_decodifica& e) {
    EXPECT_EQ(e.offset(), inizio);
    EXPECT_NE(e.atteso().find("leaves its " +
                              std::to_string(byte_fissi(campi_voce, indice_testo(campi_voce) + 1)) +
                              " closing bytes"),
              std::string::npos)
        << e.atteso();
  }
}

// A text that differs only where a message would cut it or escape it alike
// is still a difference: the round trip compares bytes, not their display.
TEST(DisposizioneRecord, TextsThatShowAlikeButDifferAreTold) {
  for (const auto& [a, b] : std::vector<std::pair<std::string, std::string>>{
           {std::string(200, 'a') + "x", std::string(200, 'a') + "y"},
           {"\\x01", "\x01"},
       }) {
    scenario uno, due;
    uno.voci[5].testo = a;
    due.voci[5].testo = b;
    const differenze_file d =
        confronta_file(disposizione_voci, codifica_voci(uno), codifica_voci(due));
    ASSERT_EQ(d.numero, 1u) << a;
    EXPECT_EQ(d.prime[0].dove, "item row 5, testo");
  }
}

}  // namespace
}  // namespace compattatore
