#pragma once
// The lines of a script as the reader counts them: CR LF, a lone LF and a
// lone CR each end a line. Every tool that names a line by its number counts
// with these, so that a diagnostic, an editor and the reader agree.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace compattatore {

struct riga_testo {
  std::string_view testo;  // without its line end
  std::size_t inizio;      // byte offset of its first byte in the script
};

// The bytes of the line end at `at`: 2 for CR LF, 1 for a lone CR or LF, 0
// where no line ends.
inline std::size_t byte_fine_riga(std::string_view testo, std::size_t at) {
  if (at >= testo.size()) return 0;
  if (testo[at] == '\n') return 1;
  if (testo[at] != '\r') return 0;
  return at + 1 < testo.size() && testo[at + 1] == '\n' ? 2 : 1;
}

// The line that starts at `inizio`, without its line end.
riga_testo riga_da(std::string_view testo, std::size_t inizio);

// Every line, the last one also when it has no line end; nothing for an
// empty script.
std::vector<riga_testo> dividi_righe(std::string_view testo);

// Line `numero`, counted from 1, when the script has it.
std::optional<riga_testo> riga_numero(std::string_view testo, int numero);

}  // namespace compattatore
