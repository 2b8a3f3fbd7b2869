/*
 * Reads the typed columns of one script row through a lettore_campi, caching each value so a
 * column is read from the fields only once. inizia binds a row type and empties the cache. After
 * that, leggi must be asked for columns in order, never skipping one. numero and testo check that
 * the cached value has the kind the caller expects. Any errore_lettura from the field reader is
 * rethrown with the column's name, its numeric range when the value did not fit, and a hint when a
 * time was written with colons.
 */
#include "reader/valori_riga.h"

#include "reader/lingua.h"
#include "reader/testo_mostrabile.h"

namespace compattatore {
namespace {

// The inclusive range of values a numeric column type can hold.
struct ampiezza {
  std::int64_t minimo, massimo;
};

ampiezza ampiezza_di(tipo_colonna tipo) {
  switch (tipo) {
    case tipo_colonna::intero32:
      return {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
    case tipo_colonna::intero16:
      return {std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()};
    case tipo_colonna::intero8:
      // The 8-bit columns are unsigned, 0 to 255; the 16- and 32-bit ones are signed.
      return {0, std::numeric_limits<std::uint8_t>::max()};
    case tipo_colonna::testo:
      break;
  }
  throw guasto_programma("a text column has no numeric width");
}

// A text goes into an item row, whose field holds at most the column's
// maximum: a longer one takes the error exit.
std::string leggi_testo(lettore_campi& campi, const colonna& c) {
  std::string testo = campi.leggi_testo();
  // std::cmp_greater compares the size with massimo correctly whatever signedness massimo has.
  if (std::cmp_greater(testo.size(), c.massimo))
    throw errore_lettura("a text of " + std::to_string(testo.size()) +
                             " bytes does not fit an item row (at most " +
                             std::to_string(c.massimo) + ")",
                         campi.luogo());
  return testo;
}

// A field that cannot be read, told in the author's terms: its column by
// name, the values the column holds, and how a time is written.
errore_lettura nella_colonna(const colonna& c, const errore_lettura& e) {
  std::string detto = "column " + std::string(c.nome) + ": " + e.what();
  // The range is added only when the value did not fit its width, and the unit follows when the
  // column has one.
  if (e.difetto() == difetto_campo::non_entra && c.tipo != tipo_colonna::testo) {
    const ampiezza a = ampiezza_di(c.tipo);
    detto += " (the column holds " + std::to_string(a.minimo) + " to " + std::to_string(a.massimo) +
             (*c.unita ? std::string(" ") + c.unita : "") + ")";
  }
  const std::string campo = testo_mostrabile(e.letto());
  // For a field "12:30:00" in a column whose unit is "h", the hint reads "write 12, 30, 00".
  if (std::string_view(c.unita) == "h" && campo.find(':') != std::string::npos) {
    std::string colonne;
    for (char ch : campo) colonne += ch == ':' ? std::string(", ") : std::string(1, ch);
    detto += ": a time is three columns, hours, minutes and seconds: write " + colonne;
  }
  // Location, defect and the text read are passed on only when the original error carried a field
  // location.
  if (!e.campo()) return errore_lettura(detto);
  return errore_lettura(detto, *e.campo(), e.difetto(), e.letto());
}

std::variant<std::int64_t, std::string> leggi_campo_colonna(lettore_campi& campi,
                                                            const colonna& c) {
  switch (c.tipo) {
    case tipo_colonna::intero32:
      return std::int64_t{campi.leggi_int32()};
    case tipo_colonna::intero16:
      return std::int64_t{campi.leggi_int16()};
    case tipo_colonna::intero8:
      return std::int64_t{campi.leggi_uint8()};
    case tipo_colonna::testo:
      return leggi_testo(campi, c);
  }
  throw guasto_programma("a column of no known type");
}

std::variant<std::int64_t, std::string> leggi_colonna(lettore_campi& campi, const colonna& c) {
  try {
    return leggi_campo_colonna(campi, c);
  } catch (const errore_lettura& e) {
    throw nella_colonna(c, e);
  }
}

}  // namespace

void valori_riga::inizia(const tipo_riga& tipo) {
  tipo_ = &tipo;
  letti_.clear();
}

// Throws guasto_programma when no row is bound, when the row has no column k, or when k skips past
// the next unread column. Asking for a column that was already read returns the cached value, and
// the field reader is not advanced again.
const std::variant<std::int64_t, std::string>& valori_riga::leggi(lettore_campi& campi,
                                                                  std::size_t k) {
  if (tipo_ == nullptr) throw guasto_programma("a column asked for with no row in hand");
  if (k >= tipo_->colonne.size())
    throw guasto_programma(std::string("the ") + tipo_->parola + " row has no column " +
                           std::to_string(k));
  if (k > letti_.size())
    throw guasto_programma(std::string("column ") + std::to_string(k) + " of the " + tipo_->parola +
                           " row asked for before column " + std::to_string(letti_.size()));
  if (k == letti_.size()) letti_.push_back(leggi_colonna(campi, tipo_->colonne[k]));
  return letti_[k];
}

numero_colonna valori_riga::numero(lettore_campi& campi, std::size_t k) {
  const auto& letto = leggi(campi, k);
  if (!std::holds_alternative<std::int64_t>(letto))
    throw guasto_programma("a text column asked for as a number");
  const ampiezza a = ampiezza_di(tipo_->colonne[k].tipo);
  // The bounds returned are the column type's, for example -32768 to 32767 for a 16-bit column.
  return {std::get<std::int64_t>(letto), a.minimo, a.massimo};
}

std::string valori_riga::testo(lettore_campi& campi, std::size_t k) {
  const auto& letto = leggi(campi, k);
  if (!std::holds_alternative<std::string>(letto))
    throw guasto_programma("a number column asked for as a text");
  // Returns a copy of the cached text.
  return std::get<std::string>(letto);
}

}  // namespace compattatore
