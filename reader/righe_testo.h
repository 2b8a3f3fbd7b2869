#pragma once
// The lines of a script as the reader counts them: CR LF, a lone LF and a
// lone CR each end a line.

#include <cstddef>
#include <string_view>
#include <vector>

namespace compattatore {

struct riga_testo {
  std::string_view testo;  // without its line end
  std::size_t inizio;      // byte offset of its first byte in the script
};

// Every line, the last one also when it has no line end; nothing for an
// empty script.
std::vector<riga_testo> dividi_righe(std::string_view testo);

}  // namespace compattatore
