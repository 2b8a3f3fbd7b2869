// Texts of the item table as text fields of a script row.

#include "decompile/lavoro.h"

namespace compattatore {

std::string testo_copione(lavoro_decompilazione& l, const std::string& testo,
                          const std::string& di_chi) {
  std::string scritto;
  for (char c : testo)
    if (c != ',' && c != '\r' && c != '\n') scritto += c;
  auto spazio = [](char c) { return c == ' ' || c == '\t'; };
  while (!scritto.empty() && spazio(scritto.front())) scritto.erase(scritto.begin());
  while (!scritto.empty() && spazio(scritto.back())) scritto.pop_back();
  // A field ends at a comma or a line end, and the reader drops the blanks
  // around it: such a text cannot come back whole.
  if (scritto != testo)
    l.manca(tipo_mancanza::testi,
            "the text of " + di_chi + " holds a comma, a line end or blanks at an end");
  return scritto;
}

}  // namespace compattatore
