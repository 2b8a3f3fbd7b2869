// The byte layouts of the three data files and how they reach the folder.

#include "compact/file_dati.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>

#include "app/servizi/compattazione.h"
#include "files/file_sicuro.h"
#include "store/codifica_le.h"
#include "store/guasto_programma.h"
#include "tests/byte_attesi.h"
#include "tests/cartella_temporanea.h"
#include "tests/celle.h"

namespace compattatore {
namespace {

// Readers written out byte by byte, independent of the encoders under test.
std::uint8_t u8(const std::string& b, std::size_t o) {
  // `at` throws std::out_of_range on an offset past the end, so a short buffer fails the test
  // instead of being read beyond.
  return static_cast<std::uint8_t>(b.at(o));
}
std::int16_t i16(const std::string& b, std::size_t o) {
  // Low byte first: bytes 0xFE 0xFF give 0xFFFE, which the cast turns into -2.
  return static_cast<std::int16_t>(u8(b, o) | (u8(b, o + 1) << 8));
}
std::uint16_t u16(const std::string& b, std::size_t o) {
  return static_cast<std::uint16_t>(u8(b, o) | (u8(b, o + 1) << 8));
}
std::int32_t i32(const std::string& b, std::size_t o) {
  // Two 16-bit halves, the lower one first: bytes 04 03 02 01 give 0x01020304.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(u16(b, o)) |
                                   (static_cast<std::uint32_t>(u16(b, o + 2)) << 16));
}
double doppio(const std::string& b, std::size_t o) {
  std::uint64_t bits = 0;
  // Walking k from 7 down shifts the last byte in first so it ends highest; bit_cast then
  // reinterprets the 64 bits as a double.
  for (int k = 7; k >= 0; --k) bits = (bits << 8) | u8(b, o + static_cast<std::size_t>(k));
  return std::bit_cast<double>(bits);
}

// Builds a byte string from small ints, each kept as its low byte.
std::string byte(std::initializer_list<int> valori) {
  std::string s;
  for (int v : valori) s.push_back(static_cast<char>(v));
  return s;
}

// Decodes one item row at offset o, moving o past it.
voce leggi_voce(const std::string& b, std::size_t& o) {
  // An item row is 34 fixed bytes around a text of length n: category at 0, three 32-bit values at
  // 1, 5 and 9, option at 13, length at 14, text at 16, then five 16-bit integers, four bytes and
  // a 32-bit value at 30+n; a 10-byte text makes the row 44 bytes.
  voce v;
  v.categoria = u8(b, o + 0);
  v.valore_a = i32(b, o + 1);
  v.valore_b = i32(b, o + 5);
  v.valore_c = i32(b, o + 9);
  v.opzione = u8(b, o + 13);
  const std::size_t n = u16(b, o + 14);
  v.testo = b.substr(o + 16, n);
  v.intero1 = i16(b, o + 16 + n);
  v.intero2 = i16(b, o + 18 + n);
  v.intero3 = i16(b, o + 20 + n);
  v.intero4 = i16(b, o + 22 + n);
  v.intero5 = i16(b, o + 24 + n);
  v.byte1 = u8(b, o + 26 + n);
  v.byte2 = u8(b, o + 27 + n);
  v.byte3 = u8(b, o + 28 + n);
  v.byte4 = u8(b, o + 29 + n);
  v.valore_d = i32(b, o + 30 + n);
  o += 34 + n;
  return v;
}

// Flattens every field into one line so two rows compare as strings and a mismatch prints
// readably.
std::string descrivi(const voce& v) {
  return std::to_string(v.categoria) + " " + std::to_string(v.valore_a) + " " +
         std::to_string(v.valore_b) + " " + std::to_string(v.valore_c) + " " +
         std::to_string(v.opzione) + " [" + v.testo + "] " + std::to_string(v.intero1) + " " +
         std::to_string(v.intero2) + " " + std::to_string(v.intero3) + " " +
         std::to_string(v.intero4) + " " + std::to_string(v.intero5) + " " +
         std::to_string(v.byte1) + " " + std::to_string(v.byte2) + " " + std::to_string(v.byte3) +
         " " + std::to_string(v.byte4) + " " + std::to_string(v.valore_d);
}

// Cell `indice` starts at 15 × indice: a type byte, four 16-bit values at 1, 3, 5 and 7, then six
// single bytes at 9 to 14.
cella leggi_cella(const std::string& b, std::size_t indice) {
  const std::size_t o = 15 * indice;
  cella c;
  c.tipo_cella = static_cast<tipo_oggetto>(u8(b, o + 0));
  c.valore1 = i16(b, o + 1);
  c.valore2 = i16(b, o + 3);
  c.valore3 = i16(b, o + 5);
  c.valore4 = i16(b, o + 7);
  c.tempo_segnale = u8(b, o + 9);
  c.preavviso = u8(b, o + 10);
  c.tipo_montagna = u8(b, o + 11);
  c.velocita_limite = u8(b, o + 12);
  c.pendenza = u8(b, o + 13);
  c.aderenza = u8(b, o + 14);
  return c;
}

// Line "A", train "1", four route cells and a few filled rows, with values
// whose bytes differ so a field at a wrong offset shows.
scenario piccolo_scenario() {
  scenario s;
  s.nome_linea = "A";
  s.numero_treno = "1";
  s.fine_percorso = 3;
  s.percorso.assign(4, cella{});
  // Cell 1 mixes a positive value, negatives down to -32768 and distinct bytes, so swapped or
  // shifted fields cannot read back equal.
  s.percorso[1] = {tipo_oggetto::segnale, 0x1234, -2, 300, -32768, 200, 61, 2, 24, 105, 7};
  s.percorso[3] = {tipo_oggetto::abbattimento, 180, 0, 0, 0, 0, 0, 0, 255, 0, 0};

  voce& stazione = s.voci[1];
  // The text is 10 bytes and ends in a byte above 127, which must be written unchanged.
  stazione = {3, -1, 92000, 0x01020304, 9, "Stazione \xC8", -5, 2, 3, 4, 5, 250, 6, 7, 8, 45296};
  // Rows 80, 85 and 86 get short texts; with row 1 these are the only texts, 10 + 2 + 1 + 1 bytes
  // in all.
  s.voci[80].testo = "km";
  s.voci[85].testo = "A";
  s.voci[85].intero1 = 610;
  s.voci[85].valore_d = 33907;
  s.voci[86].testo = "1";
  return s;
}

// Each writer returns the pointer just past its bytes, so chaining them fills 1+2+2+4+4+8 = 21
// bytes exactly.
TEST(FileDati, LittleEndianWritersPutTheLowByteFirst) {
  std::string b(21, '\0');
  char* p = b.data();
  p = metti_u8(p, 0xAB);
  p = metti_i16(p, -2);
  p = metti_u16(p, 0x1234);
  p = metti_i32(p, 0x01020304);
  p = metti_i32(p, -1);
  p = metti_doppio(p, 1.0);
  EXPECT_EQ(p, b.data() + b.size());
  // -2 comes out FE FF, -1 as four FF bytes, and 1.0 as six zero bytes then F0 3F.
  EXPECT_EQ(b, byte({0xAB, 0xFE, 0xFF, 0x34, 0x12, 0x04, 0x03, 0x02, 0x01, 0xFF, 0xFF,
                     0xFF, 0xFF, 0,    0,    0,    0,    0,    0,    0xF0, 0x3F}));
}

TEST(FileDati, ItemTableRowsDecodeFieldByField) {
  const scenario s = piccolo_scenario();
  const std::string b = codifica_voci(s);

  EXPECT_EQ(b.substr(0, 34), std::string(34, '\0')) << "row 0 is 34 zero bytes";
  // Row 1 starts right after row 0; its text length sits at 14 and the
  // fields after the text move with it.
  EXPECT_EQ(u8(b, 34 + 0), 3);
  EXPECT_EQ(i32(b, 34 + 1), -1);
  EXPECT_EQ(i32(b, 34 + 5), 92000);
  EXPECT_EQ(i32(b, 34 + 9), 0x01020304);
  EXPECT_EQ(u8(b, 34 + 13), 9);
  EXPECT_EQ(u16(b, 34 + 14), 10);
  EXPECT_EQ(b.substr(34 + 16, 10), "Stazione \xC8") << "Windows-1252 bytes go out unchanged";
  EXPECT_EQ(i16(b, 34 + 26), -5);
  // With a 10-byte text intero1 sits at 16+10 = 26, so intero5 is at 34, byte1 at 36, byte4 at 39
  // and valore_d at 40.
  EXPECT_EQ(i16(b, 34 + 34), 5);
  EXPECT_EQ(u8(b, 34 + 36), 250);
  EXPECT_EQ(u8(b, 34 + 39), 8);
  EXPECT_EQ(i32(b, 34 + 40), 45296);

  std::size_t o = 0;
  // Decoding every row in turn checks all fields, and that each row's length follows from its own
  // text length.
  for (int r = 0; r < numero_voci; ++r)
    EXPECT_EQ(descrivi(leggi_voce(b, o)), descrivi(s.voci[r])) << "row " << r;
  EXPECT_EQ(o, b.size()) << "nothing follows row 86";
  // 87 rows of 34 bytes plus the texts of rows 1, 80, 85 and 86.
  EXPECT_EQ(b.size(), 87u * 34 + 10 + 2 + 1 + 1);
}

TEST(FileDati, RouteCellsAreFifteenBytesEach) {
  const scenario s = piccolo_scenario();
  const std::string b = codifica_percorso(s);
  ASSERT_EQ(b.size(), 15u * 4);
  // Cell 0 was left default, so it encodes as 15 zero bytes.
  EXPECT_EQ(b.substr(0, 15), std::string(15, '\0'));
  EXPECT_EQ(u8(b, 15 + 1), 0x34) << "valore1 follows tipo_cella with no gap, low byte first";
  EXPECT_EQ(u8(b, 15 + 2), 0x12);
  for (std::size_t i = 0; i < s.percorso.size(); ++i)
    EXPECT_EQ(leggi_cella(b, i), s.percorso[i]) << "cell " << i;
}

// Each metre of each coordinate is a 16-bit type tag followed by 2 bytes for tag 2, 8 for tag 5
// and nothing for tag 0; all x values come first, then all y values.
TEST(FileDati, TrackPlanWritesXRunThenYRunAsTaggedValues) {
  scenario s;
  // crea(3) gives metres 0 to 3, so metre 3 stays empty in both coordinates.
  s.profilo.crea(3);
  s.profilo.imposta_intero(0, coordinata_x, 0);
  s.profilo.imposta_intero(0, coordinata_y, 0);
  s.profilo.imposta_intero(1, coordinata_x, 0);
  s.profilo.imposta_intero(1, coordinata_y, 1);
  s.profilo.imposta_doppio(2, coordinata_x, 0.25);
  s.profilo.imposta_doppio(2, coordinata_y, -1500.0);
  const std::string atteso =
      byte({2, 0, 0, 0, 2, 0, 0, 0,                         // x of metres 0 and 1
            5, 0, 0, 0, 0, 0, 0, 0,    0xD0, 0x3F, 0, 0,    // x of metre 2, metre 3 empty
            2, 0, 0, 0, 2, 0, 1, 0,                         // y of metres 0 and 1
            5, 0, 0, 0, 0, 0, 0, 0x70, 0x97, 0xC0, 0, 0});  // y of metre 2, metre 3 empty
  EXPECT_EQ(codifica_tracciato(s), atteso);
}

// Runs of doubles go out straight from the plan's memory and the rest is
// encoded element by element; whatever the mix, the file is every element in
// turn, encoded as it reads back.
TEST(FileDati, TrackPlanFileIsEveryElementInTurn) {
  // A fixed seed makes every try build the same plan on each run.
  std::mt19937 caso(11);
  for (int prova = 0; prova < 100; ++prova) {
    scenario s;
    const auto ultimo = static_cast<std::int32_t>(caso() % 30);
    s.profilo.crea(ultimo);
    for (int passo = 0; passo < 20; ++passo) {
      const auto m = static_cast<std::int32_t>(caso() % (ultimo + 1));
      const auto c = static_cast<int>(caso() % 2);
      // Cases 0 and 1 set one element to an integer or to an empty value; the other two draw a run
      // of doubles from m to at most m+7, clipped to the last metre.
      switch (caso() % 4) {
        case 0:
          s.profilo.imposta_intero(m, c, static_cast<std::int16_t>(caso()));
          break;
        case 1:
          s.profilo.imposta(m, c, {});
          break;
        default: {
          const auto a = std::min<std::int32_t>(ultimo, m + static_cast<std::int32_t>(caso() % 8));
          s.profilo.disegna(m, a, [&] { return std::pair{caso() * 0.001, -1.0 * caso()}; });
        }
      }
    }
    std::string atteso;
    // The expected file is built from `at`, one element at a time, x run first; a tag other than
    // intero16 or doppio adds only its 2 tag bytes.
    for (int c : {coordinata_x, coordinata_y}) {
      for (std::int32_t m = 0; m <= ultimo; ++m) {
        const valore_profilo v = s.profilo.at(m, c);
        aggiungi_u16(atteso, static_cast<std::uint16_t>(v.tipo));
        if (v.tipo == tipo_valore::intero16)
          aggiungi_i16(atteso, static_cast<std::int16_t>(v.valore));
        if (v.tipo == tipo_valore::doppio) aggiungi_doppio(atteso, v.valore);
      }
    }
    EXPECT_EQ(codifica_tracciato(s), atteso) << "try " << prova;
  }
}

// With l = 40, each coordinate has metres 0 and 1 as integers (4 bytes each), 7037 doubles for
// metres 2 to l+6998 (10 bytes each) and two empty metres (2 bytes each): 8 + 70370 + 4 = 70382 =
// 10 × (l + 7000) − 18, twice over.
TEST(FileDati, StraightTrackPlanHasTheExpectedSize) {
  constexpr std::int32_t l = 40;
  scenario s;
  s.profilo.crea(l + coda_percorso);
  for (int c : {coordinata_x, coordinata_y}) {
    s.profilo.imposta_intero(0, c, 0);
    s.profilo.imposta_intero(1, c, c == coordinata_y ? 1 : 0);
    for (std::int32_t m = 2; m <= l + 6998; ++m)
      s.profilo.imposta_doppio(m, c, c == coordinata_y ? m : 0.0);
  }
  const std::string b = codifica_tracciato(s);
  EXPECT_EQ(b.size(), 2u * (10 * (l + 7000) - 18));

  // Walk the elements: only types 0, 2 and 5, and x and y runs alike.
  std::size_t o = 0;
  std::size_t meta = 0;
  double ultimo_y = 0;
  // Each coordinate has l+7001 elements; element l+7001 is the first y value, where `meta` records
  // the offset.
  for (std::int32_t k = 0; k < 2 * (l + 7001); ++k) {
    if (k == l + 7001) meta = o;
    const std::uint16_t tipo = u16(b, o);
    ASSERT_TRUE(tipo == 0 || tipo == 2 || tipo == 5) << "element " << k;
    // Keeps the last double of the y run, which must be metre l+6998's value.
    if (tipo == 5 && k > l + 7001) ultimo_y = doppio(b, o + 2);
    // Element size follows its tag: 2 bytes for tag 0, 4 for tag 2, 10 for tag 5.
    o += tipo == 0 ? 2 : tipo == 2 ? 4 : 10;
  }
  EXPECT_EQ(o, b.size());
  // The x half and the y half are the same size.
  EXPECT_EQ(meta * 2, b.size());
  EXPECT_EQ(ultimo_y, l + 6998.0);
}

TEST(FileDati, RefusesWhatTheFilesCannotHold) {
  scenario testo_lungo = piccolo_scenario();
  // A text of 32767 bytes is accepted and one of 32768 is refused with guasto_programma.
  testo_lungo.voci[80].testo = std::string(32767, 'x');
  EXPECT_NO_THROW(codifica_voci(testo_lungo));
  testo_lungo.voci[80].testo += 'x';
  EXPECT_THROW(codifica_voci(testo_lungo), guasto_programma);

  // A tag-2 value must be a whole number within the signed 16-bit range; 32768, -32769 and 0.5
  // each throw.
  for (double fuori : {32768.0, -32769.0, 0.5}) {
    scenario s;
    s.profilo.crea(1);
    s.profilo.imposta(1, coordinata_y, {tipo_valore::intero16, fuori});
    EXPECT_THROW(codifica_tracciato(s), guasto_programma) << fuori;
  }
}

TEST(FileDati, WritesTheThreeFilesUnderTheirNames) {
  cartella_temporanea cartella;
  scenario s = piccolo_scenario();
  // con_profilo = 1 makes the track plan file part of the write; each file must equal its
  // encoder's output.
  s.con_profilo = 1;
  s.profilo.crea(2);
  s.profilo.imposta_intero(1, coordinata_y, 1);
  scrivi_file_dati(s, cartella.percorso());
  EXPECT_EQ(cartella.elenco(), "A_1.dat A_1.sim A_linea.dat");
  EXPECT_EQ(leggi_file(cartella.percorso() / "A_linea.dat"), codifica_tracciato(s));
  EXPECT_EQ(leggi_file(cartella.percorso() / "A_1.sim"), codifica_voci(s));
  EXPECT_EQ(leggi_file(cartella.percorso() / "A_1.dat"), codifica_percorso(s));
}

TEST(FileDati, WithoutTrackPlanTheEarlierPlanIsLeftAlone) {
  cartella_temporanea cartella;
  sostituisci_file(cartella.percorso() / "A_linea.dat", "earlier plan");
  sostituisci_file(cartella.percorso() / "A_1.dat", std::string(1000, 'z'));
  scenario s = piccolo_scenario();
  // With con_profilo = 0 the track plan file keeps its earlier text, while the longer earlier
  // route file is replaced exactly.
  s.con_profilo = 0;
  scrivi_file_dati(s, cartella.percorso());
  EXPECT_EQ(cartella.elenco(), "A_1.dat A_1.sim A_linea.dat");
  EXPECT_EQ(leggi_file(cartella.percorso() / "A_linea.dat"), "earlier plan");
  EXPECT_EQ(leggi_file(cartella.percorso() / "A_1.dat"), codifica_percorso(s))
      << "a longer earlier file leaves no trailing bytes";
}

TEST(FileDati, AStoreThatCannotBeEncodedTouchesNoFile) {
  cartella_temporanea cartella;
  scenario s = piccolo_scenario();
  s.con_profilo = 1;
  s.profilo.crea(2);
  // 40000 bytes is past the 32767 the item file accepts, so encoding throws.
  s.voci[80].testo = std::string(40000, 'x');
  // The reader never stores such a text; a store that holds one is a fault
  // of the program, which must not reach the disk.
  EXPECT_THROW(scrivi_file_dati(s, cartella.percorso()), guasto_programma);
  EXPECT_EQ(cartella.elenco(), "") << "not even the track plan, encoded first, is written";
}

}  // namespace
}  // namespace compattatore
