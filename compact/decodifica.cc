#include "compact/decodifica.h"

#include <cstdint>
#include <limits>
#include <utility>

#include "compact/disposizione_record.h"
#include "compact/file_dati.h"
#include "store/codifica_le.h"
#include "store/guasto_programma.h"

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

// A number of the layout's width at the cursor, as the store holds it.
std::int64_t leggi_numero(lettore_byte& l, const campo_file& c, const std::string& nome) {
  switch (c.byte) {
    case 1:
      return c.con_segno ? static_cast<std::int8_t>(l.u8(nome)) : l.u8(nome);
    case 2:
      return c.con_segno ? l.i16(nome) : l.u16(nome);
    case 4:
      return c.con_segno ? l.i32(nome) : static_cast<std::uint32_t>(l.i32(nome));
  }
  throw guasto_programma("a record field of no known width");
}

// The text of field k at the cursor: its length, checked before the text and
// the fixed fields after it are read, then the text itself.
template <std::size_t N>
std::string leggi_testo(lettore_byte& l, const std::array<campo_file, N>& campi, std::size_t k,
                        const char* nome_lunghezza, const std::string& n) {
  const std::size_t byte_dopo = byte_fissi(campi, k + 1);
  const std::size_t at_lunghezza = l.posizione();
  const auto lunghezza =
      static_cast<std::size_t>(leggi_numero(l, campi[k], std::string(nome_lunghezza) + " of " + n));
  if (lunghezza > testo_massimo)
    throw errore_decodifica(at_lunghezza, "a text length of at most " +
                                              std::to_string(testo_massimo) + " for " + n +
                                              ", found " + std::to_string(lunghezza));
  // The text and the fixed fields after it must all be there: a length
  // running past the end is told at the length, where the fault lies.
  if (l.rimasti() < lunghezza + byte_dopo)
    throw errore_decodifica(
        at_lunghezza, "a text length for " + n + " that leaves its " + std::to_string(byte_dopo) +
                          " closing bytes in the file: " + std::to_string(lunghezza) +
                          " text bytes, but only " + std::to_string(l.rimasti()) + " bytes follow");
  return l.testo(lunghezza, std::string(campi[k].nome) + " of " + n);
}

// Field K of a record at the cursor. The layout is a constant, so that a
// record with no text has no text to read in its code.
template <const auto& disposizione, std::size_t K, typename Record>
void leggi_campo(lettore_byte& l, Record& r, const std::string& n) {
  constexpr const auto& c = disposizione[K];
  if constexpr (c.file.forma == forma_campo::testo) {
    r.*c.testo = leggi_testo(l, campi_file(disposizione), K, c.nome_lunghezza, n);
  } else {
    const std::size_t inizio = l.posizione();
    const std::int64_t valore = leggi_numero(l, c.file, std::string(c.file.nome) + " of " + n);
    if constexpr (c.ammesso != nullptr)
      if (!c.ammesso(valore))
        throw errore_decodifica(
            inizio, std::string(c.atteso) + " for " + n + ", found " + std::to_string(valore));
    c.scrivi(r, valore);
  }
}

template <const auto& disposizione, typename Record, std::size_t... K>
void leggi_campi(lettore_byte& l, Record& r, const std::string& n, std::index_sequence<K...>) {
  (leggi_campo<disposizione, K>(l, r, n), ...);
}

// One record at the cursor, field by field as its layout lists them.
template <const auto& disposizione, typename Record>
Record leggi_record(lettore_byte& l, const std::string& n) {
  Record r{};
  leggi_campi<disposizione>(l, r, n, std::make_index_sequence<std::size(disposizione)>());
  return r;
}

// "0, 2 or 5": the type codes of the track plan's elements.
std::string codici_elemento() {
  std::string testo;
  for (std::size_t k = 0; k < valori_elemento.size(); ++k)
    testo += (k == 0                            ? ""
              : k + 1 == valori_elemento.size() ? " or "
                                                : ", ") +
             std::to_string(static_cast<int>(valori_elemento[k].tipo));
  return testo;
}

// One element of the track plan at the cursor: its type code, compared
// whole (tipo_valore is held in a byte, and a code narrowed to it first
// would take 258 for 2), then its value.
valore_profilo leggi_elemento(lettore_byte& l, std::size_t indice) {
  static_assert(byte_codice_elemento == 2);
  static_assert(valore_di(tipo_valore::intero16).byte == 2);
  static_assert(valore_di(tipo_valore::doppio).byte == 8);
  const std::size_t inizio = l.posizione();
  const std::string n = "element " + std::to_string(indice);
  const std::uint16_t tipo = l.u16("the type code of " + n);
  const valore_elemento* v = valore_di_codice(tipo);
  if (!v)
    throw errore_decodifica(inizio, "a type code " + codici_elemento() + ", found " +
                                        std::to_string(tipo) + " (" + n + ")");
  const std::string nome = std::string(v->nome) + " of " + n;
  switch (v->tipo) {
    case tipo_valore::intero16:
      return {v->tipo, static_cast<double>(l.i16(nome))};
    case tipo_valore::doppio:
      return {v->tipo, l.doppio(nome)};
    case tipo_valore::vuoto:
      break;
  }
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

bool tipo_cella_noto(std::int64_t codice) {
  return codice >= 0 && codice <= UINT8_MAX &&
         !nome_tipo_cella(static_cast<std::uint8_t>(codice)).empty();
}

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
  const std::string record = std::to_string(byte_cella) + "-byte route cell";
  if (byte.empty()) throw errore_decodifica(0, "at least one " + record + ", found an empty file");
  if (byte.size() % byte_cella != 0)
    throw errore_decodifica(
        byte.size() - byte.size() % byte_cella,
        "a whole " + record + ", found " + std::to_string(byte.size() % byte_cella) + " bytes");
  std::vector<cella> celle;
  celle.reserve(byte.size() / byte_cella);
  lettore_byte l(byte);
  while (!l.finito())
    celle.push_back(
        leggi_record<disposizione_cella, cella>(l, "cell " + std::to_string(celle.size())));
  return celle;
}

std::array<voce, numero_voci> decodifica_voci(std::string_view byte) {
  std::array<voce, numero_voci> voci{};
  lettore_byte l(byte);
  for (std::size_t r = 0; r < voci.size(); ++r)
    voci[r] = leggi_record<disposizione_voce, voce>(l, "item row " + std::to_string(r));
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
