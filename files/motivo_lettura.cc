// Why a file was not read, in words: apart from the reading itself, since
// whoever shows the reason (the editor's server in a browser too) needs no
// disk for it.

#include "files/lettura_limitata.h"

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

}  // namespace compattatore
