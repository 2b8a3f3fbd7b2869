#pragma once
// The legend under the scenario drawing: every kind of mark the drawing
// makes, drawn small as it is drawn there, with what it stands for. Each
// entry names in `data-mark` the classes of the drawing's marks it explains.

#include <string>

namespace compattatore {

std::string legenda_pagina();

}  // namespace compattatore
