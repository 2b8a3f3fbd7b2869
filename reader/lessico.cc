/*
 * Tells whether a field is a whole number and gives its value. One optional sign comes first, then
 * only digits, and the value must fit 64 bits.
 */
#include "reader/lessico.h"

#include <charconv>

namespace compattatore {

bool solo_cifre(std::string_view testo) {
  if (testo.empty()) return false;
  for (char c : testo)
    if (!cifra(c)) return false;
  return true;
}

bool numero_intero(std::string_view testo) {
  if (!testo.empty() && (testo.front() == '+' || testo.front() == '-')) testo.remove_prefix(1);
  return solo_cifre(testo);
}

std::optional<std::int64_t> valore_intero(std::string_view testo) {
  if (!numero_intero(testo)) return std::nullopt;
  const bool negativo = testo.front() == '-';
  if (testo.front() == '+' || negativo) testo.remove_prefix(1);
  std::uint64_t assoluto = 0;
  const auto [fine, errore] = std::from_chars(testo.data(), testo.data() + testo.size(), assoluto);
  // The magnitude is read unsigned, so the limit for a negative number can be one above INT64_MAX.
  // That value maps straight to INT64_MIN, because negating it would overflow.
  const std::uint64_t limite = static_cast<std::uint64_t>(INT64_MAX) + (negativo ? 1 : 0);
  if (errore != std::errc() || assoluto > limite) return std::nullopt;
  if (negativo) return assoluto == limite ? INT64_MIN : -static_cast<std::int64_t>(assoluto);
  return static_cast<std::int64_t>(assoluto);
}

}  // namespace compattatore
