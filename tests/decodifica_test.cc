// Reading the three data files back: the decoders against the encoders, the
// refusal of files that do not follow their layout, and `dump` on the
// built-in run's files.

#include "compact/decodifica.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "app/comandi/scarico.h"
#include "app/servizi/compattazione.h"
#include "compact/file_dati.h"
#include "scripts/copioni.h"
#include "tests/celle.h"

namespace compattatore {
namespace {

// A small store with every field of every record set to a value of its own,
// negative and extreme values included, so that a swapped or shifted field
// shows.
scenario piccolo() {
  scenario s;
  s.con_profilo = 1;
  // Four cells, with only cell 2 a cartello and the rest signals, so a type read from the
  // neighbouring cell shows. Each numeric field also steps by k from cell to cell.
  s.percorso.resize(4);
  for (std::size_t i = 0; i < s.percorso.size(); ++i) {
    cella& c = s.percorso[i];
    const auto k = static_cast<int>(i);
    c.tipo_cella = i == 2 ? tipo_oggetto::cartello : tipo_oggetto::segnale;
    // Cell 0 gets exactly -32768 and 32767, the two ends of int16, so a width or sign slip in the
    // codec fails there first.
    c.valore1 = static_cast<std::int16_t>(-32768 + k);
    c.valore2 = static_cast<std::int16_t>(32767 - k);
    // Cell 0's valore3 is -1, all sixteen bits set, and its valore4 is 258, 0x0102, nonzero in
    // both bytes, so swapped byte order changes what is read back.
    c.valore3 = static_cast<std::int16_t>(-1 - k);
    c.valore4 = static_cast<std::int16_t>(258 + k);
    // 255 - k puts cell 0's tempo_segnale at the top of uint8, where a signed reading would
    // differ.
    c.tempo_segnale = static_cast<std::uint8_t>(255 - k);
    c.preavviso = static_cast<std::uint8_t>(81 + k);
    c.tipo_montagna = static_cast<std::uint8_t>(3 + k);
    c.velocita_limite = static_cast<std::uint8_t>(16 + k);
    c.pendenza = static_cast<std::uint8_t>(87 + k);
    c.aderenza = static_cast<std::uint8_t>(100 + k);
  }
  for (int r = 0; r < numero_voci; ++r) {
    voce& v = s.voci[static_cast<std::size_t>(r)];
    v.categoria = static_cast<std::uint8_t>(r);
    // -2147483647 - 1 spells the int32 minimum without an out-of-range literal, since 2147483648
    // alone does not fit in int. Row 0 thus holds both int32 ends, in valore_a and valore_b.
    v.valore_a = -2147483647 - 1 + r;
    v.valore_b = 2147483647 - r;
    v.valore_c = -r * 1000;
    // Values 200 to 249, all above 127, so a byte decoded as signed cannot pass.
    v.opzione = static_cast<std::uint8_t>(200 + r % 50);
    // Row 0 and every third row hold an empty text. Of the rest, odd rows end in the single byte
    // 0xE8 and even rows hold a comma. Row 1's text is "Stazione 1" plus 0xE8, 11 bytes, which the
    // corrupted-file offsets below rely on.
    v.testo = r % 3 == 0 ? "" : "Stazione " + std::to_string(r) + (r % 2 ? "\xe8" : ", bivio");
    v.intero1 = static_cast<std::int16_t>(-r);
    v.intero2 = static_cast<std::int16_t>(r * 300);
    v.intero3 = static_cast<std::int16_t>(r + 1);
    v.intero4 = static_cast<std::int16_t>(r + 2);
    v.intero5 = static_cast<std::int16_t>(r + 3);
    v.byte1 = static_cast<std::uint8_t>(r + 4);
    v.byte2 = static_cast<std::uint8_t>(r + 5);
    v.byte3 = static_cast<std::uint8_t>(r + 6);
    v.byte4 = static_cast<std::uint8_t>(r + 7);
    // Row 86 gives 86 * 86399 = 7430314, inside int32.
    v.valore_d = r * 86399;
  }
  // Metres 0 and 1 get int16 values, 32767 included, and metres 2 and 3 get doubles no int16
  // holds, so both payload widths are exercised.
  s.profilo.crea(4);
  s.profilo.imposta_intero(0, coordinata_x, 0);
  s.profilo.imposta_intero(0, coordinata_y, -7);
  s.profilo.imposta_intero(1, coordinata_x, 32767);
  s.profilo.imposta_intero(1, coordinata_y, 1);
  s.profilo.imposta_doppio(2, coordinata_x, -0.001);
  s.profilo.imposta_doppio(2, coordinata_y, 551.999999);
  // denorm_min and -1e300 probe the double payload at its bottom and near its top; they are
  // compared bit for bit below.
  s.profilo.imposta_doppio(3, coordinata_x, std::numeric_limits<double>::denorm_min());
  s.profilo.imposta_doppio(3, coordinata_y, -1e300);
  return s;
}

TEST(Decodifica, RouteCellsReadBackFieldByField) {
  const scenario s = piccolo();
  const std::vector<cella> letto = decodifica_percorso(codifica_percorso(s));
  // The sizes are asserted first, so the loop's index into s.percorso stays in range.
  ASSERT_EQ(letto.size(), s.percorso.size());
  // Every field compared; a failure prints the whole cell.
  for (std::size_t i = 0; i < letto.size(); ++i) EXPECT_EQ(letto[i], s.percorso[i]) << i;
}

TEST(Decodifica, ItemRowsReadBackFieldByField) {
  const scenario s = piccolo();
  const auto letto = decodifica_voci(codifica_voci(s));
  for (std::size_t r = 0; r < letto.size(); ++r) {
    // a is the row encoded, b the row decoded. Comparing field by field makes a failure name the
    // field and the row.
    const voce &a = s.voci[r], &b = letto[r];
    EXPECT_EQ(b.categoria, a.categoria) << r;
    EXPECT_EQ(b.valore_a, a.valore_a) << r;
    EXPECT_EQ(b.valore_b, a.valore_b) << r;
    EXPECT_EQ(b.valore_c, a.valore_c) << r;
    EXPECT_EQ(b.opzione, a.opzione) << r;
    EXPECT_EQ(b.testo, a.testo) << r;
    EXPECT_EQ(b.intero1, a.intero1) << r;
    EXPECT_EQ(b.intero2, a.intero2) << r;
    EXPECT_EQ(b.intero3, a.intero3) << r;
    EXPECT_EQ(b.intero4, a.intero4) << r;
    EXPECT_EQ(b.intero5, a.intero5) << r;
    EXPECT_EQ(b.byte1, a.byte1) << r;
    EXPECT_EQ(b.byte2, a.byte2) << r;
    EXPECT_EQ(b.byte3, a.byte3) << r;
    EXPECT_EQ(b.byte4, a.byte4) << r;
    EXPECT_EQ(b.valore_d, a.valore_d) << r;
  }
}

TEST(Decodifica, TrackPlanReadsBackWithItsTags) {
  const scenario s = piccolo();
  const profilo_tracciato letto = decodifica_tracciato(codifica_tracciato(s));
  // The same metre count first, so at(m, c) below is only called on metres that both plans hold.
  ASSERT_EQ(letto.metri(), s.profilo.metri());
  for (std::int32_t m = 0; m < letto.metri(); ++m)
    for (int c : {coordinata_x, coordinata_y}) {
      // The tag is compared apart from the value, so a wrong tag is reported even when the value
      // matches.
      EXPECT_EQ(letto.at(m, c).tipo, s.profilo.at(m, c).tipo) << m << "," << c;
      // Bit for bit: the plan's doubles are a contract.
      EXPECT_EQ(std::bit_cast<std::uint64_t>(letto.at(m, c).valore),
                std::bit_cast<std::uint64_t>(s.profilo.at(m, c).valore))
          << m << "," << c;
    }
  // Metre 4 was never set by piccolo(); the decoded plan must still hold it, with the empty tag.
  EXPECT_EQ(letto.at(4, coordinata_y).tipo, tipo_valore::vuoto);
}

// In these cases the kind follows from the name alone, whichever slash separates its directories.
// A bare .dat, or a .dat that is only a directory part, matches none.
TEST(Decodifica, FilesToldApartByName) {
  struct {
    const char* nome;
    const char* file;  // as a dump names it; empty for no data file
  } casi[] = {
      {"Castoria_Belvento_linea.dat", "track plan"},
      {"out/Castoria_Belvento_46183.dat", "route cells"},
      {"C:\\sim\\Castoria_Belvento_46183.sim", "item table"},
      {"Castoria_Belvento_46183_note.txt", ""},
      {".dat", ""},
      {"dir_linea.dat/x", ""},
  };
  for (const auto& c : casi) {
    const descrizione_file_dati* d = file_dati_di(c.nome);
    // file_dati_di gives null when no kind matches. Null is mapped to "" so both outcomes compare
    // as names.
    EXPECT_EQ(d ? d->nome : "", std::string(c.file)) << c.nome;
  }
}

TEST(Decodifica, TheLongestTextAnItemRowHoldsIsDecoded) {
  scenario s = piccolo();
  // Row 80's text gets the longest allowed length. Both the decoder and the JSON dump's testo
  // field must keep all of it.
  s.voci[80].testo = std::string(testo_massimo, 'x');
  const std::string byte = codifica_voci(s);
  EXPECT_EQ(decodifica_voci(byte)[80].testo.size(), testo_massimo);
  const auto d = nlohmann::json::parse(scarica("x_1.sim", byte, formato_scarico::json));
  EXPECT_EQ(d["rows"][80]["testo"].get<std::string>().size(), testo_massimo);
}

// A file of each kind altered one way, and where the decoder must stop.
TEST(Decodifica, CorruptedFilesRefusedWithTheirOffset) {
  const scenario s = piccolo();
  // In the plan each element is a 2-byte little-endian code, then its value. Element 3's code sits
  // at 18 and its 8-byte double at 20, so a cut at 22 leaves 2 bytes. Element 4's code is at 28.
  // The plan holds elements 0 to 9, so one extra byte is half of element 10's code.
  const std::string celle = codifica_percorso(s), voci = codifica_voci(s),
                    tracciato = codifica_tracciato(s);
  // cambia takes the bytes by value and writes through at(), which throws rather than write past
  // the end, so each offset must lie inside the file.
  auto cambia = [](std::string b, std::size_t at, char valore) {
    b.at(at) = valore;
    return b;
  };
  // Row 1's text length sits at offset 34 + 14 (row 0 holds no text).
  const std::size_t lunghezza_riga1 = 34 + 14;
  // Route cells are 15 bytes each: four make 60, a cut at 59 leaves cell 3 at 45 with 14 bytes,
  // and byte 30 is cell 2's type code. An item row opens with categoria (1 byte) and valore_a and
  // valore_b (4 each), so valore_c starts at 9. Row 1's text fills 50 to 60 with its 18 closing
  // bytes after it. Its length is little-endian 0x0B, read as 0x800B = 32779 once byte 49 is 0x80.
  struct caso {
    const char* cosa;
    std::string nome, byte;
    std::size_t offset;
    // A fragment of the decoder's expectation, matched below as a substring.
    const char* atteso;
  } casi[] = {
      {"cells cut short", "a_1.dat", celle.substr(0, 59), 45,
       "a whole 15-byte route cell, found 14"},
      {"one byte too many", "a_1.dat", celle + "x", 60, "a whole 15-byte route cell, found 1"},
      {"empty cells", "a_1.dat", "", 0, "at least one 15-byte route cell"},
      {"cell type 7", "a_1.dat", cambia(celle, 30, 7), 30,
       "a cell type code 0 to 6 or 10 to 14 for cell 2, found 7"},
      {"cell type 200", "a_1.dat", cambia(celle, 0, char(200)), 0, "for cell 0, found 200"},
      {"items cut in row 0", "a_1.sim", voci.substr(0, 10), 9,
       "4 bytes of valore_c of item row 0, found 1"},
      {"items cut in a text", "a_1.sim", voci.substr(0, 60), lunghezza_riga1,
       "a text length for item row 1 that leaves its 18 closing bytes"},
      {"text length past the end", "a_1.sim", cambia(voci, lunghezza_riga1 + 1, 0x7f),
       lunghezza_riga1, "a text length for item row 1"},
      {"text length above 32767", "a_1.sim", cambia(voci, lunghezza_riga1 + 1, char(0x80)),
       lunghezza_riga1, "a text length of at most 32767 for item row 1, found 32779"},
      {"bytes after row 86", "a_1.sim", voci + "zz", voci.size(),
       "the end of the file after item row 86, found 2 more bytes"},
      {"empty items", "a_1.sim", "", 0, "1 byte of categoria of item row 0, found 0"},
      {"unknown tag", "a_linea.dat", cambia(tracciato, 4, 3), 4,
       "a type code 0, 2 or 5, found 3 (element 1)"},
      // A code is compared whole, not by its low byte: 258, 256 and 261
      // end in the bytes of the known codes 2, 0 and 5.
      {"tag 258", "a_linea.dat", cambia(cambia(tracciato, 4, 2), 5, 1), 4,
       "a type code 0, 2 or 5, found 258"},
      {"tag 256", "a_linea.dat", cambia(tracciato, 29, 1), 28,
       "a type code 0, 2 or 5, found 256 (element 4)"},
      {"tag 261", "a_linea.dat", cambia(cambia(tracciato, 4, 5), 5, 1), 4,
       "a type code 0, 2 or 5, found 261"},
      {"double cut short", "a_linea.dat", tracciato.substr(0, 22), 20,
       "8 bytes of the double value of element 3, found 2"},
      {"odd count", "a_linea.dat", tracciato + std::string(2, '\0'), tracciato.size() + 2,
       "one more element: the y values must be as many as the x values"},
      {"half a tag", "a_linea.dat", tracciato + std::string(1, '\0'), tracciato.size(),
       "2 bytes of the type code of element 10, found 1"},
      {"empty plan", "a_linea.dat", "", 0, "at least one metre of track plan"},
  };
  for (const caso& c : casi) {
    // Both formats must refuse the same way, with the same offset and expectation.
    for (formato_scarico f : {formato_scarico::json, formato_scarico::csv}) {
      try {
        scarica(c.nome, c.byte, f);
        // Reached only when scarica returns. Any exception other than errore_decodifica escapes
        // and fails the test as an error.
        ADD_FAILURE() << c.cosa << ": decoded";
      } catch (const errore_decodifica& e) {
        EXPECT_EQ(e.offset(), c.offset) << c.cosa << ": " << e.what();
        EXPECT_NE(e.atteso().find(c.atteso), std::string::npos) << c.cosa << ": " << e.what();
      }
    }
  }
}

// The built-in run's three files, as `dump` shows them.
class ScaricoIncorporato : public testing::Test {
 protected:
  // Built once for the whole suite: the built-in scripts are compiled and the three files encoded.
  // The statics are pointers, created here and deleted in TearDownTestSuite.
  static void SetUpTestSuite() {
    scenario s;
    s.nome_linea = nome_linea_incorporato;
    s.numero_treno = numero_treno_incorporato;
    compatta(s, 1, {"Castoria_Belvento_linea.txt", righe_linea().testo()},
             {"Castoria_Belvento_46183-.txt", righe_treno().testo()});
    celle_ = new std::string(codifica_percorso(s));
    voci_ = new std::string(codifica_voci(s));
    tracciato_ = new std::string(codifica_tracciato(s));
  }
  static void TearDownTestSuite() {
    delete celle_;
    delete voci_;
    delete tracciato_;
  }
  // Parses a whole dump, which suits cells and item rows; the plan's dump is read record by record
  // below.
  static nlohmann::json json(const char* nome, const std::string& byte) {
    return nlohmann::json::parse(scarica(nome, byte, formato_scarico::json));
  }
  static std::string* celle_;
  static std::string* voci_;
  static std::string* tracciato_;
};
// Null until SetUpTestSuite runs; every TEST_F below dereferences them.
std::string* ScaricoIncorporato::celle_ = nullptr;
std::string* ScaricoIncorporato::voci_ = nullptr;
std::string* ScaricoIncorporato::tracciato_ = nullptr;

TEST_F(ScaricoIncorporato, RouteCellsAsJson) {
  const nlohmann::json d = json("out/Castoria_Belvento_46183.dat", *celle_);
  EXPECT_EQ(d["kind"], "route cells");
  // The file field keeps the name only, without the out/ directory.
  EXPECT_EQ(d["file"], "Castoria_Belvento_46183.dat");
  // Index 1 at metre 50 and index 1980 at metre 99000: 50 m per cell, the last at the plan's final
  // metre.
  ASSERT_EQ(d["cells"].size(), 1981u);
  const auto& uno = d["cells"][1];
  EXPECT_EQ(uno["index"], 1);
  EXPECT_EQ(uno["metre"], 50);
  EXPECT_EQ(uno["valore1"], 5121);
  EXPECT_EQ(uno["valore2"], 2366);
  // The signal at 850 m of the built-in train script.
  const auto& segnale = d["cells"][18];
  EXPECT_EQ(segnale["tipo_cella"], 1);
  EXPECT_EQ(segnale["type_name"], "segnale");
  EXPECT_EQ(segnale["valore1"], 40);
  EXPECT_EQ(segnale["valore4"], 6);
  EXPECT_EQ(d["cells"][5]["type_name"], "fermata");
  EXPECT_EQ(d["cells"][1980]["metre"], 99000);
}

TEST_F(ScaricoIncorporato, ItemRowsAsJson) {
  const nlohmann::json d = json("Castoria_Belvento_46183.sim", *voci_);
  // 87 rows, 0 to 86; row 86 is the one the corrupted-file case names as last.
  ASSERT_EQ(d["rows"].size(), 87u);
  const auto& zero = d["rows"][0];
  EXPECT_EQ(zero["role"], "unused");
  // Row 0's role is unused, and all its other fields must be zero or empty, whatever their JSON
  // type.
  for (const auto& [chiave, valore] : zero.items())
    if (chiave != "role") {
      EXPECT_TRUE(valore == 0 || valore == "") << chiave << " " << valore;
    }
  // Rows 85 and 86 carry the texts Castoria_Belvento and 46183.
  const auto& linea = d["rows"][85];
  EXPECT_EQ(linea["intero1"], 610);
  EXPECT_EQ(linea["valore_d"], 33290);
  EXPECT_EQ(linea["testo"], "Castoria_Belvento");
  EXPECT_EQ(linea["role"], "header value");
  EXPECT_EQ(d["rows"][86]["testo"], "46183");
  EXPECT_EQ(d["rows"][1]["role"], "station");
  EXPECT_EQ(d["rows"][1]["testo"], "FONTEBRUNA");
  EXPECT_EQ(d["rows"][81]["role"], "kilometric reference");
  EXPECT_EQ(d["rows"][81]["valore_b"], 87850);
}

// The records of a JSON dump, one a line. A plan of 99 001 points is read
// record by record: parsed whole it becomes a tree of half a million nodes,
// the slowest thing in the suite under Wine's heap.
std::vector<std::string_view> record_json(std::string_view documento) {
  // Keeps each line that opens with four spaces and a brace, the indentation of a record in the
  // points array, and drops its trailing comma so each record parses alone. The views point into
  // documento, which must outlive them.
  std::vector<std::string_view> record;
  for (std::size_t inizio = 0; inizio < documento.size();) {
    std::size_t fine = documento.find('\n', inizio);
    if (fine == std::string_view::npos) fine = documento.size();
    std::string_view riga = documento.substr(inizio, fine - inizio);
    // rfind at 0 is a prefix test. A match is never empty, so back() always has a character.
    if (riga.rfind("    {", 0) == 0) {
      if (riga.back() == ',') riga.remove_suffix(1);
      record.push_back(riga);
    }
    // After the last line, fine is the size, so inizio passes it and the loop ends.
    inizio = fine + 1;
  }
  return record;
}

TEST_F(ScaricoIncorporato, TrackPlanAsJsonAndCsv) {
  const std::string documento =
      scarica("Castoria_Belvento_linea.dat", *tracciato_, formato_scarico::json);
  // Anchored at 0: the dump must open with the file, the kind and the points array, in that order
  // and layout.
  EXPECT_EQ(documento.rfind("{\n  \"file\": \"Castoria_Belvento_linea.dat\",\n"
                            "  \"kind\": \"track plan\",\n  \"points\": [\n",
                            0),
            0u);
  const std::vector<std::string_view> punti = record_json(documento);
  // Metres 0 to 99000, one record each.
  ASSERT_EQ(punti.size(), 99001u);
  auto punto = [&](std::size_t m) { return nlohmann::json::parse(punti[m]); };
  EXPECT_EQ(punto(1)["y"], 1);
  EXPECT_EQ(punto(1)["y_tag"], "int16");
  EXPECT_EQ(punto(551)["x_tag"], "double");
  EXPECT_DOUBLE_EQ(punto(551)["x"].get<double>(), -0.001);
  EXPECT_TRUE(punto(99000)["x"].is_null());
  EXPECT_EQ(punto(99000)["x_tag"], "empty");
  EXPECT_EQ(punto(99000)["metre"], 99000);

  const std::string csv = scarica("Castoria_Belvento_linea.dat", *tracciato_, formato_scarico::csv);
  // Three nested finds stop at the third newline, so the header and the records of metres 0 and 1
  // are compared whole.
  EXPECT_EQ(csv.substr(0, csv.find('\n', csv.find('\n', csv.find('\n') + 1) + 1) + 1),
            "metre,x_tag,x,y_tag,y\n0,int16,0,int16,0\n1,int16,0,int16,1\n");
  // An empty value leaves its CSV field blank.
  EXPECT_NE(csv.find("\n99000,empty,,empty,\n"), std::string::npos);
}

TEST_F(ScaricoIncorporato, CsvHasAHeaderAndOneRecordPerLine) {
  const std::string celle = scarica("x_1.dat", *celle_, formato_scarico::csv);
  EXPECT_EQ(celle.substr(0, celle.find('\n')),
            "index,metre,tipo_cella,type_name,valore1,valore2,valore3,valore4,tempo_segnale,"
            "preavviso,tipo_montagna,velocita_limite,pendenza,aderenza");
  EXPECT_NE(celle.find("\n1,50,0,vuota,5121,2366,0,0,0,0,0,16,100,100\n"), std::string::npos);
  // The header plus one line per cell, each ending in a newline.
  EXPECT_EQ(std::count(celle.begin(), celle.end(), '\n'), 1982);

  const std::string voci = scarica("x_1.sim", *voci_, formato_scarico::csv);
  // Row 0's empty text shows as a blank field between zeros.
  EXPECT_NE(voci.find("\n0,unused,0,0,0,0,0,,0,0,0,0,0,0,0,0,0,0\n"), std::string::npos);
  EXPECT_NE(voci.find("\n85,header value,0,0,4000,1,0,Castoria_Belvento,610,"), std::string::npos);
}

TEST(Scarico, TextsShownAsUtf8AndQuotedInCsv) {
  scenario s = piccolo();
  s.voci[80] = voce{};
  s.voci[80].testo = "Citt\xe0, \"nuova\"";
  const std::string csv = scarica("x_1.sim", codifica_voci(s), formato_scarico::csv);
  // The stored byte 0xE0 comes out as C3 A0, the UTF-8 of U+00E0. The field holds a comma and
  // quotes, so it is quoted and each inner quote doubled.
  EXPECT_NE(csv.find("\n80,sign text,0,0,0,0,0,\"Citt\xc3\xa0, \"\"nuova\"\"\",0,"),
            std::string::npos)
      << csv;
  const auto d = nlohmann::json::parse(scarica("x_1.sim", codifica_voci(s), formato_scarico::json));
  // Parsed back from JSON, the text is the same UTF-8, with no doubling.
  EXPECT_EQ(d["rows"][80]["testo"], "Citt\xc3\xa0, \"nuova\"");
}

// A text of a data file reaches the terminal as text: its control
// characters are escaped in CSV, and in JSON as escapes that parse back to
// the same text; so are those of a file name, U+0080 to U+009F included.
TEST(Scarico, ControlCharactersNeverReachTheTerminal) {
  scenario s = piccolo();
  s.voci[80] = voce{};
  // ESC ] 0; ... BEL is the terminal sequence that sets a window title. A backslash and DEL
  // follow.
  s.voci[80].testo =
      "A\x1b]0;T\x07"
      "B\\C\x7f";
#ifdef _WIN32
  // A file name passes through the code page there: an escape byte stands
  // for the control characters it may hold.
  const std::string nome =
      "x\x1b"
      "2J_1.sim";
#else
  // C2 9B is the UTF-8 of U+009B, inside the U+0080 to U+009F range.
  const std::string nome =
      "x\xc2\x9b"
      "2J_1.sim";
#endif
  const std::string csv = scarica(nome, codifica_voci(s), formato_scarico::csv);
  // CSV writes each control as \xNN and doubles a real backslash, so the two cannot be confused.
  EXPECT_NE(csv.find(",A\\x1b]0;T\\x07B\\\\C\\x7f,"), std::string::npos) << csv;
  const std::string json = scarica(nome, codifica_voci(s), formato_scarico::json);
  for (const std::string& testo : {csv, json}) {
    // Checked byte by byte on both outputs. The + prints a failing byte as a number.
    for (unsigned char c : testo) EXPECT_FALSE((c < 0x20 && c != '\n') || c == 0x7f) << +c;
    EXPECT_EQ(testo.find("\xc2\x9b"), std::string::npos);
  }
  // The JSON escapes must parse back to the original bytes, and the file name likewise.
  const auto d = nlohmann::json::parse(json);
  EXPECT_EQ(d["rows"][80]["testo"],
            "A\x1b]0;T\x07"
            "B\\C\x7f");
  EXPECT_EQ(d["file"], nome);
}

}  // namespace
}  // namespace compattatore
