/*
 * Builds script rows from a kind's column table and a set of named values, and turns a whole
 * script into text. riga_di puts the values in the table's column order and checks that the names
 * match the columns exactly. impagina writes the preamble as comment rows, then for each section
 * its header, its note and its rows, each row after its own note. Within a section the fields are
 * padded to the widest field of rows that have as many aligned fields. Every note passes through
 * commento, and the text ends with a "[fine]" row.
 */
#include "decompile/righe_copione.h"

#include <algorithm>
#include <map>

#include "reader/lingua.h"
#include "store/guasto_programma.h"

namespace compattatore {

// Each number becomes its decimal text; con then lets text values be added by name.
valori_colonne::valori_colonne(std::initializer_list<std::pair<const char*, std::int64_t>> numeri) {
  for (const auto& [nome, valore] : numeri) con(nome, std::to_string(valore));
}

// A name given twice keeps only the last text.
valori_colonne& valori_colonne::con(const char* nome, std::string testo) {
  per_nome_[nome] = std::move(testo);
  return *this;
}

// The fields follow the table's column order, whatever order the values were given in.
riga_copione riga_di(const tipo_riga& tipo, const valori_colonne& valori, std::string parola) {
  riga_copione r{parola.empty() ? std::string(tipo.parola) : std::move(parola), {}, false, ""};
  for (const colonna& c : tipo.colonne) {
    const auto v = valori.per_nome().find(c.nome);
    if (v == valori.per_nome().end())
      throw guasto_programma(std::string("no value for column ") + c.nome + " of the " +
                             tipo.parola + " row");
    r.campi.push_back(v->second);
  }
  // Every column has already been found, so a larger map can only mean an extra name: 3 columns
  // and 4 values throws here.
  if (valori.per_nome().size() != tipo.colonne.size())
    throw guasto_programma(std::string("a value for a column the ") + tipo.parola +
                           " row does not have");
  // A text runs to the end of its line: it is written as it is, not aligned.
  r.ultimo_testo = !tipo.colonne.empty() && tipo.colonne.back().tipo == tipo_colonna::testo;
  return r;
}

std::string commento(const std::string& testo) {
  std::string sicuro = "- ";
  // Line breaks become blanks so that the comment stays on a single row.
  for (char c : testo) {
    if (c == ',')
      sicuro += ';';
    else if (c == '[')
      sicuro += '(';
    else if (c == ']')
      sicuro += ')';
    else if (c == '\r' || c == '\n')
      sicuro += ' ';
    else
      sicuro += c;
  }
  return sicuro;
}

namespace {

// Widths of the aligned columns, for each count of aligned fields.
using larghezze = std::map<std::size_t, std::vector<std::size_t>>;

// A trailing text field is not aligned, so it does not count.
std::size_t allineati(const riga_copione& r) {
  return r.campi.size() - (r.ultimo_testo ? 1 : 0);
}

// Widths are kept per count of aligned fields: rows with "5","120" and "40","7" give widths 2 and
// 3.
larghezze misura(const sezione_copione& s) {
  larghezze l;
  for (const riga_copione& r : s.righe) {
    std::vector<std::size_t>& colonne = l[allineati(r)];
    colonne.resize(allineati(r), 0);
    for (std::size_t i = 0; i < allineati(r); ++i)
      colonne[i] = std::max(colonne[i], r.campi[i].size());
  }
  return l;
}

std::string scrivi_riga(const riga_copione& r, const std::vector<std::size_t>& colonne) {
  std::string testo = r.parola + ",";
  for (std::size_t i = 0; i < r.campi.size(); ++i) {
    // The unaligned text field lies past the measured widths, so it gets width 0 and no padding;
    // std::min stops a longer field from underflowing.
    const std::size_t larghezza = i < colonne.size() ? colonne[i] : 0;
    testo +=
        "  " + std::string(larghezza - std::min(larghezza, r.campi[i].size()), ' ') + r.campi[i];
    if (i + 1 < r.campi.size()) testo += ",";
  }
  return testo;
}

}  // namespace

std::string impagina(const std::vector<std::string>& preambolo,
                     const std::vector<sezione_copione>& sezioni) {
  std::string testo;
  auto riga = [&](const std::string& t) { testo += t + "\r\n"; };
  for (const std::string& p : preambolo) riga(commento(p));
  for (const sezione_copione& s : sezioni) {
    riga(s.intestazione);
    if (!s.nota.empty()) riga(commento(s.nota));
    const larghezze l = misura(s);
    for (const riga_copione& r : s.righe) {
      if (!r.nota.empty()) riga(commento(r.nota));
      // at() always finds the widths, since misura measured every row of this section.
      riga(scrivi_riga(r, l.at(allineati(r))));
    }
  }
  riga("[fine]");
  return testo;
}

}  // namespace compattatore
