#pragma once
// How a word an author asks `explain` for meets a word of the language's
// descriptions: whole words, without regard to case, and lightly past
// plurals and inflections, since an author asks in their own words ("times",
// "stops") and the descriptions say "time" and "stop".

#include <cstddef>
#include <string_view>
#include <vector>

namespace compattatore {

struct parola_testo {
  std::string_view parola;
  std::size_t inizio;  // its first byte in the text
};

// The words of a text: runs of letters, digits, '_' (a column such as "f_ta")
// and bytes beyond ASCII (an accented letter), in order.
std::vector<parola_testo> parole_di(std::string_view testo);

// Whether a word of a description answers a word asked for: the same word
// but for case, or for an ending of plural or inflection ("times" and
// "time", "placed" and "place"); and a word asked for of 4 letters or more,
// bare of such an ending, answers every word that starts with it ("curve"
// finds "curves", "time" finds "timed"). Numbers answer only themselves.
bool risponde(std::string_view chiesta, std::string_view scritta);

}  // namespace compattatore
