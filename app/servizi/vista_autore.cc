#include "app/servizi/vista_autore.h"

#include <optional>

#include "files/testo_utf8.h"
#include "reader/righe_testo.h"

namespace compattatore {
namespace {

const std::string_view segno_ordine = "\xEF\xBB\xBF";

// Characters in the first `byte` bytes of a UTF-8 line: a byte outside any
// sequence counts as one, as an editor shows it; the byte-order mark that
// opens a script counts as none, since no editor shows it.
int caratteri(std::string_view riga, std::size_t byte, bool prima_riga) {
  std::size_t at = prima_riga && riga.starts_with(segno_ordine) ? segno_ordine.size() : 0;
  int contati = 0;
  while (at < byte) {
    const std::size_t n = at < riga.size() ? leggi_utf8(riga, at).lunghezza : 0;
    at += n == 0 ? 1 : n;
    ++contati;
  }
  return contati;
}

}  // namespace

void vista_autore::letto_in_utf8(const std::string& file, std::string testo) {
  in_utf8_[file] = std::move(testo);
}

codifica_testo vista_autore::codifica(const std::string& file) const {
  return in_utf8_.contains(file) ? codifica_testo::utf8 : codifica_testo::windows1252;
}

std::string vista_autore::riga(const std::string& file, std::string_view testo) const {
  return testo_mostrabile(testo, codifica(file));
}

std::string vista_autore::messaggio(const std::string& file, std::string_view testo) const {
  return testo_mostrabile(testo, codifica(file), std::string_view::npos);
}

int vista_autore::colonna(const std::string& file, int riga, int colonna) const {
  const auto letto = in_utf8_.find(file);
  // One byte a character: the reader's column is the author's.
  if (letto == in_utf8_.end() || colonna < 1) return colonna;
  const std::optional<riga_testo> r = riga_numero(letto->second, riga);
  if (!r) return colonna;
  return caratteri(r->testo, static_cast<std::size_t>(colonna - 1), riga == 1) + 1;
}

}  // namespace compattatore
