/*
 * Builds the list printed when `explain` is given no word: the row kinds of the line script and
 * then of the train script, the sections of each, the statuses and the slips, each under its own
 * heading. Every block is gathered as keyword and text pairs and handed to `righe`. `righe` pads
 * that block's keywords to one width and cuts each line to `larghezza_riga`. The blocks are joined
 * in a fixed order, with a blank line between them.
 */
#include "app/servizi/elenco_spiegazioni.h"

#include <algorithm>
#include <string_view>

#include "app/servizi/riga_tagliata.h"
#include "reader/lingua.h"
#include "reader/sviste.h"
#include "store/stato.h"

namespace compattatore {
namespace {

// The first sentence of a description, which tells what the rest details.
std::string_view prima_frase(std::string_view testo) {
  // Cuts after the first full stop that a space follows, keeping the stop: "Marks a curve. Column
  // 2 is..." gives "Marks a curve.". A text with no such pair, including one whose only stop ends
  // it, comes back whole.
  const std::size_t fine = testo.find(". ");
  return fine == std::string_view::npos ? testo : testo.substr(0, fine + 1);
}

struct voce_elenco {
  std::string parola, testo;
};

std::string righe(const std::string& titolo, const std::vector<voce_elenco>& voci) {
  std::size_t larghezza = 0;
  // The width is that of the longest keyword of this block only, in bytes: with "curva" and
  // "stazione" it is 8, and "curva" gets three spaces of padding.
  for (const voce_elenco& v : voci) larghezza = std::max(larghezza, v.parola.size());
  std::string r = titolo + ":\n";
  for (const voce_elenco& v : voci)
    r += riga_tagliata("  " + a_larghezza(v.parola, larghezza) + "  " + v.testo, larghezza_riga) +
         "\n";
  return r;
}

std::string tipi_di(const lingua_copione& l) {
  std::vector<voce_elenco> voci;
  for (const tipo_riga& t : l.tipi)
    voci.push_back(
        {t.parola, std::string(t.nome) + ": " + std::string(prima_frase(t.descrizione))});
  return righe(std::string("Row kinds of the ") + l.nome + " (" + l.file + ")", voci);
}

std::string sezioni_di(const lingua_copione& l) {
  std::vector<voce_elenco> voci;
  for (const sezione& s : l.sezioni)
    voci.push_back({s.intestazione, std::string(prima_frase(s.descrizione))});
  return righe(std::string("Sections of the ") + l.nome, voci);
}

std::string stati() {
  std::vector<voce_elenco> voci;
  for (int codice : codici_stato())
    voci.push_back({std::to_string(codice), significato_stato(codice)});
  return righe("Statuses", voci);
}

// Each slip with the severity it is told with.
std::string sviste_per_gravita() {
  std::vector<voce_elenco> voci;
  for (const descrizione_svista& d : sviste()) voci.push_back({nome_gravita(d.grado), d.frase});
  return righe("Slips, each with its severity", voci);
}

}  // namespace

std::string elenco_spiegabile() {
  // This array fixes the order of the page: the line script's blocks always come before the train
  // script's, first for row kinds and then for sections.
  const lingua_copione* const lingue[] = {&lingua_linea(), &lingua_treno()};
  std::string testo;
  for (const lingua_copione* l : lingue) testo += tipi_di(*l) + "\n";
  for (const lingua_copione* l : lingue) testo += sezioni_di(*l) + "\n";
  return testo + stati() + "\n" + sviste_per_gravita() +
         "\n'explain WORD' tells a row kind, a section or a status whole; another word is looked "
         "up in "
         "their descriptions.\n";
}

}  // namespace compattatore
