/*
 * Decides the studio service's rules without touching sockets or the disk: script names, which
 * scripts of a folder the page opens, whether a save may go ahead, which Host headers are accepted
 * and which page file a request path names. A script name is checked first against the general
 * file-name rules (difetto_nome_file), then against its kind's pattern through radice_di and
 * separa_treno. scegli_copioni reuses that check to sort a folder's names into line and train
 * scripts. versione_di gives the fingerprint that decidi_scrittura compares with the one the page
 * sent, so a caller computes it for the bytes it served and again for the bytes on disk at save
 * time.
 */
#include "app/comandi/regole_studio.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "app/servizi/nomi_scenario.h"
#include "files/nomi_file.h"

namespace compattatore {
namespace {

// What no script name holds, whatever its kind: a way out of the folder, a
// hidden name (the replacement's own temporary files are hidden), a drive or
// stream of Windows, a byte that is not printable ASCII.
std::optional<std::string> difetto_nome_file(const std::string& nome) {
  // The checks run in order and the first failing one gives the message; the empty test comes
  // first, so front() is never read on an empty name.
  if (nome.empty()) return "the name is empty";
  if (nome.front() == '.') return "the name starts with '.'";
  // Any ".." anywhere is refused, not only as a whole segment, so "a..b_linea.txt" fails too.
  if (nome.find("..") != std::string::npos) return "the name holds \"..\"";
  // Bytes above 0x7e are refused whether char is signed (they are negative and fall under c <
  // 0x20) or unsigned (they exceed 0x7e).
  for (char c : nome)
    if (c < 0x20 || c > 0x7e || c == '/' || c == '\\' || c == ':')
      return "the name must be printable ASCII without '/', '\\' or ':'";
  return std::nullopt;
}

std::string elenco(const std::vector<std::string>& nomi) {
  std::string testo;
  // The separator is skipped while testo is still empty, so {"a", "b"} gives "a, b" with no
  // leading comma.
  for (const std::string& n : nomi) testo += (testo.empty() ? "" : ", ") + n;
  return testo;
}

// The line name and train number of a train script named for `nome_linea`.
bool treno_della_linea(const std::string& nome, const std::string& nome_linea) {
  // separa_treno is given the line's name here, unlike in difetto_nome_copione, so the root is
  // split against that particular line.
  const std::optional<std::string> radice = radice_di(nome, coda_script_treno);
  const std::optional<linea_e_treno> parti =
      radice ? separa_treno(*radice, nome_linea) : std::nullopt;
  // An empty train number, or one that still holds '_', means the root did not split as that
  // line's NAME_NUMBER, so the script is not counted as one of its trains.
  return parti && !parti->numero_treno.empty() &&
         parti->numero_treno.find('_') == std::string::npos;
}

// Lengths are compared first, then each byte pair through tolower on unsigned char, so case is
// folded by the C locale's tolower and never across different lengths.
bool uguali_senza_maiuscole(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

// Only the exact lower-case words are known; "Linea" or any other word gives nothing.
std::optional<tipo_copione> tipo_copione_di(std::string_view parola) {
  if (parola == "linea") return tipo_copione::linea;
  if (parola == "treno") return tipo_copione::treno;
  return std::nullopt;
}

std::optional<std::string> difetto_nome_copione(tipo_copione tipo, const std::string& nome) {
  // The general file-name rules come first, so their message wins over the kind's pattern message.
  if (auto difetto = difetto_nome_file(nome)) return difetto;
  if (tipo == tipo_copione::linea) {
    const std::optional<std::string> radice = radice_di(nome, coda_script_linea);
    // The NAME before the line suffix must itself pass difetto_nome; a name without that suffix
    // fails with the same pattern message.
    if (!radice || difetto_nome(*radice)) return "a line script is named NAME_linea.txt";
    return std::nullopt;
  }
  const std::optional<std::string> radice = radice_di(nome, coda_script_treno);
  // With no line name to split against, separa_treno decides alone where the line name ends and
  // the number begins; each of the two parts must then pass difetto_nome.
  const std::optional<linea_e_treno> parti = radice ? separa_treno(*radice) : std::nullopt;
  if (!parti || difetto_nome(parti->nome_linea) || difetto_nome(parti->numero_treno))
    return "a train script is named NAME_NUMBER-.txt";
  return std::nullopt;
}

scelta_copioni scegli_copioni(std::vector<std::string> nomi) {
  // Sorting the copy makes the chosen scripts and the names listed in a note independent of the
  // order of the folder listing.
  std::sort(nomi.begin(), nomi.end());
  std::vector<std::string> linee, treni;
  for (const std::string& n : nomi) {
    // A name that fits the line pattern is never also taken as a train script, and names of
    // neither kind are ignored.
    if (!difetto_nome_copione(tipo_copione::linea, n)) linee.push_back(n);
    else if (!difetto_nome_copione(tipo_copione::treno, n)) treni.push_back(n);
  }
  scelta_copioni scelta;
  // Two or more line scripts stop everything, train scripts included: linea and treno stay empty
  // and only the note is set.
  if (linee.size() > 1) {
    scelta.nota = "the folder holds several line scripts (" + elenco(linee) +
                  "): none is opened; keep one scenario's scripts in a folder";
    return scelta;
  }
  if (linee.size() == 1) {
    scelta.linea = linee.front();
    // The dereference holds because this name just passed the line check, which needs radice_di to
    // succeed on it.
    const std::string nome_linea = *radice_di(linee.front(), coda_script_linea);
    // Train scripts of other lines are dropped, so a folder holding X_linea.txt, X_1-.txt and
    // Y_2-.txt opens X_1-.txt, provided Y_2 does not split against X, with no note.
    std::erase_if(treni, [&](const std::string& t) { return !treno_della_linea(t, nome_linea); });
  }
  // With no line script, every name that fits the train pattern still counts; no train script at
  // all leaves treno empty and adds no note.
  if (treni.size() == 1) {
    scelta.treno = treni.front();
  } else if (treni.size() > 1) {
    scelta.nota = "the folder holds several train scripts" +
                  (scelta.linea ? " of " + *scelta.linea : std::string()) + " (" + elenco(treni) +
                  "): none is opened; keep one train's script in a folder";
  }
  return scelta;
}

// The result is 16 hex digits of the hash, a '-', then the byte count, so three bytes give "<16
// hex digits>-3" and two inputs whose hashes meet but whose sizes differ still get different
// versions.
std::string versione_di(std::string_view byte) {
  // FNV-1a over the bytes, and their count.
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : byte) {
    h ^= c;
    h *= 1099511628211ull;
  }
  // 48 bytes hold the 16 hex digits, the dash and any size_t written in decimal, which takes at
  // most 20 digits.
  char testo[48];
  std::snprintf(testo, sizeof testo, "%016llx-%zu", static_cast<unsigned long long>(h),
                byte.size());
  return testo;
}

std::optional<rifiuto_studio> decidi_scrittura(const std::string& nome, const richiesta_scrittura& r,
                                        sul_disco presente,
                                        const std::optional<std::string>& versione_presente) {
  // Exactly one of the two must be given: a version together with X-Nuovo, or neither of them, is
  // a 400.
  if (r.versione.has_value() == r.nuovo)
    return rifiuto_studio{400, "a save names either the version it was opened at (X-Versione) or a new "
                        "script (X-Nuovo: 1)"};
  if (r.nuovo) {
    // The refusal of `scripts` without --force: nothing already under the
    // name is replaced by a script the page did not open.
    if (presente != sul_disco::nulla)
      return rifiuto_studio{409, nome + " exists already; a new script never replaces it: open it, or "
                                 "save under another name"};
    return std::nullopt;
  }
  // A save over an opened script needs a regular file under the name; each other state gets its
  // own 409 message.
  switch (presente) {
    case sul_disco::nulla:
      return rifiuto_studio{409, nome + " was removed from the folder since it was opened; save it as "
                                 "a new script to write it again"};
    case sul_disco::collegamento:
      return rifiuto_studio{409, nome + " is a symbolic link, and no save replaces one"};
    case sul_disco::altro:
      return rifiuto_studio{409, nome + " is not a regular file (a folder, a device or a pipe)"};
    case sul_disco::file:
      break;
  }
  // Since a non-new save always carries a version, a missing present version compares unequal and
  // is refused as a change as well.
  if (versione_presente != r.versione)
    return rifiuto_studio{409, nome + " changed on disk since it was opened; nothing was written: "
                               "open it again, or save under another name"};
  return std::nullopt;
}

// The port must match exactly as the ":PORT" suffix and the rest must be the literal IPv4 loopback
// or localhost in any case: "LocalHost:8080" with porta 8080 passes, while "localhost" without a
// port or "[::1]:8080" does not.
bool host_ammesso(std::string_view host, int porta) {
  const std::string coda = ":" + std::to_string(porta);
  if (!host.ends_with(coda)) return false;
  const std::string_view nome = host.substr(0, host.size() - coda.size());
  return nome == "127.0.0.1" || uguali_senza_maiuscole(nome, "localhost");
}

std::optional<std::string> file_della_pagina(std::string_view percorso) {
  // Only paths starting with '/' are served, and that slash is dropped.
  if (!percorso.starts_with('/')) return std::nullopt;
  std::string file(percorso.substr(1));
  // A folder path names its index.html: "/" gives "index.html" and "/doc/" gives "doc/index.html",
  // so the file never ends with '/' below.
  if (file.empty() || file.ends_with('/')) file += "index.html";
  // Walks every '/'-separated segment, the last one included (hence <=), and refuses empty, "."
  // and ".." segments, so "/a//b" and "/x/../y" give nothing.
  for (std::size_t inizio = 0; inizio <= file.size();) {
    std::size_t fine = file.find('/', inizio);
    if (fine == std::string::npos) fine = file.size();
    const std::string_view parte = std::string_view(file).substr(inizio, fine - inizio);
    if (parte.empty() || parte == "." || parte == "..") return std::nullopt;
    inizio = fine + 1;
  }
  // Bytes from 0x80 up pass this test, so UTF-8 file names are kept.
  for (char c : file)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f || c == '\\' || c == ':')
      return std::nullopt;
  return file;
}

std::string tipo_contenuto(std::string_view nome_file) {
  static const std::pair<std::string_view, std::string_view> tipi[] = {
      {".html", "text/html; charset=utf-8"},
      {".htm", "text/html; charset=utf-8"},
      {".js", "text/javascript; charset=utf-8"},
      {".mjs", "text/javascript; charset=utf-8"},
      {".css", "text/css; charset=utf-8"},
      {".json", "application/json"},
      {".map", "application/json"},
      {".wasm", "application/wasm"},
      {".svg", "image/svg+xml"},
      {".png", "image/png"},
      {".ico", "image/x-icon"},
      {".woff2", "font/woff2"},
      {".txt", "text/plain; charset=utf-8"},
      {".md", "text/plain; charset=utf-8"},
  };
  // Only the text from the last dot is compared, in any case, so "app.min.JS" is served as
  // JavaScript; a name with no dot, or with an unknown extension, falls back to octet-stream.
  const std::size_t punto = nome_file.rfind('.');
  if (punto != std::string_view::npos)
    for (const auto& [estensione, tipo] : tipi)
      if (uguali_senza_maiuscole(nome_file.substr(punto), estensione)) return std::string(tipo);
  return "application/octet-stream";
}

}  // namespace compattatore
