#include "decompile/righe_copione.h"

#include <algorithm>
#include <map>

namespace compattatore {

riga_copione riga_numeri(std::string parola, std::initializer_list<std::int64_t> numeri) {
  riga_copione r{std::move(parola), {}, false, ""};
  for (std::int64_t n : numeri) r.campi.push_back(std::to_string(n));
  return r;
}

std::string commento(const std::string& testo) {
  std::string sicuro = "- ";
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

std::size_t allineati(const riga_copione& r) {
  return r.campi.size() - (r.ultimo_testo ? 1 : 0);
}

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
      riga(scrivi_riga(r, l.at(allineati(r))));
    }
  }
  riga("[fine]");
  return testo;
}

}  // namespace compattatore
