#pragma once
// What the data files hold that no script row gives back, by kind, so that a
// caller tells one from another by its code and never by its sentence.

#include <string>

namespace compattatore {

enum class tipo_mancanza {
  timbro,               // item rows 85 and 86 or route cell 1 do not carry the names' stamp
  dimensioni,           // track length, route cells and track-plan metres disagree
  tracciato,            // the track plan is no drawing of straights and curve classes
  progressive,          // no order of the kilometric reference rows gives rows 81 to 83
  ripetizione_segnali,  // a signal repetition no script row gives
  montagne,             // mountain types or markers no rows give
  cartelli,             // a sign naming another item row than the reader gives
  testi,                // a text with a comma, a line end or blanks at an end
  preavvisi,            // approach markers no order of stations and signals leaves
  rallentamenti,        // a slowdown without its warning cell
  abbattimenti,         // abatement points the completion does not give back
};

struct mancanza {
  tipo_mancanza tipo;
  std::string frase;  // one sentence for the author, after "not recovered: "
};

}  // namespace compattatore
