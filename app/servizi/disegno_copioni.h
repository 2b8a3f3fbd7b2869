#pragma once
// The drawing `report` makes of two scripts, for a page that shows it beside
// the scripts being edited: the part of the report's page between <body> and
// </body> (the style comes apart, report/pagina.h), each element drawn from a
// script row carrying that row (report/righe_disegno.h). The scripts are
// read as `report` reads them, named as their files are.

#include <string>

#include "reader/memorizza_dati.h"

namespace compattatore {

std::string disegno_copioni(const copione& linea, const copione& treno);

}  // namespace compattatore
