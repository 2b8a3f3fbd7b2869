#include "report/decimali.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace compattatore {
namespace {

constexpr std::uint64_t potenze_dieci[] = {1, 10, 100, 1000};

void con_printf(std::string& testo, double v, int cifre) {
  // The longest "%.3f" is DBL_MAX's 309 digits, its sign and 4 more.
  char b[320];
  const int n = std::snprintf(b, sizeof b, "%.*f", cifre, v);
  testo.append(b, static_cast<std::size_t>(n));
}

// v * 10^cifre rounded to the nearest integer, a tie to even, from v's own
// bits: |v| = mantissa * 2^esponente with mantissa below 2^53, so for
// esponente <= 0 the scaled mantissa stays below 2^63 and every step is an
// exact integer one. False when |v| is 2^53 or more, infinite or NaN.
bool scalato(double v, int cifre, std::uint64_t& risultato) {
  // memcpy, not std::bit_cast: the WebAssembly build's library lacks it.
  std::uint64_t bit = 0;
  std::memcpy(&bit, &v, sizeof bit);
  const auto esponente_grezzo = static_cast<int>(bit >> 52 & 0x7ff);
  std::uint64_t mantissa = bit & ((std::uint64_t{1} << 52) - 1);
  int esponente = -1074;  // subnormals
  if (esponente_grezzo != 0) {
    mantissa |= std::uint64_t{1} << 52;
    esponente = esponente_grezzo - 1075;
  }
  if (esponente_grezzo == 0x7ff || esponente > 0) return false;
  const std::uint64_t intero = mantissa * potenze_dieci[cifre];
  const int spostamento = -esponente;
  if (spostamento == 0) {
    risultato = intero;
    return true;
  }
  // Below 2^63 / 2^64: less than a half, so nearest is 0.
  if (spostamento >= 64) {
    risultato = 0;
    return true;
  }
  std::uint64_t q = intero >> spostamento;
  const std::uint64_t resto = intero & ((std::uint64_t{1} << spostamento) - 1);
  const std::uint64_t meta = std::uint64_t{1} << (spostamento - 1);
  if (resto > meta || (resto == meta && (q & 1) != 0)) ++q;
  risultato = q;
  return true;
}

}  // namespace

void aggiungi_decimali(std::string& testo, double v, int cifre) {
  std::uint64_t q = 0;
  if (cifre < 0 || cifre > 3 || !scalato(v, cifre, q)) return con_printf(testo, v, cifre);
  const std::uint64_t unita = potenze_dieci[cifre];
  char b[32];
  char* fine = b;
  if (std::signbit(v)) *fine++ = '-';
  fine = std::to_chars(fine, b + sizeof b, q / unita).ptr;
  if (cifre > 0) {
    *fine++ = '.';
    std::uint64_t frazione = q % unita;
    for (int k = cifre - 1; k >= 0; --k) {
      fine[k] = static_cast<char>('0' + frazione % 10);
      frazione /= 10;
    }
    fine += cifre;
  }
  testo.append(b, static_cast<std::size_t>(fine - b));
}

std::string decimali(double v, int cifre) {
  std::string t;
  aggiungi_decimali(t, v, cifre);
  return t;
}

}  // namespace compattatore
