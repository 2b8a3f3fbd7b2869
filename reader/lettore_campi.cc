/*
 * Reads a script one field at a time, over text it owns or borrows, and keeps the line and column
 * of each field for error messages. leggi_campo hands the cutting to the lexer's leggi_campo. It
 * then moves the position past the field and starts a new line when the field ended one. The
 * number readers build on it: they check the digits' form and range and throw errore_lettura with
 * the field's place, the kind of fault and the text as written.
 */
#include "reader/lettore_campi.h"

#include <charconv>
#include <string_view>

#include "reader/righe_testo.h"
#include "reader/testo_mostrabile.h"

namespace compattatore {

lettore_campi::lettore_campi(std::string contenuto)
    : proprio_(std::move(contenuto)), testo_(proprio_) {}

lettore_campi::lettore_campi(testo_prestato prestito) : testo_(prestito.testo) {}

std::string_view lettore_campi::leggi_campo(bool numero) {
  if (fine()) {
    // Past the end there is no field, so the place recorded is where reading stopped.
    luogo_ = {riga_, static_cast<int>(pos_ - inizio_riga_) + 1};
    // A script that ends too soon is shown by the row it cut short.
    throw errore_lettura("the script ends where a further field was expected");
  }
  ultimo_ = compattatore::leggi_campo(testo_, pos_, numero);
  luogo_ = {riga_, static_cast<int>(ultimo_.inizio - inizio_riga_) + 1};
  ++campi_letti_;
  pos_ = ultimo_.dopo;
  // The next field's column is measured from the start of this new line.
  if (ultimo_.fine_riga) {
    ++riga_;
    inizio_riga_ = pos_;
  }
  return ultimo_.in(testo_);
}

std::string lettore_campi::leggi_testo() {
  return std::string(leggi_campo(false));
}

std::int64_t lettore_campi::leggi_numero(std::int64_t minimo, std::int64_t massimo,
                                         const char* campo) {
  std::string_view cifre = leggi_campo(true);
  // An empty field is 0, and no range check is made on it.
  if (cifre.empty()) return 0;

  const std::string letto(cifre);
  const std::string mostrato = testo_mostrabile(cifre);
  if (!numero_intero(cifre))
    throw errore_lettura("\"" + mostrato + "\" is not a whole number", luogo_,
                         difetto_campo::non_intero, letto);
  const bool negativo = cifre.front() == '-';
  if (cifre.front() == '+' || negativo) cifre.remove_prefix(1);

  std::uint64_t assoluto = 0;
  auto risultato = std::from_chars(cifre.data(), cifre.data() + cifre.size(), assoluto);
  // This is the largest magnitude allowed. For a negative number it is minimo's, taken as
  // -(minimo+1)+1 so the negation cannot overflow: INT16_MIN gives 32767+1 = 32768. For
  // leggi_uint8, minimo 0 wraps to a limit of 0, so "-0" passes and "-1" is refused.
  const std::uint64_t limite = negativo ? static_cast<std::uint64_t>(-(minimo + 1)) + 1
                                        : static_cast<std::uint64_t>(massimo);
  if (risultato.ec == std::errc::result_out_of_range || assoluto > limite)
    throw errore_lettura(mostrato + " does not fit " + campo + " field", luogo_,
                         difetto_campo::non_entra, letto);
  return negativo ? -static_cast<std::int64_t>(assoluto) : static_cast<std::int64_t>(assoluto);
}

std::int32_t lettore_campi::leggi_int32() {
  return static_cast<std::int32_t>(leggi_numero(INT32_MIN, INT32_MAX, "a 32-bit"));
}

std::int16_t lettore_campi::leggi_int16() {
  return static_cast<std::int16_t>(leggi_numero(INT16_MIN, INT16_MAX, "a 16-bit"));
}

std::uint8_t lettore_campi::leggi_uint8() {
  return static_cast<std::uint8_t>(leggi_numero(0, UINT8_MAX, "an 8-bit"));
}

std::string lettore_campi::testo_riga(int riga, std::size_t massimo) const {
  const std::optional<riga_testo> r = riga_numero(testo_, riga);
  return r ? std::string(r->testo.substr(0, massimo)) : std::string();
}

}  // namespace compattatore
