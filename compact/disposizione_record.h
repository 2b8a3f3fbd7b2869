#pragma once
// The layout of every record of the data files, written once: each field's
// name, its width in the file, its signedness and the store member it comes
// from. The encoders, the decoders, `dump` and the round trip's byte offsets
// all walk these tables, so a field moved or widened here moves everywhere.
// Every number is least significant byte first.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>

#include "store/cella.h"
#include "store/profilo.h"
#include "store/voce.h"

namespace compattatore {

// How the bytes of a field are read.
enum class forma_campo : std::uint8_t {
  numero,    // a whole number of `byte` bytes
  testo,     // its length, `byte` bytes, then that many bytes of text
  elemento,  // a type code of `byte` bytes, then the value that code calls for
};

// A field as the file holds it, whatever record it belongs to: all that a
// reader of the bytes alone needs.
struct campo_file {
  const char* nome;
  std::size_t byte;
  bool con_segno;
  forma_campo forma;
};

// A field of a store record: where it lies in the file and which member it
// carries. A number travels as a 64-bit value, wide enough for each width.
template <typename Record>
struct campo_record {
  campo_file file;
  std::int64_t (*leggi)(const Record&) = nullptr;
  void (*scrivi)(Record&, std::int64_t) = nullptr;
  std::string Record::*testo = nullptr;  // a text's member
  // What the reader names the text's length when it is wrong.
  const char* nome_lunghezza = nullptr;
  // A value the simulator takes; nothing when every value is.
  bool (*ammesso)(std::int64_t) = nullptr;
  const char* atteso = nullptr;  // what the reader expected, for a refusal
};

template <typename Record, auto membro>
constexpr campo_record<Record> campo_numero(const char* nome) {
  using tipo = std::remove_cvref_t<decltype(std::declval<Record&>().*membro)>;
  using intero = typename std::conditional_t<std::is_enum_v<tipo>, std::underlying_type<tipo>,
                                             std::type_identity<tipo>>::type;
  return {{nome, sizeof(tipo), std::is_signed_v<intero>, forma_campo::numero},
          [](const Record& r) { return static_cast<std::int64_t>(r.*membro); },
          [](Record& r, std::int64_t v) { r.*membro = static_cast<tipo>(v); }};
}

// Whether the simulator knows a cell type code (compact/decodifica.h names them).
bool tipo_cella_noto(std::int64_t codice);

// Route cell, 15 bytes.
inline constexpr std::array<campo_record<cella>, 11> disposizione_cella = [] {
  std::array<campo_record<cella>, 11> d = {
      campo_numero<cella, &cella::tipo_cella>("tipo_cella"),
      campo_numero<cella, &cella::valore1>("valore1"),
      campo_numero<cella, &cella::valore2>("valore2"),
      campo_numero<cella, &cella::valore3>("valore3"),
      campo_numero<cella, &cella::valore4>("valore4"),
      campo_numero<cella, &cella::tempo_segnale>("tempo_segnale"),
      campo_numero<cella, &cella::preavviso>("preavviso"),
      campo_numero<cella, &cella::tipo_montagna>("tipo_montagna"),
      campo_numero<cella, &cella::velocita_limite>("velocita_limite"),
      campo_numero<cella, &cella::pendenza>("pendenza"),
      campo_numero<cella, &cella::aderenza>("aderenza")};
  // A type code the simulator does not know would make it misread the cell.
  d[0].ammesso = tipo_cella_noto;
  d[0].atteso = "a cell type code 0 to 6 or 10 to 14";
  return d;
}();

// Item row: 34 bytes and its text, whose place holds its u16 length and the
// text itself (Windows-1252 bytes, as the simulator reads them).
inline constexpr std::array<campo_record<voce>, 16> disposizione_voce = [] {
  campo_record<voce> testo{{"testo", 2, false, forma_campo::testo}};
  testo.testo = &voce::testo;
  testo.nome_lunghezza = "the text length";
  return std::array<campo_record<voce>, 16>{campo_numero<voce, &voce::categoria>("categoria"),
                                            campo_numero<voce, &voce::valore_a>("valore_a"),
                                            campo_numero<voce, &voce::valore_b>("valore_b"),
                                            campo_numero<voce, &voce::valore_c>("valore_c"),
                                            campo_numero<voce, &voce::opzione>("opzione"),
                                            testo,
                                            campo_numero<voce, &voce::intero1>("intero1"),
                                            campo_numero<voce, &voce::intero2>("intero2"),
                                            campo_numero<voce, &voce::intero3>("intero3"),
                                            campo_numero<voce, &voce::intero4>("intero4"),
                                            campo_numero<voce, &voce::intero5>("intero5"),
                                            campo_numero<voce, &voce::byte1>("byte1"),
                                            campo_numero<voce, &voce::byte2>("byte2"),
                                            campo_numero<voce, &voce::byte3>("byte3"),
                                            campo_numero<voce, &voce::byte4>("byte4"),
                                            campo_numero<voce, &voce::valore_d>("valore_d")};
}();

// A track-plan element: its u16 type code, then the value that code calls for.
struct valore_elemento {
  tipo_valore tipo;
  std::size_t byte;
  const char* nome;       // as the reader names the value: "the double value"
  const char* etichetta;  // as a dump and the round trip name its type: "double"
};
inline constexpr std::size_t byte_codice_elemento = 2;
inline constexpr std::array<valore_elemento, 3> valori_elemento = {{
    {tipo_valore::vuoto, 0, "", "empty"},
    {tipo_valore::intero16, 2, "the 16-bit value", "int16"},
    {tipo_valore::doppio, 8, "the double value", "double"},
}};

// The value of a type code; nothing for a code never written.
constexpr const valore_elemento* valore_di_codice(std::uint16_t codice) {
  for (const valore_elemento& v : valori_elemento)
    if (codice == static_cast<std::uint16_t>(v.tipo)) return &v;
  return nullptr;
}
constexpr const valore_elemento& valore_di(tipo_valore tipo) {
  return *valore_di_codice(static_cast<std::uint16_t>(tipo));
}

// The fields of a record as the file holds them, for the readers of bytes.
template <typename Record, std::size_t N>
constexpr std::array<campo_file, N> campi_file(const std::array<campo_record<Record>, N>& d) {
  std::array<campo_file, N> campi{};
  for (std::size_t k = 0; k < N; ++k) campi[k] = d[k].file;
  return campi;
}

// The bytes of fields [da, a) of a record, a text's length counted, its text not.
template <std::size_t N>
constexpr std::size_t byte_fissi(const std::array<campo_file, N>& campi, std::size_t da = 0,
                                 std::size_t a = N) {
  std::size_t n = 0;
  for (std::size_t k = da; k < a; ++k) n += campi[k].byte;
  return n;
}

// The index of a record's one text field, or N when it has none.
template <std::size_t N>
constexpr std::size_t indice_testo(const std::array<campo_file, N>& campi) {
  for (std::size_t k = 0; k < N; ++k)
    if (campi[k].forma == forma_campo::testo) return k;
  return N;
}

inline constexpr std::array<campo_file, 11> campi_cella = campi_file(disposizione_cella);
inline constexpr std::array<campo_file, 16> campi_voce = campi_file(disposizione_voce);
// Track plan: a metre is its x and its y element, and the file holds every
// metre's x before the first y.
inline constexpr std::array<campo_file, 2> campi_metro = {{
    {"x", byte_codice_elemento, false, forma_campo::elemento},
    {"y", byte_codice_elemento, false, forma_campo::elemento},
}};

// A file's records as a reader of the bytes walks them.
struct disposizione_file {
  const char* record;  // "cell": the records are "cell 0", "cell 1", ...
  std::span<const campo_file> campi;
  // Every record's first field, then every record's second, and so on,
  // rather than one record after the other.
  bool per_colonne;
  const char* conteggio;  // "number of cells"
};

inline constexpr disposizione_file disposizione_percorso = {"cell", campi_cella, false,
                                                            "number of cells"};
inline constexpr disposizione_file disposizione_voci = {"item row", campi_voce, false,
                                                        "number of item rows"};
inline constexpr disposizione_file disposizione_tracciato = {"metre", campi_metro, true,
                                                             "number of metres"};

}  // namespace compattatore
