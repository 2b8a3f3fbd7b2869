#pragma once
// The field reader both scripts are read with. A script is a sequence of
// fields, not of lines, cut as reader/lessico.h cuts them. The reader knows
// the line and column of every field it returns, so a refused row can be
// shown with its place in the script.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "reader/lessico.h"

namespace compattatore {

struct luogo_campo {
  int riga = 0;     // 1-based line
  int colonna = 0;  // 1-based column of the field's first non-blank byte
};

// The reader's error exit: a field that could not be read (past the end of
// the script, a number that is not a whole number or does not fit its
// field) or a value read that cannot be stored where it must go. The exit
// turns it into status 25 with this text as its detail.
// What kept a field from being read, so that a column's reader can tell it
// in the column's own terms.
enum class difetto_campo {
  altro,
  non_intero,  // a number column holds something else
  non_entra,   // a whole number beyond what the field stores
};

class errore_lettura : public std::runtime_error {
 public:
  // A failure of the row being read as a whole: shown by that row.
  explicit errore_lettura(const std::string& motivo) : std::runtime_error(motivo) {}
  // A failure of one field: shown by the field itself.
  errore_lettura(const std::string& motivo, luogo_campo campo)
      : std::runtime_error(motivo), campo_(campo) {}
  // A number field that could not be read, with the field's text as written.
  errore_lettura(const std::string& motivo, luogo_campo campo, difetto_campo difetto,
                 std::string letto)
      : std::runtime_error(motivo), campo_(campo), difetto_(difetto), letto_(std::move(letto)) {}
  const std::optional<luogo_campo>& campo() const { return campo_; }
  difetto_campo difetto() const { return difetto_; }
  const std::string& letto() const { return letto_; }

 private:
  std::optional<luogo_campo> campo_;
  difetto_campo difetto_ = difetto_campo::altro;
  std::string letto_;
};

// A script's text lent to a reader: the lender keeps it alive and unchanged
// until the reader is done with it, so that a script of many megabytes is
// not copied for each reading.
struct testo_prestato {
  std::string_view testo;
};

class lettore_campi {
 public:
  explicit lettore_campi(std::string contenuto);
  explicit lettore_campi(testo_prestato prestito);
  // The text read may be the reader's own: a copy would read another's.
  lettore_campi(const lettore_campi&) = delete;
  lettore_campi& operator=(const lettore_campi&) = delete;

  // True once the last field of the script, with its line end, has been
  // read. Reading a further field is a read error.
  bool fine() const { return pos_ >= testo_.size(); }

  // Up to the next comma or line end; trailing blanks are dropped.
  std::string leggi_testo();

  // The next field as it is written, read as a number field when `numero`,
  // without reading its value: a view of the text read.
  std::string_view leggi_campo(bool numero);

  // An optionally signed whole number of the given width. An empty field
  // reads as 0; anything else that is not a whole number in range is a
  // read error.
  std::int32_t leggi_int32();
  std::int16_t leggi_int16();
  std::uint8_t leggi_uint8();

  // Where the field returned last begins.
  const luogo_campo& luogo() const { return luogo_; }
  // The field returned last as the lexer cut it: its bytes in the script
  // and what ended it.
  const campo_lessicale& ultimo() const { return ultimo_; }
  // How many fields have been read so far.
  int campi_letti() const { return campi_letti_; }

  // The text of a line of the script, without its line end; at most
  // `massimo` bytes of it.
  std::string testo_riga(int riga, std::size_t massimo = std::string::npos) const;

 private:
  std::int64_t leggi_numero(std::int64_t minimo, std::int64_t massimo, const char* campo);

  std::string proprio_;     // the text, when the reader was given its own
  std::string_view testo_;  // the text read: proprio_ or a lent one
  std::size_t pos_ = 0;
  int riga_ = 1;
  std::size_t inizio_riga_ = 0;
  luogo_campo luogo_;
  campo_lessicale ultimo_;
  int campi_letti_ = 0;
};

}  // namespace compattatore
