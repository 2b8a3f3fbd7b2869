#include "app/servizi/confronto_dati.h"

#include <cstring>
#include <functional>
#include <sstream>

#include "compact/file_dati.h"
#include "reader/testo_mostrabile.h"

namespace compattatore {
namespace {

// A field of a record: its name, its size in the file and its value as text.
template <typename Record>
struct campo {
  const char* nome;
  std::size_t byte;
  std::function<std::string(const Record&)> valore;
};

template <typename Record, typename Membro>
campo<Record> numero(const char* nome, Membro Record::*m) {
  return {nome, sizeof(Membro), [m](const Record& r) { return std::to_string(+(r.*m)); }};
}

const std::vector<campo<cella>>& campi_cella() {
  static const std::vector<campo<cella>> campi = {
      {"tipo_cella", 1,
       [](const cella& c) { return std::to_string(static_cast<int>(c.tipo_cella)); }},
      numero("valore1", &cella::valore1),
      numero("valore2", &cella::valore2),
      numero("valore3", &cella::valore3),
      numero("valore4", &cella::valore4),
      numero("tempo_segnale", &cella::tempo_segnale),
      numero("preavviso", &cella::preavviso),
      numero("tipo_montagna", &cella::tipo_montagna),
      numero("velocita_limite", &cella::velocita_limite),
      numero("pendenza", &cella::pendenza),
      numero("aderenza", &cella::aderenza)};
  return campi;
}

// A text of a data file, as a terminal may show it.
std::string tra_virgolette(const std::string& t) {
  return "\"" + testo_mostrabile(t) + "\"";
}

// The text's place holds its two length bytes and the text itself.
const std::vector<campo<voce>>& campi_voce() {
  static const std::vector<campo<voce>> campi = {
      numero("categoria", &voce::categoria),
      numero("valore_a", &voce::valore_a),
      numero("valore_b", &voce::valore_b),
      numero("valore_c", &voce::valore_c),
      numero("opzione", &voce::opzione),
      {"testo", 2, [](const voce& v) { return tra_virgolette(v.testo); }},
      numero("intero1", &voce::intero1),
      numero("intero2", &voce::intero2),
      numero("intero3", &voce::intero3),
      numero("intero4", &voce::intero4),
      numero("intero5", &voce::intero5),
      numero("byte1", &voce::byte1),
      numero("byte2", &voce::byte2),
      numero("byte3", &voce::byte3),
      numero("byte4", &voce::byte4),
      numero("valore_d", &voce::valore_d)};
  return campi;
}

// The fields of one record that differ; `byte` runs on over the record.
template <typename Record>
void confronta_record(const std::vector<campo<Record>>& campi, const Record& a, const Record& b,
                      const std::string& nome, std::size_t& byte, differenze_file& differenze) {
  for (const campo<Record>& c : campi) {
    const std::string va = c.valore(a), vb = c.valore(b);
    if (va != vb) differenze.aggiungi({byte, nome + ", " + c.nome, va, vb});
    byte += c.byte;
    if constexpr (std::is_same_v<Record, voce>)
      if (std::strcmp(c.nome, "testo") == 0) byte += a.testo.size();
  }
}

std::string elemento(const valore_profilo& v) {
  switch (v.tipo) {
    case tipo_valore::vuoto:
      return "empty";
    case tipo_valore::intero16:
      return "int16 " + std::to_string(static_cast<int>(v.valore));
    case tipo_valore::doppio: {
      std::ostringstream testo;
      testo.precision(17);
      testo << "double " << v.valore;
      return testo.str();
    }
  }
  return "";
}

bool stesso_elemento(const valore_profilo& a, const valore_profilo& b) {
  return a.tipo == b.tipo &&
         (a.tipo == tipo_valore::vuoto || std::memcmp(&a.valore, &b.valore, sizeof a.valore) == 0);
}

std::size_t byte_elemento(const valore_profilo& v) {
  return v.tipo == tipo_valore::vuoto      ? byte_elemento_vuoto
         : v.tipo == tipo_valore::intero16 ? byte_elemento_intero
                                           : byte_elemento_doppio;
}

}  // namespace

differenze_file confronta_percorso(const std::vector<cella>& file,
                                   const std::vector<cella>& altro) {
  differenze_file differenze;
  std::size_t byte = 0;
  for (std::size_t i = 0; i < file.size() && i < altro.size(); ++i)
    confronta_record(campi_cella(), file[i], altro[i], "cell " + std::to_string(i), byte,
                     differenze);
  if (file.size() != altro.size())
    differenze.aggiungi({std::min(file.size(), altro.size()) * byte_cella, "number of cells",
                         std::to_string(file.size()), std::to_string(altro.size())});
  return differenze;
}

differenze_file confronta_voci(const std::array<voce, numero_voci>& file,
                               const std::array<voce, numero_voci>& altro) {
  differenze_file differenze;
  std::size_t byte = 0;
  for (std::size_t r = 0; r < file.size(); ++r)
    confronta_record(campi_voce(), file[r], altro[r], "item row " + std::to_string(r), byte,
                     differenze);
  return differenze;
}

differenze_file confronta_tracciato(const profilo_tracciato& file, const profilo_tracciato& altro) {
  differenze_file differenze;
  std::size_t byte = 0;
  for (int c : {coordinata_x, coordinata_y}) {
    for (std::int32_t m = 0; m < file.metri(); ++m) {
      const valore_profilo a = file.at(m, c);
      const valore_profilo b =
          m < altro.metri() ? altro.at(m, c) : valore_profilo{tipo_valore::vuoto, 0.0};
      if (m >= altro.metri() || !stesso_elemento(a, b))
        differenze.aggiungi(
            {byte, std::string("metre ") + std::to_string(m) + (c == coordinata_x ? ", x" : ", y"),
             elemento(a), m < altro.metri() ? elemento(b) : "nothing"});
      byte += byte_elemento(a);
    }
  }
  if (file.metri() != altro.metri())
    differenze.aggiungi(
        {byte, "number of metres", std::to_string(file.metri()), std::to_string(altro.metri())});
  return differenze;
}

}  // namespace compattatore
