/*
 * Turns script text into something a diagnostic can print. The single-argument form works byte by
 * byte: it escapes control bytes and cuts at a byte count. The form that takes a code page walks
 * whole characters: it converts Windows-1252 to UTF-8, escapes C1 controls and bytes that are no
 * character, and never splits a character at the cut. Both forms end a cut text with "...".
 */
#include "reader/testo_mostrabile.h"

#include <cstdint>

#include "files/testo_utf8.h"
#include "store/windows1252.h"

namespace compattatore {
namespace {

constexpr char cifre[] = "0123456789abcdef";

// Appends the prefix and then two lowercase hex digits, high nibble first, so byte 0x07 becomes
// "\x07".
void esadecimale(std::string& mostrato, const char* prefisso, std::uint8_t byte) {
  mostrato += prefisso;
  mostrato += cifre[byte >> 4];
  mostrato += cifre[byte & 0xf];
}

// A control byte escaped; false for any other byte.
bool escapa_controllo(std::string& mostrato, std::uint8_t byte) {
  // NUL and tab get their short forms. Other bytes below 0x20, and 0x7f, become "\xHH". Space and
  // the printable ASCII bytes return false and are left to the caller.
  if (byte == 0)
    mostrato += "\\0";
  else if (byte == '\t')
    mostrato += "\\t";
  else if (byte < 0x20 || byte == 0x7f)
    esadecimale(mostrato, "\\x", byte);
  else
    return false;
  return true;
}

// One character of the text at `at`, shown; its length in the text.
std::size_t mostra_carattere(std::string& mostrato, std::string_view testo, std::size_t at,
                             codifica_testo codifica) {
  const auto byte = static_cast<std::uint8_t>(testo[at]);
  if (byte < 0x80) {
    if (!escapa_controllo(mostrato, byte)) mostrato += static_cast<char>(byte);
    return 1;
  }
  if (codifica == codifica_testo::windows1252) {
    // The undefined bytes have no character to convert to, so they are shown as hex for the author
    // to find.
    if (byte_indefinito(byte))
      esadecimale(mostrato, "\\x", byte);
    else
      mostrato += da_windows1252(testo.substr(at, 1));
    return 1;
  }
  const carattere_utf8 c = leggi_utf8(testo, at);
  // A length of 0 marks a byte that starts no valid sequence. It is shown alone, and the walk
  // moves on by one byte.
  if (c.lunghezza == 0) {
    esadecimale(mostrato, "\\x", byte);
    return 1;
  }
  if (c.codice < 0xA0)
    esadecimale(mostrato, "\\u00", static_cast<std::uint8_t>(c.codice));
  else
    mostrato += testo.substr(at, c.lunghezza);
  return c.lunghezza;
}

// The bytes of the character at `at`, as the text's code page counts them.
std::size_t lunghezza_carattere(std::string_view testo, std::size_t at, codifica_testo codifica) {
  // Used only to test whether the next character still fits; an invalid UTF-8 byte counts as 1, as
  // mostra_carattere advances over it.
  if (codifica == codifica_testo::windows1252) return 1;
  const std::size_t n = leggi_utf8(testo, at).lunghezza;
  return n == 0 ? 1 : n;
}

}  // namespace

std::string testo_mostrabile(std::string_view testo, std::size_t massimo) {
  // The limit counts input bytes, not escaped output, so a cut text can print longer than massimo.
  const bool tagliato = testo.size() > massimo;
  if (tagliato) testo = testo.substr(0, massimo);
  std::string mostrato;
  // The extra 3 bytes leave room for the "...".
  mostrato.reserve(testo.size() + 3);
  for (char c : testo)
    if (!escapa_controllo(mostrato, static_cast<std::uint8_t>(c))) mostrato += c;
  if (tagliato) mostrato += "...";
  return mostrato;
}

std::string testo_mostrabile(std::string_view testo, codifica_testo codifica, std::size_t massimo) {
  std::string mostrato;
  mostrato.reserve(testo.size() + 3);
  std::size_t at = 0;
  while (at < testo.size()) {
    // The whole character must fit before any of it is shown. With massimo 160 and a two-byte
    // character starting at byte 159, the walk stops at 159.
    if (at + lunghezza_carattere(testo, at, codifica) > massimo) break;
    at += mostra_carattere(mostrato, testo, at, codifica);
  }
  // The ellipsis appears only when some of the text was left unshown.
  if (at < testo.size()) mostrato += "...";
  return mostrato;
}

}  // namespace compattatore
