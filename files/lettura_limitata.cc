/*
 * Turns leggi_limitato's outcome into a command's terms. An absent file is an empty optional, or
 * an errore_file when the file is required. Every other refusal throws with motivo_lettura's
 * words.
 */
#include "files/lettura_limitata.h"

#include "files/file_sicuro.h"

namespace compattatore {

std::optional<std::string> leggi_entro(const std::filesystem::path& file, std::size_t limite) {
  lettura_limitata l = leggi_limitato(file, limite);
  if (l.esito == come_letto::assente) return std::nullopt;
  if (!l.letto()) throw errore_file(file, "read", motivo_lettura(l));
  return std::move(l.contenuto);
}

std::string leggi_richiesto_entro(const std::filesystem::path& file, std::size_t limite) {
  std::optional<std::string> contenuto = leggi_entro(file, limite);
  if (!contenuto) throw errore_file(file, "read", "no such file");
  return std::move(*contenuto);
}

}  // namespace compattatore
