/*
 * Splits a text into words and matches an asked word against a written one by comparing the
 * lowercased forms that forme derives for each. A short asked form can also match as a prefix.
 */
#include "app/servizi/confronto_parole.h"

#include <algorithm>
#include <string>

namespace compattatore {
namespace {

// Every byte from 0x80 up counts as part of a word, so a multibyte UTF-8 letter is never split.
bool di_parola(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         static_cast<unsigned char>(c) >= 0x80;
}

// Used only after minuscole, so only lowercase letters need checking.
bool di_lettere(std::string_view p) {
  return std::all_of(p.begin(), p.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::string minuscole(std::string_view p) {
  std::string r(p);
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return r;
}

// The word in lower case, then the forms it may have without an ending of
// plural or inflection. A stem keeps 3 letters at least, so that "is" or
// "as" lose nothing.
std::vector<std::string> forme(std::string_view parola) {
  const std::string p = minuscole(parola);
  std::vector<std::string> r = {p};
  if (!di_lettere(p)) return r;
  struct desinenza {
    std::string_view fine, al_posto;
  };
  // Both "ed" and "ing" appear twice, with and without an "e", since either stem may be right.
  // "placed" gives "plac" and "place", and "times" gives "time" and "tim".
  constexpr desinenza desinenze[] = {{"s", ""},   {"es", ""},  {"ies", "y"}, {"ed", ""},
                                     {"ed", "e"}, {"ing", ""}, {"ing", "e"}};
  for (const desinenza& d : desinenze)
    if (p.size() >= d.fine.size() + 3 && p.ends_with(d.fine))
      r.push_back(p.substr(0, p.size() - d.fine.size()) + std::string(d.al_posto));
  return r;
}

}  // namespace

std::vector<parola_testo> parole_di(std::string_view testo) {
  std::vector<parola_testo> parole;
  for (std::size_t i = 0; i < testo.size();) {
    if (!di_parola(testo[i])) {
      ++i;
      continue;
    }
    std::size_t fine = i;
    while (fine < testo.size() && di_parola(testo[fine])) ++fine;
    // The word is a view into testo, so the text must outlive the result.
    parole.push_back({testo.substr(i, fine - i), i});
    i = fine;
  }
  return parole;
}

bool risponde(std::string_view chiesta, std::string_view scritta) {
  const std::vector<std::string> forme_chieste = forme(chiesta), forme_scritte = forme(scritta);
  const std::string scritta_minuscola = forme_scritte.front();
  for (const std::string& c : forme_chieste) {
    if (std::find(forme_scritte.begin(), forme_scritte.end(), c) != forme_scritte.end())
      return true;
    // The prefix test lets "stop" answer "stopping", whose forms "stopp" and "stoppe" hold no
    // "stop".
    if (c.size() >= 4 && di_lettere(c) && scritta_minuscola.starts_with(c)) return true;
  }
  return false;
}

}  // namespace compattatore
