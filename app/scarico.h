#pragma once
// The authoring tool's `dump`: a data file decoded into named fields, as JSON
// (one document) or CSV (a header row, then one record per line). The whole
// text is built before anything is shown, so a file that does not decode
// prints nothing but its refusal.

#include <string>
#include <string_view>

#include "compact/file_dati_scenario.h"

namespace compattatore {

enum class formato_scarico { json, csv };

// The decoded text of a data file named nome_file (its kind is told by the
// name) holding byte. Throws errore_decodifica (compact/decodifica.h) when
// the bytes do not follow the layout or the name is no data file's.
std::string scarica(std::string_view nome_file, std::string_view byte, formato_scarico formato);
// The same for a file whose kind is known already.
std::string scarica(const descrizione_file_dati& file, std::string_view nome_file,
                    std::string_view byte, formato_scarico formato);

}  // namespace compattatore
