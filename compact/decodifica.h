#pragma once
// Readers of the data files, the inverse of compact/file_dati.h: they
// take the bytes of a file and give back the store part it holds, or refuse
// the file with the byte offset where it stops matching its layout. Every
// field is read least significant byte first, whatever the machine's order.

#include <array>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "compact/file_dati_scenario.h"
#include "store/cella.h"
#include "store/profilo.h"
#include "store/voce.h"

namespace compattatore {

// A file that does not follow its layout: where it stops and what the layout
// expected there.
class errore_decodifica : public std::runtime_error {
 public:
  errore_decodifica(std::size_t offset, const std::string& atteso);
  std::size_t offset() const { return offset_; }
  const std::string& atteso() const { return atteso_; }
  // The file's name, once the reader of the file has given it.
  const std::string& file() const { return file_; }
  errore_decodifica nel_file(const std::string& file) const {
    errore_decodifica e = *this;
    e.file_ = file;
    return e;
  }

 private:
  std::size_t offset_;
  std::string atteso_;
  std::string file_;
};

// Each throws errore_decodifica for bytes that do not follow the layout.
// Route cells: a whole number of 15-byte records, at least one, each with a
// known cell type.
std::vector<cella> decodifica_percorso(std::string_view byte);
// Item table: exactly 87 rows and nothing after them.
std::array<voce, numero_voci> decodifica_voci(std::string_view byte);
// Track plan: tagged values of type 0, 2 or 5, as many y values as x values.
profilo_tracciato decodifica_tracciato(std::string_view byte);
// The track plan's metres one by one, checked as decodifica_tracciato
// checks them, without holding the plan: a dump of a plan of any size
// takes no more memory than its file.
using metro_tracciato =
    std::function<void(std::int32_t metro, const valore_profilo& x, const valore_profilo& y)>;
void visita_tracciato(std::string_view byte, const metro_tracciato& metro);

// The name of a cell type code ("segnale"), empty for a code never written.
std::string_view nome_tipo_cella(std::uint8_t codice);

}  // namespace compattatore
