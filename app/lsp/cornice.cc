/*
 * Reads one framed message at a time from a stream. Header lines are read one by one under a byte
 * cap. Content-Length is found by a case-insensitive name match and parsed strictly. The body is
 * then read whole or, when it is over the limit, drained in 64 KiB pieces. Blank lines before a
 * header are passed over up to a count, and a header that cannot be read gives `guasta`. An input
 * that ends, even mid-message, gives the default result, whose outcome is `fine`, and `incornicia`
 * writes the matching frame with only a Content-Length.
 */
#include "app/lsp/cornice.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace compattatore::lsp {
namespace {

// Header lines are short; a longer one is no header.
constexpr std::size_t massima_riga = 1024;
// Caps the header lines of one message and, counted apart, the blank lines before its first
// header, so an endless run of either ends in `guasta`.
constexpr std::size_t massime_righe = 32;

// One header line without its CR LF (a lone LF is taken too); nothing at
// the end of the input or for a line too long.
std::optional<std::string> riga_intestazione(std::istream& ingresso, bool& troppo_lunga) {
  std::string riga;
  for (;;) {
    const int c = ingresso.get();
    if (c == std::char_traits<char>::eof()) return std::nullopt;
    if (c == '\n') break;
    if (riga.size() >= massima_riga) {
      troppo_lunga = true;
      return std::nullopt;
    }
    riga += static_cast<char>(c);
  }
  // Only one CR at the very end is removed; a CR anywhere else stays in the line.
  if (!riga.empty() && riga.back() == '\r') riga.pop_back();
  return riga;
}

// ASCII letters compared without case; the sizes are checked first so `std::equal` never reads
// past the end of `b`.
bool stesso_nome(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

std::string_view senza_spazi(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

cornice_letta guasta(std::string motivo) {
  cornice_letta c;
  c.esito = esito_cornice::guasta;
  c.motivo = std::move(motivo);
  return c;
}

}  // namespace

// The loop ends only on an empty line once a Content-Length was seen. A second Content-Length
// overwrites the first, so the last one read is used.
cornice_letta leggi_cornice(std::istream& ingresso, std::size_t massimo) {
  std::optional<std::size_t> lunghezza;
  std::size_t righe = 0, vuote = 0;
  for (;;) {
    bool troppo_lunga = false;
    const std::optional<std::string> riga = riga_intestazione(ingresso, troppo_lunga);
    if (troppo_lunga) return guasta("a header line longer than 1024 bytes");
    // The input ended before the blank line, even after some headers: the default result says the
    // input is over.
    if (!riga) return {};
    if (riga->empty()) {
      if (lunghezza) break;
      // A blank line after headers with no Content-Length closes a frame that cannot be sized.
      // Before any header, it is only a gap between messages.
      if (righe > 0) return guasta("no Content-Length header");
      // Blank lines between messages are passed over, a few of them.
      if (++vuote > massime_righe) return guasta("blank lines where a header was expected");
      continue;
    }
    // `righe` counts every header, Content-Type and unknown ones too, even though only
    // Content-Length is kept.
    if (++righe > massime_righe) return guasta("more than 32 header lines");
    const std::size_t due_punti = riga->find(':');
    if (due_punti == std::string::npos) return guasta("a header line without ':'");
    const std::string_view nome = senza_spazi(std::string_view(*riga).substr(0, due_punti));
    const std::string_view valore = senza_spazi(std::string_view(*riga).substr(due_punti + 1));
    if (!stesso_nome(nome, "Content-Length")) continue;
    std::size_t l = 0;
    // The whole trimmed value must be digits: "42" gives 42, while "42x", an empty value, "-1"
    // (the target is unsigned) or one past `size_t` all fail.
    const auto [fine, errore] = std::from_chars(valore.data(), valore.data() + valore.size(), l);
    if (errore != std::errc() || fine != valore.data() + valore.size())
      return guasta("a Content-Length that is not a length");
    lunghezza = l;
  }

  cornice_letta c;
  // Always holds a value here, because the loop breaks only once `lunghezza` is set.
  c.lunghezza = *lunghezza;
  // A body of exactly `massimo` bytes is still read; only a longer one is drained.
  if (c.lunghezza > massimo) {
    // Read and dropped a piece at a time, so that a huge message costs no memory.
    char pezzo[65536];
    std::size_t resto = c.lunghezza;
    while (resto > 0) {
      ingresso.read(pezzo, static_cast<std::streamsize>(std::min(resto, sizeof pezzo)));
      // The input ended while draining: reported as its end, like a message cut short.
      if (ingresso.gcount() <= 0) return {};
      resto -= static_cast<std::size_t>(ingresso.gcount());
    }
    c.esito = esito_cornice::troppo_grande;
    return c;
  }
  c.corpo.resize(c.lunghezza);
  ingresso.read(c.corpo.data(), static_cast<std::streamsize>(c.lunghezza));
  // A short read means the input ended inside the body, so nothing of it is returned.
  if (static_cast<std::size_t>(ingresso.gcount()) != c.lunghezza) return {};
  c.esito = esito_cornice::messaggio;
  return c;
}

std::string incornicia(const std::string& corpo) {
  // The length is the byte count of `corpo`, as the reader of the frame counts it, not its
  // characters.
  return "Content-Length: " + std::to_string(corpo.size()) + "\r\n\r\n" + corpo;
}

}  // namespace compattatore::lsp
