/*
 * Keeps the editor's open scripts in a map keyed by URI. The local path and file name of each come
 * from its URI, and every open or change sorts the script again: by its name's suffix, or else by
 * the rows after its general section. Line and train scripts are paired by name within one folder:
 * `nome_linea_accanto` gives the line script's name, `percorso_linea` its path and `treni_di` the
 * reverse lookup. URIs are read with strict percent-decoding, and a name is percent-encoded when a
 * URI is built beside another.
 */
#include "app/lsp/documenti.h"

#include <cctype>
#include <filesystem>

#include "app/lsp/righe_copione.h"
#include "app/servizi/nomi_scenario.h"
#include "files/nomi_file.h"
#include "reader/lingua.h"
#include "reader/parole_chiave.h"
#include "reader/ricerca_generale.h"
#include "reader/righe_testo.h"

namespace compattatore::lsp {
namespace {

// -1 for a character that is no hex digit, which makes the decoding fail.
int cifra_esadecimale(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The path of a URI, its escapes decoded strictly: nothing for an escape
// that is not "%" and two hex digits, or one that gives a control byte (a
// NUL would end the name where the system reads it, so another file than
// the one named would be opened).
std::optional<std::string> decodifica_percento(std::string_view s) {
  std::string esito;
  for (std::size_t at = 0; at < s.size(); ++at) {
    char c = s[at];
    if (c == '%') {
      // Two characters must follow the '%': "a%2" has only one, so it gives nothing.
      if (at + 2 >= s.size()) return std::nullopt;
      const int alta = cifra_esadecimale(s[at + 1]), bassa = cifra_esadecimale(s[at + 2]);
      if (alta < 0 || bassa < 0) return std::nullopt;
      // For example, "%20" becomes a space and the two digits are passed over.
      c = static_cast<char>(alta * 16 + bassa);
      at += 2;
    }
    const auto b = static_cast<unsigned char>(c);
    // Applies to literal bytes as well as decoded ones, so a raw tab fails too; bytes of 0x80 and
    // above pass.
    if (b < 0x20 || b == 0x7F) return std::nullopt;
    esito += c;
  }
  return esito;
}

// Keeps only letters, digits and "-_.~"; every other byte, a '/' or a byte of a UTF-8 sequence
// included, becomes an uppercase escape. For example, "A B_linea.txt" gives "A%20B_linea.txt".
std::string codifica_percento(std::string_view s) {
  static const char* const cifre = "0123456789ABCDEF";
  std::string esito;
  for (char c : s) {
    const auto b = static_cast<unsigned char>(c);
    if (std::isalnum(b) || c == '-' || c == '_' || c == '.' || c == '~') {
      esito += c;
    } else {
      esito += '%';
      esito += cifre[b >> 4];
      esito += cifre[b & 15];
    }
  }
  return esito;
}

// Either slash ends a folder, so both kinds of path give a name.
std::string nome_di(const std::string& percorso) {
  const std::size_t barra = percorso.find_last_of("/\\");
  return barra == std::string::npos ? percorso : percorso.substr(barra + 1);
}

// Keeps the trailing separator, so the folder and a name join into a path; "" when there is no
// separator.
std::string cartella_di(const std::string& percorso) {
  const std::size_t barra = percorso.find_last_of("/\\");
  return barra == std::string::npos ? "" : percorso.substr(0, barra + 1);
}

// A track-length row decides at once for a line script, even after rows only a train script has. A
// train script is told only when no such row appears.
tipo_copione dal_contenuto(const std::string& testo) {
  // The track-length row, matched as the reader matches it.
  const tipo_riga& lunghezza = *lingua_linea().tipo("lunghezza percorso");
  // Only the lines after the one the reader opens the general section on.
  const std::optional<campo_generale> apertura = trova_generale(testo);
  if (!apertura) return tipo_copione::sconosciuto;
  const std::vector<riga_testo> righe = dividi_righe(testo);
  bool treno = false;
  for (std::size_t n = static_cast<std::size_t>(apertura->luogo.riga); n < righe.size(); ++n) {
    const std::string parola(campi_di(righe[n].testo, nullptr).front().testo);
    // A disabled first field says nothing of the kind of script.
    if (campo_disattivato(parola)) continue;
    if (lunghezza.corrisponde(parola)) return tipo_copione::linea;
    // A word both languages match does not mark a train script.
    treno = treno || (!lingua_treno().corrispondenti(parola).empty() &&
                      lingua_linea().corrispondenti(parola).empty());
  }
  return treno ? tipo_copione::treno : tipo_copione::sconosciuto;
}

}  // namespace

const lingua_copione* lingua_di(const documento& d) {
  switch (d.tipo) {
    case tipo_copione::linea:
      return &lingua_linea();
    case tipo_copione::treno:
      return &lingua_treno();
    case tipo_copione::sconosciuto:
      break;
  }
  // Unknown kinds give nothing, so callers must check before reading a language.
  return nullptr;
}

std::optional<std::string> percorso_da_uri(const std::string& uri) {
  const std::string_view schema = "file://";
  if (uri.size() < schema.size() || uri.compare(0, schema.size(), schema) != 0) return std::nullopt;
  std::string_view resto = std::string_view(uri).substr(schema.size());
  // "file://host/path": only the local host is a file of this machine.
  const std::size_t barra = resto.find('/');
  if (barra == std::string_view::npos) return std::nullopt;
  const std::string_view ospite = resto.substr(0, barra);
  if (!ospite.empty() && ospite != "localhost") return std::nullopt;
  std::optional<std::string> percorso = decodifica_percento(resto.substr(barra));
  if (!percorso) return std::nullopt;
  // For example, "/C:/x.txt" becomes "C:/x.txt".
  if (percorso->size() >= 3 && (*percorso)[0] == '/' &&
      std::isalpha(static_cast<unsigned char>((*percorso)[1])) && (*percorso)[2] == ':')
    percorso->erase(0, 1);
  // A path the system would take from the working folder is no file the
  // editor names ("C:/x" on a system without drives).
  if (!std::filesystem::path(*percorso).has_root_directory()) return std::nullopt;
  return percorso;
}

std::string uri_accanto(const std::string& uri, const std::string& nome) {
  // Everything up to and including the last '/' is kept as it is, still encoded. With no '/',
  // `npos + 1` is 0 and only the encoded name remains.
  return uri.substr(0, uri.rfind('/') + 1) + codifica_percento(nome);
}

tipo_copione riconosci(const std::string& nome, const std::string& testo) {
  // The name is checked before the content, so a named script keeps its kind whatever it holds.
  if (nome.ends_with(coda_script_linea)) return tipo_copione::linea;
  if (nome.ends_with(coda_script_treno)) return tipo_copione::treno;
  return dal_contenuto(testo);
}

std::optional<std::string> nome_linea_accanto(const std::string& nome_treno) {
  // The line script's name is taken from the train script's name alone, with no folder.
  const nomi_dai_file nomi = nomi_dai_copioni("", nome_treno);
  if (!nomi.nome_linea) return std::nullopt;
  return *nomi.nome_linea + std::string(coda_script_linea);
}

// Opening an already open URI replaces its whole entry. A URI that names no file stores nothing.
documento* documenti_aperti::apri(const std::string& uri, std::string testo, int versione) {
  const std::optional<std::string> percorso = percorso_da_uri(uri);
  if (!percorso) return nullptr;
  // The pointer returned stays valid until this URI is closed, since a map's entries do not move.
  documento& d = per_uri_[uri];
  d = {uri, *percorso, nome_di(*percorso), std::move(testo), versione, tipo_copione::sconosciuto};
  // Set after the entry is filled, because `riconosci` reads its name and text.
  d.tipo = riconosci(d.nome, d.testo);
  return &d;
}

documento* documenti_aperti::cambia(const std::string& uri, const std::vector<modifica>& modifiche,
                                    int versione) {
  documento* d = per_uri(uri);
  // A change to a URI that is not open is dropped.
  if (!d) return nullptr;
  applica_tutte(d->testo, modifiche);
  d->versione = versione;
  // A script recognised by its content may become another kind as it grows.
  d->tipo = riconosci(d->nome, d->testo);
  return d;
}

void documenti_aperti::chiudi(const std::string& uri) {
  // Closing a URI that is not open does nothing.
  per_uri_.erase(uri);
}

documento* documenti_aperti::per_uri(const std::string& uri) {
  const auto d = per_uri_.find(uri);
  return d == per_uri_.end() ? nullptr : &d->second;
}

const documento* documenti_aperti::per_percorso(const std::string& percorso) const {
  // A linear scan: when two URIs name one path, the first in URI order is returned.
  for (const auto& [uri, d] : per_uri_)
    if (d.percorso == percorso) return &d;
  return nullptr;
}

std::optional<std::string> documenti_aperti::percorso_linea(const documento& treno) {
  const std::optional<std::string> nome = nome_linea_accanto(treno.nome);
  if (!nome) return std::nullopt;
  // The train script's folder, separator included, joined to the line script's name.
  return cartella_di(treno.percorso) + *nome;
}

std::vector<const documento*> documenti_aperti::treni_di(const std::string& percorso_linea) const {
  std::vector<const documento*> treni;
  // Paths are compared as strings, so a folder spelled another way does not match.
  for (const auto& [uri, d] : per_uri_)
    if (d.tipo == tipo_copione::treno && documenti_aperti::percorso_linea(d) == percorso_linea)
      treni.push_back(&d);
  return treni;
}

}  // namespace compattatore::lsp
