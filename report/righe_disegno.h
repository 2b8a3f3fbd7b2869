#pragma once
// The script row each drawn element of the page comes from, for a page
// that shows the scripts beside the drawing: a click on a station moves the
// editor to its row, and the row under the editor's cursor finds its mark.
// The store keeps no rows, so they are found again in the scripts as the
// reader walks them (reader/righe_lette.h), by the row's kind and the cell
// its position gives, by the rules the reader places them with
// (store/collocazione.h); a stretch row that does not come after the
// previous one of its kind begins in the cell after it, as the reader
// begins it. Where two rows give one cell, the first is taken for an object
// (the reader refuses a second object for a cell) and the later for a
// stretch or a mountain (its value is the one the store holds).

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace compattatore {

struct riga_di_copione {
  bool treno = false;  // in the train script, else in the line script
  int riga = 0;        // 0-based line of the script
};

class righe_disegno {
 public:
  // The two scripts as the reader takes them (Windows-1252 or UTF-8: only
  // the keyword fields and the numbers are looked at).
  righe_disegno(std::string_view linea, std::string_view treno);

  // The row of a kind (by its built-in keyword: "segnale", "pendenza") whose
  // position puts its object or the start of its stretch in `cella`.
  std::optional<riga_di_copione> in_cella(std::string_view parola, std::int64_t cella) const;
  // The station row at that position, as the store keeps it.
  std::optional<riga_di_copione> stazione(std::int64_t posizione) const;
  // The curve row that starts at that metre of the track plan.
  std::optional<riga_di_copione> curva(std::int64_t metro) const;

 private:
  struct riga_posta {
    std::int64_t posizione;  // as written
    std::int64_t cella;      // where its object or stretch begins
    riga_di_copione dove;
  };
  void leggi(std::string_view testo, bool treno);
  std::optional<riga_di_copione> ultima(std::string_view parola, auto&& trovata) const;

  std::map<std::string, std::vector<riga_posta>, std::less<>> per_parola_;
};

// The attributes a drawn element carries for its row: ` data-copione="treno"
// data-riga="12"`; empty for no row.
std::string attributi_riga(const std::optional<riga_di_copione>& r);

}  // namespace compattatore
