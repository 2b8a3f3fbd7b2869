#include "compact/decodifica.h"

#include <cstdint>
#include <limits>

#include "compact/file_dati.h"
#include "store/codifica_le.h"

namespace compattatore {
namespace {

// A cursor over the file's bytes; every read checks that its bytes are there
// and names the field it was reading when they are not.
class lettore_byte {
 public:
  explicit lettore_byte(std::string_view byte) : byte_(byte) {}

  std::size_t posizione() const { return at_; }
  bool finito() const { return at_ == byte_.size(); }
  std::size_t rimasti() const { return byte_.size() - at_; }

  std::uint8_t u8(const std::string& campo) {
    return static_cast<std::uint8_t>(prendi(1, campo)[0]);
  }
  std::uint16_t u16(const std::string& campo) { return prendi_u16(prendi(2, campo).data()); }
  std::int16_t i16(const std::string& campo) { return static_cast<std::int16_t>(u16(campo)); }
  std::int32_t i32(const std::string& campo) {
    return static_cast<std::int32_t>(prendi_u32(prendi(4, campo).data()));
  }
  double doppio(const std::string& campo) { return prendi_doppio(prendi(8, campo).data()); }
  std::string testo(std::size_t n, const std::string& campo) {
    return std::string(prendi(n, campo));
  }

 private:
  std::string_view prendi(std::size_t n, const std::string& campo) {
    if (rimasti() < n)
      throw errore_decodifica(at_, std::to_string(n) + " byte" + (n == 1 ? "" : "s") + " of " +
                                       campo + ", found " + std::to_string(rimasti()));
    std::string_view b = byte_.substr(at_, n);
    at_ += n;
    return b;
  }

  std::string_view byte_;
  std::size_t at_ = 0;
};

constexpr std::uint16_t codice_tipo(tipo_valore t) {
  return static_cast<std::uint16_t>(t);
}

bool tipo_noto(std::uint8_t codice) {
  return !nome_tipo_cella(codice).empty();
}

// One element of the track plan at the cursor: its type code, compared
// whole (tipo_valore is held in a byte, and a code narrowed to it first
// would take 258 for 2), then its value.
valore_profilo leggi_elemento(lettore_byte& l, std::size_t indice) {
  const std::size_t inizio = l.posizione();
  const std::string n = "element " + std::to_string(indice);
  const std::uint16_t tipo = l.u16("the type code of " + n);
  if (tipo == codice_tipo(tipo_valore::intero16))
    return {tipo_valore::intero16, static_cast<double>(l.i16("the 16-bit value of " + n))};
  if (tipo == codice_tipo(tipo_valore::doppio))
    return {tipo_valore::doppio, l.doppio("the double value of " + n)};
  if (tipo != codice_tipo(tipo_valore::vuoto))
    throw errore_decodifica(
        inizio, "a type code 0, 2 or 5, found " + std::to_string(tipo) + " (" + n + ")");
  return {};
}

// The metres of a track plan, every element checked.
std::size_t metri_tracciato(std::string_view byte) {
  lettore_byte l(byte);
  std::size_t elementi = 0;
  for (; !l.finito(); ++elementi) leggi_elemento(l, elementi);
  if (elementi == 0)
    throw errore_decodifica(0, "at least one metre of track plan, found an empty file");
  if (elementi % 2 != 0)
    throw errore_decodifica(
        byte.size(), "one more element: the y values must be as many as the x values, found " +
                         std::to_string(elementi) + " elements");
  if (elementi / 2 > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
    throw errore_decodifica(0, "fewer metres than a 32-bit count");
  return elementi / 2;
}

}  // namespace

errore_decodifica::errore_decodifica(std::size_t offset, const std::string& atteso)
    : std::runtime_error("at byte " + std::to_string(offset) + ": expected " + atteso),
      offset_(offset),
      atteso_(atteso) {}

std::string_view nome_tipo_cella(std::uint8_t codice) {
  switch (static_cast<tipo_oggetto>(codice)) {
    case tipo_oggetto::vuota:
      return "vuota";
    case tipo_oggetto::segnale:
      return "segnale";
    case tipo_oggetto::fine_rallentamento:
      return "fine_rallentamento";
    case tipo_oggetto::inizio_rallentamento:
      return "inizio_rallentamento";
    case tipo_oggetto::avviso_rallentamento:
      return "avviso_rallentamento";
    case tipo_oggetto::preavviso_rallentamento:
      return "preavviso_rallentamento";
    case tipo_oggetto::indicatore_velocita:
      return "indicatore_velocita";
    case tipo_oggetto::fermata:
      return "fermata";
    case tipo_oggetto::segno_montagna:
      return "segno_montagna";
    case tipo_oggetto::abbattimento:
      return "abbattimento";
    case tipo_oggetto::abbattimento_senza_valore:
      return "abbattimento_senza_valore";
    case tipo_oggetto::cartello:
      return "cartello";
  }
  return {};
}

std::vector<cella> decodifica_percorso(std::string_view byte) {
  if (byte.empty())
    throw errore_decodifica(0, "at least one 15-byte route cell, found an empty file");
  if (byte.size() % byte_cella != 0)
    throw errore_decodifica(
        byte.size() - byte.size() % byte_cella,
        "a whole 15-byte route cell, found " + std::to_string(byte.size() % byte_cella) + " bytes");
  std::vector<cella> celle;
  celle.reserve(byte.size() / byte_cella);
  lettore_byte l(byte);
  while (!l.finito()) {
    const std::string n = "cell " + std::to_string(celle.size());
    const std::size_t inizio = l.posizione();
    cella c;
    const std::uint8_t tipo = l.u8("tipo_cella of " + n);
    if (!tipo_noto(tipo))
      throw errore_decodifica(inizio, "a cell type code 0 to 6 or 10 to 14 for " + n + ", found " +
                                          std::to_string(tipo));
    c.tipo_cella = static_cast<tipo_oggetto>(tipo);
    c.valore1 = l.i16("valore1 of " + n);
    c.valore2 = l.i16("valore2 of " + n);
    c.valore3 = l.i16("valore3 of " + n);
    c.valore4 = l.i16("valore4 of " + n);
    c.tempo_segnale = l.u8("tempo_segnale of " + n);
    c.preavviso = l.u8("preavviso of " + n);
    c.tipo_montagna = l.u8("tipo_montagna of " + n);
    c.velocita_limite = l.u8("velocita_limite of " + n);
    c.pendenza = l.u8("pendenza of " + n);
    c.aderenza = l.u8("aderenza of " + n);
    celle.push_back(c);
  }
  return celle;
}

std::array<voce, numero_voci> decodifica_voci(std::string_view byte) {
  std::array<voce, numero_voci> voci{};
  lettore_byte l(byte);
  for (int r = 0; r < numero_voci; ++r) {
    const std::string n = "item row " + std::to_string(r);
    voce& v = voci[static_cast<std::size_t>(r)];
    v.categoria = l.u8("categoria of " + n);
    v.valore_a = l.i32("valore_a of " + n);
    v.valore_b = l.i32("valore_b of " + n);
    v.valore_c = l.i32("valore_c of " + n);
    v.opzione = l.u8("opzione of " + n);
    const std::size_t at_lunghezza = l.posizione();
    const std::uint16_t lunghezza = l.u16("the text length of " + n);
    if (lunghezza > testo_massimo)
      throw errore_decodifica(at_lunghezza, "a text length of at most " +
                                                std::to_string(testo_massimo) + " for " + n +
                                                ", found " + std::to_string(lunghezza));
    // The text and the fixed fields after it must all be there: a length
    // running past the end is told at the length, where the fault lies.
    if (l.rimasti() < lunghezza + byte_voce_dopo_il_testo)
      throw errore_decodifica(
          at_lunghezza,
          "a text length for " + n + " that leaves its " + std::to_string(byte_voce_dopo_il_testo) +
              " closing bytes in the file: " + std::to_string(lunghezza) +
              " text bytes, but only " + std::to_string(l.rimasti()) + " bytes follow");
    v.testo = l.testo(lunghezza, "testo of " + n);
    v.intero1 = l.i16("intero1 of " + n);
    v.intero2 = l.i16("intero2 of " + n);
    v.intero3 = l.i16("intero3 of " + n);
    v.intero4 = l.i16("intero4 of " + n);
    v.intero5 = l.i16("intero5 of " + n);
    v.byte1 = l.u8("byte1 of " + n);
    v.byte2 = l.u8("byte2 of " + n);
    v.byte3 = l.u8("byte3 of " + n);
    v.byte4 = l.u8("byte4 of " + n);
    v.valore_d = l.i32("valore_d of " + n);
  }
  if (!l.finito())
    throw errore_decodifica(l.posizione(), "the end of the file after item row " +
                                               std::to_string(numero_voci - 1) + ", found " +
                                               std::to_string(l.rimasti()) + " more bytes");
  return voci;
}

void visita_tracciato(std::string_view byte, const metro_tracciato& metro) {
  const std::size_t metri = metri_tracciato(byte);
  // The x values fill the first half of the elements, the y values the
  // second: one cursor walks each half.
  lettore_byte x(byte), y(byte);
  for (std::size_t k = 0; k < metri; ++k) leggi_elemento(y, k);
  for (std::size_t m = 0; m < metri; ++m) {
    const valore_profilo vx = leggi_elemento(x, m);
    const valore_profilo vy = leggi_elemento(y, metri + m);
    metro(static_cast<std::int32_t>(m), vx, vy);
  }
}

profilo_tracciato decodifica_tracciato(std::string_view byte) {
  profilo_tracciato p;
  p.crea(static_cast<std::int32_t>(metri_tracciato(byte) - 1));
  visita_tracciato(byte, [&](std::int32_t m, const valore_profilo& x, const valore_profilo& y) {
    p.imposta(m, coordinata_x, x);
    p.imposta(m, coordinata_y, y);
  });
  return p;
}

}  // namespace compattatore
