#include "reader/testo_mostrabile.h"

namespace compattatore {

std::string testo_mostrabile(std::string_view testo, std::size_t massimo) {
  static constexpr char cifre[] = "0123456789abcdef";
  const bool tagliato = testo.size() > massimo;
  if (tagliato) testo = testo.substr(0, massimo);
  std::string mostrato;
  mostrato.reserve(testo.size() + 3);
  for (char c : testo) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == 0) {
      mostrato += "\\0";
    } else if (byte == '\t') {
      mostrato += "\\t";
    } else if (byte < 0x20 || byte == 0x7f) {
      mostrato += "\\x";
      mostrato += cifre[byte >> 4];
      mostrato += cifre[byte & 0xf];
    } else {
      mostrato += c;
    }
  }
  if (tagliato) mostrato += "...";
  return mostrato;
}

}  // namespace compattatore
