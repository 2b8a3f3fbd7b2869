#include "app/servizi/riga_tagliata.h"

#include <algorithm>

namespace compattatore {
namespace {

constexpr std::string_view puntini = "...";
// How far a cut moves, at most, to fall between words rather than inside one.
constexpr std::size_t vicino_parola = 12;

// A cut falls before a byte that begins a character, so that a name in
// UTF-8 is never split in the middle of a letter.
std::size_t a_inizio_carattere(std::string_view testo, std::size_t posto) {
  while (posto > 0 && posto < testo.size() &&
         (static_cast<unsigned char>(testo[posto]) & 0xC0) == 0x80)
    --posto;
  return posto;
}

}  // namespace

std::string riga_tagliata(std::string_view testo, std::size_t larghezza, std::size_t attorno) {
  if (testo.size() <= larghezza) return std::string(testo);
  if (larghezza <= 2 * puntini.size())
    return std::string(testo.substr(0, a_inizio_carattere(testo, larghezza)));
  const std::size_t spazio = larghezza - 2 * puntini.size();
  const std::size_t vicino = std::min(vicino_parola, spazio / 4);
  // The window opens a little before the word sought, so that the words
  // leading to it are read too.
  std::size_t inizio = attorno > spazio / 4 ? attorno - spazio / 4 : 0;
  // Near the end, the window takes the end, cut at the front only.
  if (inizio + spazio > testo.size()) inizio = testo.size() - (larghezza - puntini.size());
  if (inizio > 0 && inizio <= puntini.size()) inizio = 0;
  inizio = a_inizio_carattere(testo, inizio);
  // A cut falls between words where one is near, before the word sought.
  if (const std::size_t vuoto = testo.find(' ', inizio);
      inizio > 0 && vuoto < attorno && vuoto - inizio <= vicino)
    inizio = vuoto + 1;
  const std::size_t resta = larghezza - (inizio > 0 ? puntini.size() : 0);
  if (testo.size() - inizio <= resta)
    return std::string(puntini) + std::string(testo.substr(inizio));
  std::size_t fine =
      a_inizio_carattere(testo, inizio + std::min(resta - puntini.size(), testo.size() - inizio));
  if (const std::size_t vuoto = testo.rfind(' ', fine); vuoto != std::string_view::npos &&
                                                        vuoto > attorno && vuoto > inizio &&
                                                        fine - vuoto <= vicino)
    fine = vuoto;
  return (inizio > 0 ? std::string(puntini) : std::string()) +
         std::string(testo.substr(inizio, fine - inizio)) + std::string(puntini);
}

std::string a_larghezza(std::string_view testo, std::size_t larghezza) {
  std::string r(testo);
  if (r.size() < larghezza) r.append(larghezza - r.size(), ' ');
  return r;
}

}  // namespace compattatore
