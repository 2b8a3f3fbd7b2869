/*
 * Writes and reads the set journal as tab-separated lines between a fixed header line and a
 * closing line. testo_giornale turns each move into three bare file names. leggi_giornale turns
 * them back into paths in the given folder, and refuses the whole text on a wrong header, a wrong
 * field count, an unfit name, or a missing or misplaced closing line.
 */
#include "files/giornale_insieme.h"

#include <sstream>

#include "files/nomi_temporanei.h"

namespace compattatore {
namespace {

constexpr const char* intestazione = "compattatore set journal 1";
constexpr const char* chiusura = "end";

// A bare file name of the folder: no separator, no line break or tab that
// would break the journal's lines and fields.
bool nome_semplice(const std::string& nome) {
  return !nome.empty() && nome != "." && nome != ".." &&
         nome.find_first_of("/\\\t\r\n") == std::string::npos;
}

// Splits at every tab and keeps empty fields, so "a\t\t" gives "a", "", "". A line with no tab
// gives one field, which the three-field check then refuses.
std::vector<std::string> campi(const std::string& riga) {
  std::vector<std::string> parti(1);
  for (char c : riga) {
    if (c == '\t')
      parti.emplace_back();
    else
      parti.back() += c;
  }
  return parti;
}

}  // namespace

std::string testo_giornale(const std::vector<mossa>& mosse) {
  std::string testo = std::string(intestazione) + "\n";
  // Only file names are written, and the third field stays empty for a target that had no earlier
  // file.
  for (const mossa& m : mosse)
    testo += testo_nome(m.nuovo.filename()) + "\t" + testo_nome(m.file.filename()) + "\t" +
             (m.vecchio.empty() ? "" : testo_nome(m.vecchio.filename())) + "\n";
  return testo + chiusura + "\n";
}

std::optional<std::vector<mossa>> leggi_giornale(const std::string& testo,
                                                 const std::filesystem::path& cartella) {
  std::istringstream righe(testo);
  std::string riga;
  if (!std::getline(righe, riga) || riga != intestazione) return std::nullopt;
  std::vector<mossa> mosse;
  while (std::getline(righe, riga)) {
    // The closing line must end the text: any byte after its line end refuses the journal.
    if (riga == chiusura) return righe.peek() == EOF ? std::optional(mosse) : std::nullopt;
    const std::vector<std::string> parti = campi(riga);
    if (parti.size() != 3 || !nome_semplice(parti[0]) || !nome_semplice(parti[1]) ||
        (!parti[2].empty() && !nome_semplice(parti[2])))
      return std::nullopt;
    mosse.push_back(
        {cartella / nome_da_testo(parti[0]), cartella / nome_da_testo(parti[1]),
         parti[2].empty() ? std::filesystem::path() : cartella / nome_da_testo(parti[2])});
  }
  // Text that runs out before the closing line is a journal cut short.
  return std::nullopt;
}

}  // namespace compattatore
