#pragma once
// The authoring tool's `dump`: a data file decoded into named fields, as JSON
// (one document) or CSV (a header row, then one record per line), written
// out record by record as it is decoded. The whole file is checked before
// the first record goes out, so a file that does not decode prints nothing
// but its refusal. Texts come out with their control characters escaped.

#include <ostream>
#include <string>
#include <string_view>

#include "compact/file_dati_scenario.h"

namespace compattatore {

enum class formato_scarico { json, csv };

// The decoded text of a data file named nome_file (its kind is told by the
// name) holding byte, onto `uscita`. Throws errore_decodifica
// (compact/decodifica.h) when the bytes do not follow the layout or the
// name is no data file's.
void scarica(std::string_view nome_file, std::string_view byte, formato_scarico formato,
             std::ostream& uscita);
void scarica(const descrizione_file_dati& file, std::string_view nome_file, std::string_view byte,
             formato_scarico formato, std::ostream& uscita);
// The same as one text.
std::string scarica(std::string_view nome_file, std::string_view byte, formato_scarico formato);

}  // namespace compattatore
