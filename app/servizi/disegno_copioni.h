#pragma once
// The drawing `report` makes of two scripts, for a page that shows it beside
// the scripts being edited: the part of the report's page between <body> and
// </body> (the style comes apart, report/pagina.h), each element drawn from a
// script row carrying that row (report/righe_disegno.h). The scripts are
// read as `report` reads them, named as their files are.

#include <string>

#include "app/servizi/lettura_ricordata.h"
#include "reader/memorizza_dati.h"
#include "report/curve_piano.h"

namespace compattatore {

std::string disegno_copioni(const copione& linea, const copione& treno);

// What one drawing leaves for the next: the line script's reading, its track
// plan and the plan's curves. A page redrawing at every keystroke in the
// train script then reads and measures again only what changed.
class memoria_disegno {
 public:
  memoria_disegno() : letture_(1, true) {}

 private:
  friend std::string disegno_copioni(const copione&, const copione&, memoria_disegno&);
  lettura_ricordata letture_;  // the line script shown, the one kept
  curve_ricordate curve_;
  std::size_t letture_curve_ = 0;  // line readings when the curves were measured
};

// The same drawing, with what `memoria` kept from the last.
std::string disegno_copioni(const copione& linea, const copione& treno,
                            memoria_disegno& memoria);

}  // namespace compattatore
