#include "app/comandi/parole_spiegabili.h"

#include <algorithm>

#include "reader/lingua.h"
#include "store/stato.h"

namespace compattatore {
namespace {

void aggiungi(std::vector<std::string>& parole, const std::string& parola) {
  // The completion table separates its words with spaces and commas: a
  // keyword of several words ("lunghezza percorso") is typed, not offered.
  if (parola.find_first_of(" ,") != std::string::npos) return;
  // A keyword both scripts share is offered once.
  if (std::find(parole.begin(), parole.end(), parola) == parole.end()) parole.push_back(parola);
}

}  // namespace

std::vector<std::string> parole_spiegabili() {
  const lingua_copione* const lingue[] = {&lingua_linea(), &lingua_treno()};
  std::vector<std::string> parole;
  for (const lingua_copione* l : lingue)
    for (const tipo_riga& t : l->tipi) aggiungi(parole, t.parola);
  for (const lingua_copione* l : lingue)
    for (const sezione& s : l->sezioni) aggiungi(parole, s.intestazione);
  for (int codice : codici_stato()) aggiungi(parole, std::to_string(codice));
  return parole;
}

}  // namespace compattatore
