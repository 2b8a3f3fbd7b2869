/*
 * Builds the hover for a position in a script. The rows are split again, and the field under the
 * cursor is found from its UTF-16 column. A header explains its section, a row's first field its
 * row kind, and any other field its column and how its value is stored. Over a station row the
 * text also tells what the given last check stored for the station at that row's position. The
 * range of the answer covers the field.
 */
#include "app/lsp/sorvolo.h"

#include <cctype>

#include "app/lsp/diagnostiche.h"
#include "app/lsp/righe_copione.h"
#include "app/servizi/spiegazione.h"
#include "reader/lessico.h"
#include "store/windows1252.h"

namespace compattatore::lsp {
namespace {

// Hours are not padded or wrapped: 3725 gives "1:02:05", 90000 gives "25:00:00".
std::string orario(std::int32_t secondi) {
  const auto due = [](std::int32_t n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  return std::to_string(secondi / 3600) + ":" + due(secondi / 60 % 60) + ":" + due(secondi % 60);
}

// indice counts the keyword as field 0, so the first column is column 1.
std::string di_colonna(const colonna& c, std::string_view testo, std::size_t indice,
                       const tipo_riga& tipo) {
  std::string significato = c.significato;
  if (!significato.empty()) significato[0] = static_cast<char>(std::toupper(significato[0]));
  std::string t = "**" + c.titolo() + "**: column " + std::to_string(indice) + " of a " +
                  tipo.nome + " row\n\nValues: " + intervallo_colonna(c) + ".\n\n" + c.significato +
                  ".";
  // Only number columns go on to tell how the value is read and stored.
  if (c.tipo == tipo_colonna::testo) return t;
  // An empty field is read as 0, and the text says so in place of the value.
  const std::optional<std::int64_t> v =
      testo.empty() ? std::optional<std::int64_t>(0) : valore_intero(testo);
  const std::string scritto = testo.empty() ? "An empty field reads as 0 and" : std::string(testo);
  if (!v)
    return t + "\n\n\"" + std::string(testo) + "\" is not a whole number: the reader stops here.";
  // When conservato_altrimenti gives a value, that value, not the one written, is what the store
  // holds.
  if (const auto altrimenti = conservato_altrimenti(c, *v))
    return t + "\n\n" + scritto + " is stored as " + std::to_string(*altrimenti) + ".";
  return t + "\n\n" + scritto + " is stored as written.";
}

// The station of a row as the last check stored it, by its position.
std::string stazione_letta(const controllo_copioni* ultimo, std::string_view posizione) {
  // Stations are matched by the position stored in valore_c, from voce_prima_stazione up to the
  // final result's station count.
  const std::optional<std::int64_t> p = valore_intero(posizione);
  if (!ultimo || !p) return "";
  const scenario_senza_profilo& s = ultimo->esito.finale;
  for (std::int32_t k = voce_prima_stazione; k <= ultimo->esito.esito_finale.stazioni; ++k) {
    const voce& v = s.voci[static_cast<std::size_t>(k)];
    if (v.valore_c != *p) continue;
    std::string t = "\n\n---\n\nStation " + std::to_string(k) + ", " + da_windows1252(v.testo) +
                    ": area " + std::to_string(v.valore_a) + " to " + std::to_string(v.valore_b) +
                    " m; ";
    // Neither a time nor a stop: the station is only run through.
    if (v.valore_d == 0 && v.byte2 == 0) return t + "run through, no scheduled time.";
    // byte2 holds the stop in seconds: 45 with valore_d 30600 gives "stops 45 s, scheduled at
    // 8:30:00".
    const std::string sosta =
        v.byte2 == 0 ? "run through" : "stops " + std::to_string(v.byte2) + " s";
    return t + sosta + ", scheduled at " + orario(v.valore_d) + ".";
  }
  // No stored station has this position.
  return "\n\n---\n\nNot stored by the last check: the row was refused or not reached.";
}

}  // namespace

std::optional<nlohmann::json> sorvolo(const documento& d, const controllo_copioni* ultimo,
                                      posizione p) {
  const lingua_copione* di_documento = lingua_di(d);
  if (!di_documento) return std::nullopt;
  const lingua_copione& lingua = *di_documento;
  const std::vector<riga_copione> righe = righe_copione(d.testo, lingua);
  if (p.riga < 0 || p.riga >= static_cast<int>(righe.size())) return std::nullopt;
  const riga_copione& r = righe[static_cast<std::size_t>(p.riga)];
  // A cursor just past the last character still counts, so a field ending the row can be hovered.
  if (p.carattere > unita_utf16(r.testo, r.testo.size())) return std::nullopt;
  // The UTF-16 column becomes a byte offset; a negative index means no field is there.
  const int n = campo_in(r.campi, r.testo, byte_di_unita(r.testo, p.carattere));
  if (n < 0) return std::nullopt;
  const campo_riga& campo = r.campi[static_cast<std::size_t>(n)];

  std::string testo;
  if (r.intestazione) {
    // A header that opens no known section has nothing to explain.
    if (!r.in_sezione) return std::nullopt;
    testo = "```text\n" + spiega_sezione(lingua, *r.in_sezione) + "```";
  } else if (n == 0 && r.tipo) {
    testo = "```text\n" + spiega_tipo(lingua, *r.tipo) + "```";
  } else if (r.tipo && n > 0) {
    testo = di_colonna(r.tipo->colonne[static_cast<std::size_t>(n - 1)], campo.testo,
                       static_cast<std::size_t>(n), *r.tipo);
  } else {
    return std::nullopt;
  }
  // The stored station is added whichever field of the row the cursor is on.
  if (r.tipo && std::string_view(r.tipo->parola) == "stazione" && r.campi.size() > 1)
    testo += stazione_letta(ultimo, r.campi[1].testo);

  const std::string_view riga = r.testo;
  return nlohmann::json{{"contents", {{"kind", "markdown"}, {"value", testo}}},
                        {"range", json_intervallo({{p.riga, unita_utf16(riga, campo.inizio)},
                                                   {p.riga, unita_utf16(riga, campo.fine)}})}};
}

}  // namespace compattatore::lsp
