#pragma once
// Keyword tests on a row's keyword field: a keyword matches anywhere in the
// field, either exactly as written or whatever the case of its letters.

#include <string_view>

namespace compattatore {

bool contiene(std::string_view campo, std::string_view parola);
// Case folds plain ASCII letters only: every keyword is plain ASCII.
bool contiene_senza_caso(std::string_view campo, std::string_view parola);

// A keyword field that holds "-" anywhere is not a keyword: a one-field line
// so made is a comment, and a "-" before a row's keyword disables the row.
bool campo_disattivato(std::string_view campo);

// The field that ends a section: it holds "[" and "]" and does not begin
// with "-".
bool chiude_sezione(std::string_view campo);

}  // namespace compattatore
