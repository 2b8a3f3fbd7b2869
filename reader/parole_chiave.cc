/*
 * Substring tests on a keyword field; the case-blind test folds ASCII capitals to lower case on
 * both sides as it compares.
 */
#include "reader/parole_chiave.h"

#include <algorithm>

namespace compattatore {
namespace {

char minuscola(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool contiene(std::string_view campo, std::string_view parola) {
  return campo.find(parola) != std::string_view::npos;
}

bool contiene_senza_caso(std::string_view campo, std::string_view parola) {
  auto trovato = std::search(campo.begin(), campo.end(), parola.begin(), parola.end(),
                             [](char a, char b) { return minuscola(a) == minuscola(b); });
  // An empty keyword matches any field, including an empty field, where std::search returns the
  // end.
  return trovato != campo.end() || parola.empty();
}

bool campo_disattivato(std::string_view campo) {
  return contiene(campo, "-");
}

bool chiude_sezione(std::string_view campo) {
  return !campo.starts_with('-') && contiene(campo, "[") && contiene(campo, "]");
}

}  // namespace compattatore
