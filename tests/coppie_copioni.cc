/*
 * Builds the named pairs of line and train scripts that checks over many scenarios loop over.
 * corpus() reads them from the fuzz corpus's compile inputs on disk, while con_avvisi() writes
 * them inline, wrapping fragments with copione_linea and copione_treno.
 */
#include "tests/coppie_copioni.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/lettura_copioni.h"

namespace compattatore {

std::vector<coppia> corpus() {
  std::vector<coppia> coppie;
  const std::filesystem::path dove = std::filesystem::path(CARTELLA_FUZZ) / "corpus/compila";
  std::vector<std::filesystem::path> file;
  for (const auto& voce : std::filesystem::directory_iterator(dove)) file.push_back(voce.path());
  // Directory iteration order is unspecified, so sorting by path gives the same pairs in the same
  // order on every run, failures included.
  std::sort(file.begin(), file.end());
  for (const auto& f : file) {
    std::ifstream in(f, std::ios::binary);
    const std::string testo{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Only the first NUL splits: a file "A\0B\0C" gives line "A" and train "B\0C". A file with no
    // NUL is skipped without a word.
    const std::size_t nul = testo.find('\0');
    if (nul != std::string::npos)
      coppie.push_back({f.filename().string(), testo.substr(0, nul), testo.substr(nul + 1)});
  }
  return coppie;
}

std::vector<coppia> con_avvisi() {
  // One station row, reused after whatever slip each train script below holds.
  const std::string stazione = "stazione, 3000, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, 7,5,0, BORGO\r\n";
  return {
      {"misspelt keyword", copione_linea(), copione_treno("stazion, 3000, 12, 300\r\n" + stazione)},
      {"short row",
       copione_linea("indicatori_vmax, 500, 75, 80, 80, 0, , ,\r\n"
                     "indicatori_vmax, 900, 75, 80, 80, 0, , , , 0\r\n"),
       copione_treno(stazione)},
      {"wrapped values", copione_linea("pendenza, 1000, 1800\r\n"),
       copione_treno("aderenza, 0, -5\r\nvelocita, 0, 82\r\n" + stazione)},
      {"curve side", copione_linea("curvaa4, 550, 100\r\n"), copione_treno(stazione)},
      {"byte-order mark", "\xEF\xBB\xBF" + copione_linea(), copione_treno(stazione)},
      {"150 km",
       "[generale]\r\nlunghezza percorso, 150 km\r\n[curve]\r\npendenza, 0, 0\r\n"
       "pendenza, 5000, 2\r\n[fine]\r\n",
       copione_treno(stazione)},
  };
}

}  // namespace compattatore
