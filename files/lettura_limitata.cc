#include "files/lettura_limitata.h"

#include "files/file_sicuro.h"

namespace compattatore {

std::string motivo_lettura(const lettura_limitata& l) {
  switch (l.esito) {
    case come_letto::letto:
      return "";
    case come_letto::assente:
      return "there is no such file";
    case come_letto::cartella:
      return "it is a folder";
    case come_letto::non_regolare:
      return "it is not a regular file (a FIFO, a device or a socket)";
    case come_letto::troppo_grande:
      return "it is larger than the " + std::to_string(l.limite) + " bytes read";
    case come_letto::illeggibile:
      return "it cannot be opened (" + l.motivo_sistema + ")";
  }
  return "";
}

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
