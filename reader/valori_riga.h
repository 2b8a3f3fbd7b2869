#pragma once
// The columns of the row in hand, read from the script as its kind's table
// describes them: each with the width of its `tipo_colonna`, a text no
// longer than its column allows. A column is read when its handler first
// asks for it, in the table's order, so that a field that cannot be read
// takes the error exit with the effects of the columns before it done, and
// a row the handler refuses early leaves its later fields unread.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "reader/lettore_campi.h"
#include "store/guasto_programma.h"

namespace compattatore {

struct tipo_riga;

// A number read from a column, with the bounds of the width it was read in.
class numero_colonna {
 public:
  numero_colonna(std::int64_t valore, std::int64_t minimo, std::int64_t massimo)
      : valore_(valore), minimo_(minimo), massimo_(massimo) {}

  std::int64_t valore() const { return valore_; }

  // The number as a T that holds every value of the column's width. A
  // narrower T is a fault of the program: the handler would keep less than
  // the table says the column gives.
  template <std::integral T>
  T come() const {
    if (std::cmp_less(minimo_, std::numeric_limits<T>::min()) ||
        std::cmp_greater(massimo_, std::numeric_limits<T>::max()))
      throw guasto_programma("a column read " + std::to_string(minimo_) + " to " +
                             std::to_string(massimo_) + " is kept in a narrower field");
    return static_cast<T>(valore_);
  }
  template <std::integral T>
  operator T() const {
    return come<T>();
  }
  // Stores the number in a field of the store.
  template <std::integral T>
  void in(T& campo) const {
    campo = come<T>();
  }

 private:
  std::int64_t valore_, minimo_, massimo_;
};

class valori_riga {
 public:
  // A row of kind `tipo` begins: none of its columns is read yet.
  void inizia(const tipo_riga& tipo);

  // Column k of the row, read from `campi` when first asked. A handler asks
  // for its columns in the table's order: asking for a column after one not
  // yet read, past the last, or as a number when it is a text (or the other
  // way round) is a fault of the program.
  numero_colonna numero(lettore_campi& campi, std::size_t k);
  std::string testo(lettore_campi& campi, std::size_t k);

  // How many columns of the row have been read.
  std::size_t lette() const { return letti_.size(); }

 private:
  const std::variant<std::int64_t, std::string>& leggi(lettore_campi& campi, std::size_t k);

  const tipo_riga* tipo_ = nullptr;
  std::vector<std::variant<std::int64_t, std::string>> letti_;
};

}  // namespace compattatore
