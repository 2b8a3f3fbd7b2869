/*
 * Picks, among the candidates, the one with the fewest case-blind edits from a word, counting
 * edits with a single rolling row of the edit table.
 */
#include "reader/parola_vicina.h"

#include <algorithm>
#include <numeric>

namespace compattatore {
namespace {

char minuscola(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Edits (a letter added, dropped or changed) from a to b.
std::size_t distanza(std::string_view a, std::string_view b) {
  // riga[j] is the distance from the first i letters of a to the first j of b; diagonale holds the
  // previous row's riga[j - 1] before it is overwritten.
  std::vector<std::size_t> riga(b.size() + 1);
  std::iota(riga.begin(), riga.end(), std::size_t{0});
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonale = riga[0];
    riga[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t sopra = riga[j];
      const std::size_t cambio = diagonale + (minuscola(a[i - 1]) != minuscola(b[j - 1]));
      riga[j] = std::min({sopra + 1, riga[j - 1] + 1, cambio});
      diagonale = sopra;
    }
  }
  return riga[b.size()];
}

}  // namespace

std::optional<std::string> parola_vicina(std::string_view parola,
                                         const std::vector<std::string>& candidate) {
  if (parola.size() < 2) return std::nullopt;
  // Allowed edits: 2 letters give 0, so only a case-blind exact match counts; 3 or 4 letters give
  // 1; 5 or more give 2.
  const std::size_t ammesse =
      std::min<std::size_t>(parola.size() >= 5 ? 2 : 1, (parola.size() + 1) / 2 - 1);
  std::optional<std::string> migliore;
  std::size_t migliore_distanza = ammesse + 1;
  for (const std::string& c : candidate) {
    const std::size_t d = distanza(parola, c);
    // Strictly less, so among equally near candidates the first one listed wins.
    if (d < migliore_distanza) {
      migliore = c;
      migliore_distanza = d;
    }
  }
  return migliore;
}

}  // namespace compattatore
