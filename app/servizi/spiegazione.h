#pragma once
// The language of the scripts told to an author: `explain WORD` in the
// terminal, and the reference docs/scripts.md, both read from the one
// description of the language.

#include <optional>
#include <string>

#include "reader/lingua.h"

namespace compattatore {

// A row keyword ("stazione", or any keyword field the reader takes for a
// row, such as "curvas4"), a section ("[stazioni]" or "stazioni") or a
// status number ("22"), explained; nothing for a word that is none of them.
std::optional<std::string> spiega(const std::string& parola);

// A row kind or a section of one script's language, explained.
std::string spiega_tipo(const lingua_copione& l, const tipo_riga& t);
std::string spiega_sezione(const lingua_copione& l, const sezione& s);

// The known word nearest to an unknown one, for a "did you mean".
std::optional<std::string> parola_spiegabile_vicina(const std::string& parola);

// The values a column takes, for an author: "0 to 255", "a multiple of 50".
std::string intervallo_colonna(const colonna& c);

// The whole reference, as Markdown.
std::string riferimento_copioni();

}  // namespace compattatore
