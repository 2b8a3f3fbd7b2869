/*
 * Answers `explain WORD` from the description of both script languages. spiega tries the word as a
 * status number, then as a section header, then as a keyword equal to a row kind's in lower case,
 * then as any keyword field the reader matches to row kinds, and returns the first that fits.
 * Every lookup walks the lingue table, line language before train language.
 */
#include "app/servizi/spiegazione.h"

#include <charconv>
#include <cstdint>

#include "reader/parola_vicina.h"
#include "reader/parole_chiave.h"
#include "store/scenario.h"
#include "store/stato.h"

namespace compattatore {
namespace {

// This order decides which language answers first in spiega and the order of the keywords under
// "Raised by".
const lingua_copione* const lingue[] = {&lingua_linea(), &lingua_treno()};

std::string virgolette(const std::string& t) {
  return "\"" + t + "\"";
}

// Only ASCII A to Z are lowered; any other byte, each byte of a UTF-8 letter included, is kept.
std::string minuscole(std::string t) {
  for (char& c : t)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return t;
}

// Reads chiavi.front(), so a row kind needs at least one key. A case-free "curva" followed by a
// case-bound "s4" gives: "curva" and "s4" (in lower case), in any case.
std::string regola_chiavi(const tipo_riga& t) {
  std::string r = "the keyword field must contain ";
  for (std::size_t k = 0; k < t.chiavi.size(); ++k)
    r += (k == 0 ? "" : " and ") + virgolette(t.chiavi[k].testo) +
         (t.chiavi[k].senza_caso ? "" : " (in lower case)");
  if (t.chiavi.front().senza_caso) r += ", in any case";
  return r;
}

const char* sezione_lettura(const tipo_riga& t) {
  switch (t.fase) {
    case fase_lettura::generale:
      return "the general section, before the first section header";
    case fase_lettura::elementi:
      return "the feature rows, after the first section header";
    case fase_lettura::treno:
      return "any section after \"[generale]\"";
  }
  return "";
}

// An empty text, as for libero, makes spiega_tipo leave the order line out.
std::string ordine(const tipo_riga& t) {
  switch (t.ordine) {
    case ordine_righe::libero:
      return "";
    case ordine_righe::posizioni_crescenti:
      return "Rows of this kind must come in increasing position.";
    case ordine_righe::dietro_il_disegno:
      return "Rows of this kind must come in increasing position: the track plan only grows, "
             "so a curve behind its end is cut or draws nothing.";
  }
  return "";
}

std::string stati_di(const tipo_riga& t) {
  std::string s;
  for (int codice : t.stati) s += (s.empty() ? "" : ", ") + std::to_string(codice);
  return s;
}

// The first section listing the keyword wins; with none, nullptr makes spiega_tipo drop the ",
// section" part.
const sezione* sezione_del_tipo(const lingua_copione& l, const tipo_riga& t) {
  for (const sezione& s : l.sezioni)
    for (const char* nome : s.tipi)
      if (std::string_view(nome) == t.parola) return &s;
  return nullptr;
}

// Lists every row kind of both languages whose statuses include the code, in table order,
// comma-separated.
std::string spiega_stato(int codice) {
  std::string testo = "status " + std::to_string(codice) + ": " + significato_stato(codice) +
                      "\n  Cause: " + causa_stato(codice) + ".\n  Fix: " + rimedio_stato(codice) +
                      ".\n  Raised by:";
  bool trovato = false;
  for (const lingua_copione* l : lingue)
    for (const tipo_riga& t : l->tipi)
      for (int s : t.stati)
        if (s == codice) {
          testo += std::string(trovato ? "," : "") + " " + t.parola;
          trovato = true;
        }
  // With no row kind raising it, codes from 101 up are laid to the whole line script and lower
  // ones to the compaction: 120, listed by no row kind, gives "Raised by: the line script as a
  // whole".
  if (!trovato) testo += codice >= 101 ? " the line script as a whole" : " the compaction";
  return testo + "\n";
}

std::optional<int> numero_stato(const std::string& parola) {
  int codice = 0;
  const auto [fine, errore] = std::from_chars(parola.data(), parola.data() + parola.size(), codice);
  // The whole word must parse as a number: "22x" stops at the x and fails, so spiega goes on to
  // try it as a section or keyword.
  if (errore != std::errc() || fine != parola.data() + parola.size()) return std::nullopt;
  for (int c : codici_stato())
    if (c == codice) return codice;
  return std::nullopt;
}

}  // namespace

std::string spiega_tipo(const lingua_copione& l, const tipo_riga& t) {
  const sezione* s = sezione_del_tipo(l, t);
  std::string testo = std::string(t.parola) + ": " + t.nome + " (" + l.nome +
                      (s ? std::string(", section ") + s->intestazione : "") + ")\n  " +
                      t.descrizione + "\n  Read in " + sezione_lettura(t) + "; " +
                      regola_chiavi(t) + ".\n";
  if (!ordine(t).empty()) testo += "  " + ordine(t) + "\n";
  testo += "  Columns after the keyword:\n";
  for (std::size_t k = 0; k < t.colonne.size(); ++k) {
    const colonna& c = t.colonne[k];
    testo += "  " + std::to_string(k + 1) + ". " + c.titolo() + ", " + intervallo_colonna(c) +
             ": " + c.significato + "\n";
  }
  testo += "  Example: " + std::string(t.esempio) + "\n";
  testo += "  Statuses: " + stati_di(t) + " (explain N tells each)\n";
  return testo;
}

std::string spiega_sezione(const lingua_copione& l, const sezione& s) {
  std::string testo =
      std::string(s.intestazione) + ": a section of the " + l.nome + "\n  " + s.descrizione + "\n";
  if (!s.tipi.empty()) {
    testo += "  Row kinds:";
    for (const char* t : s.tipi) testo += std::string(" ") + t;
    testo += "\n";
  }
  return testo;
}

std::string intervallo_colonna(const colonna& c) {
  if (c.tipo == tipo_colonna::testo)
    return "text up to " + std::to_string(c.massimo) + " bytes, without a comma";
  std::string r;
  // A metre column whose maximum lies 6000 to 7000 past lunghezza_massima is told relative to the
  // track length: minimum 0 and maximum lunghezza_massima + 6500 read "0 to the track length +
  // 6500".
  if (c.massimo >= lunghezza_massima + 6000 && c.massimo <= lunghezza_massima + 7000 &&
      std::string_view(c.unita) == "m")
    r = std::to_string(c.minimo) + " to the track length + " +
        std::to_string(c.massimo - lunghezza_massima);
  else if (c.minimo <= INT32_MIN && c.massimo >= INT32_MAX)
    r = "any 32-bit whole number";
  else
    r = std::to_string(c.minimo) + " to " + std::to_string(c.massimo);
  // A step of 0 or 1 adds nothing.
  if (c.passo > 1) r += ", a multiple of " + std::to_string(c.passo);
  const char* larghezza = c.tipo == tipo_colonna::intero8    ? " (read as 8 bits)"
                          : c.tipo == tipo_colonna::intero16 ? " (read as 16 bits)"
                                                             : "";
  return r + larghezza;
}

std::optional<std::string> spiega(const std::string& parola) {
  // Status numbers are tried first, so a word that is one is never looked up as a keyword.
  if (const std::optional<int> codice = numero_stato(parola)) return spiega_stato(*codice);
  // Brackets are added only when missing, so "stazioni" and "[stazioni]" find the same section;
  // the header is compared as typed, not lowered.
  const std::string intestazione = parola.starts_with('[') ? parola : "[" + parola + "]";
  for (const lingua_copione* l : lingue)
    if (const sezione* s = l->sezione_di(intestazione)) return spiega_sezione(*l, *s);
  for (const lingua_copione* l : lingue)
    for (const tipo_riga& t : l->tipi)
      if (minuscole(parola) == t.parola) return spiega_tipo(*l, t);
  std::string testo;
  // A keyword field such as "curvas4" may match several row kinds across both languages; each is
  // explained in turn, and no match at all gives nullopt.
  for (const lingua_copione* l : lingue)
    for (const tipo_riga* t : l->corrispondenti(parola)) testo += spiega_tipo(*l, *t);
  if (testo.empty()) return std::nullopt;
  return testo;
}

std::optional<std::string> parola_spiegabile_vicina(const std::string& parola) {
  std::vector<std::string> candidate;
  for (const lingua_copione* l : lingue) {
    for (const tipo_riga& t : l->tipi) candidate.push_back(t.parola);
    for (const sezione& s : l->sezioni) candidate.push_back(s.intestazione);
  }
  if (auto vicina = parola_vicina(parola, candidate)) return vicina;
  // The bracketed form lets a section name typed without brackets still be suggested.
  return parola_vicina("[" + parola + "]", candidate);
}

}  // namespace compattatore
