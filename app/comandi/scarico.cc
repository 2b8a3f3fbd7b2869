#include "app/comandi/scarico.h"

#include <charconv>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "compact/decodifica.h"
#include "compact/disposizione_record.h"
#include "reader/lingua.h"
#include "store/guasto_programma.h"
#include "store/scenario.h"
#include "store/windows1252.h"

namespace compattatore {
namespace {

using json = nlohmann::ordered_json;

// What an item row holds, from its number and, between the stations and the
// sign texts, from its content: a sign row carries only its text.
std::string ruolo_voce(int r, const voce& v) {
  if (r == 0) return "unused";
  if (r >= voce_progressiva_tre && r <= voce_progressiva_uno) return "kilometric reference";
  if (r >= voce_totali) return "header value";
  if (v == voce{}) return "empty";
  if (v.senza_numeri()) return "sign text";
  return "station";
}

std::string nome_tag(tipo_valore t) {
  return valore_di(t).etichetta;
}

// A JSON record with, beside its fields, the script column each came from
// where one did: {"valore_c": 1800, ..., "columns": {"valore_c": "stazione:
// position (m)"}}.
template <typename Colonne>
json con_colonne(json record, Colonne colonne_del_campo) {
  json colonne = json::object();
  for (const auto& [campo, valore] : record.items()) {
    const std::string da = colonne_del_campo(campo);
    if (!da.empty()) colonne[campo] = da;
  }
  if (!colonne.empty()) record["columns"] = std::move(colonne);
  return record;
}

// The script columns of each field of a route cell, by the cell's type: a
// route has thousands of cells and a handful of types.
class colonne_celle {
 public:
  const std::string& di(const std::string& campo, int tipo_cella) {
    auto [voce, nuova] = memoria_.try_emplace({campo, tipo_cella});
    if (nuova) voce->second = colonne_di(parte_store::cella, campo, tipo_cella, "", 0);
    return voce->second;
  }

 private:
  std::map<std::pair<std::string, int>, std::string> memoria_;
};

constexpr char cifre_esadecimali[] = "0123456789abcdef";

// "\xHH" or "\u00HH" for a character code.
std::string escape(const char* prefisso, unsigned char codice) {
  return std::string(prefisso) + cifre_esadecimali[codice >> 4] + cifre_esadecimali[codice & 0xf];
}

// U+0080 to U+009F in UTF-8 at byte i: its code, or 0.
unsigned char controllo_c1(const std::string& t, std::size_t i) {
  if (static_cast<unsigned char>(t[i]) != 0xc2 || i + 1 >= t.size()) return 0;
  const auto c = static_cast<unsigned char>(t[i + 1]);
  return c >= 0x80 && c <= 0x9f ? c : 0;
}

// A text as a terminal may show it: a control character, in its byte or
// as the UTF-8 of U+0080 to U+009F, is written as \xHH or \u00HH, and a
// backslash is doubled, so that every text reads back unambiguously and
// none acts on the terminal.
std::string senza_controlli(const std::string& t) {
  std::string r;
  r.reserve(t.size());
  for (std::size_t i = 0; i < t.size(); ++i) {
    const auto b = static_cast<unsigned char>(t[i]);
    if (const unsigned char c1 = controllo_c1(t, i)) {
      r += escape("\\u00", c1);
      ++i;
    } else if (b < 0x20 || b == 0x7f) {
      r += escape("\\x", b);
    } else {
      r += b == '\\' ? std::string("\\\\") : std::string(1, t[i]);
    }
  }
  return r;
}

// One CSV field: control characters escaped, quoted when it holds a
// separator or a quote.
std::string campo_csv(const std::string& testo) {
  const std::string t = senza_controlli(testo);
  if (t.find_first_of(",\"") == std::string::npos) return t;
  std::string q = "\"";
  for (char c : t) {
    if (c == '"') q += '"';
    q += c;
  }
  return q + "\"";
}

// JSON as the library writes it escapes the control bytes below 0x20 but
// leaves DEL and U+0080 to U+009F as they are; those, found only inside
// strings, are escaped here too.
std::string json_mostrabile(const std::string& testo) {
  std::string r;
  r.reserve(testo.size());
  for (std::size_t i = 0; i < testo.size(); ++i) {
    if (const unsigned char c1 = controllo_c1(testo, i)) {
      r += escape("\\u00", c1);
      ++i;
    } else if (testo[i] == '\x7f') {
      r += escape("\\u00", 0x7f);
    } else {
      r += testo[i];
    }
  }
  return r;
}

// The shortest text that reads back as the same double.
std::string numero(double d) {
  char buffer[64];
  auto [fine, ec] = std::to_chars(buffer, buffer + sizeof buffer, d);
  return ec == std::errc() ? std::string(buffer, fine) : std::string("nan");
}

// A record's fields as its layout lists them, each named as in the layout;
// a text comes out in UTF-8.
template <typename Record, std::size_t N>
void aggiungi_campi(json& j, const std::array<campo_record<Record>, N>& disposizione,
                    const Record& r) {
  for (const campo_record<Record>& c : disposizione) {
    if (c.file.forma == forma_campo::testo)
      j[c.file.nome] = da_windows1252(r.*c.testo);
    else if (c.file.con_segno)
      j[c.file.nome] = c.leggi(r);
    else
      j[c.file.nome] = static_cast<std::uint64_t>(c.leggi(r));
    // The type code of a cell is followed by its name.
    if constexpr (std::is_same_v<Record, cella>)
      if (&c == &disposizione.front())
        j["type_name"] = std::string(nome_tipo_cella(static_cast<std::uint8_t>(c.leggi(r))));
  }
}

json cella_json(std::size_t i, const cella& c) {
  json j{{"index", i}, {"metre", i * static_cast<std::size_t>(metri_per_cella)}};
  aggiungi_campi(j, disposizione_cella, c);
  return j;
}

json voce_json(int r, const voce& v) {
  json j{{"row", r}, {"role", ruolo_voce(r, v)}};
  aggiungi_campi(j, disposizione_voce, v);
  return j;
}

json valore_json(const valore_profilo& e) {
  if (e.tipo == tipo_valore::vuoto) return nullptr;
  if (e.tipo == tipo_valore::intero16) return static_cast<std::int16_t>(e.valore);
  return e.valore;
}

std::string valore_csv(const valore_profilo& e) {
  if (e.tipo == tipo_valore::vuoto) return "";
  if (e.tipo == tipo_valore::intero16) return std::to_string(static_cast<std::int16_t>(e.valore));
  return numero(e.valore);
}

// A JSON object's values in the order of its keys, as one CSV record.
std::string record_csv(const json& oggetto) {
  std::string r;
  bool primo = true;
  for (const auto& [chiave, valore] : oggetto.items()) {
    if (!primo) r += ',';
    primo = false;
    if (valore.is_string())
      r += campo_csv(valore.get<std::string>());
    else
      r += valore.dump();
  }
  return r + "\n";
}

// The keys of a record, as the CSV header row.
std::string intestazione_csv(const json& oggetto) {
  std::string r;
  for (const auto& [chiave, valore] : oggetto.items()) r += (r.empty() ? "" : ",") + chiave;
  return r + "\n";
}

// A JSON document written record by record, one record per line, as it
// goes: a track plan of a million metres would take hundreds of megabytes
// as one tree or one text.
class documento_json {
 public:
  documento_json(std::ostream& uscita, const std::string& file, const char* tipo,
                 const char* elenco)
      : uscita_(uscita) {
    // A file name need not be UTF-8: bytes that are not are shown as U+FFFD.
    uscita_ << "{\n  \"file\": "
            << json_mostrabile(json(file).dump(-1, ' ', false, json::error_handler_t::replace))
            << ",\n  \"kind\": " << json(tipo).dump() << ",\n  \"" << elenco << "\": [";
  }
  void aggiungi(const json& record) {
    uscita_ << (primo_ ? "\n    " : ",\n    ") << json_mostrabile(record.dump());
    primo_ = false;
  }
  void chiudi() { uscita_ << (primo_ ? "]\n}\n" : "\n  ]\n}\n"); }

 private:
  std::ostream& uscita_;
  bool primo_ = true;
};

}  // namespace

void scarica(const descrizione_file_dati& file, std::string_view nome_file, std::string_view byte,
             formato_scarico formato, std::ostream& uscita) {
  const std::string nome = std::filesystem::path(std::string(nome_file)).filename().string();
  switch (file.tipo) {
    case tipo_file_dati::percorso: {
      const std::vector<cella> celle = decodifica_percorso(byte);
      if (formato == formato_scarico::csv) {
        uscita << intestazione_csv(cella_json(0, cella{}));
        for (std::size_t i = 0; i < celle.size(); ++i)
          uscita << record_csv(cella_json(i, celle[i]));
        return;
      }
      documento_json d(uscita, nome, file.nome, file.record);
      colonne_celle colonne;
      for (std::size_t i = 0; i < celle.size(); ++i) {
        const int tipo = static_cast<int>(celle[i].tipo_cella);
        d.aggiungi(con_colonne(cella_json(i, celle[i]),
                               [&](const std::string& campo) { return colonne.di(campo, tipo); }));
      }
      return d.chiudi();
    }
    case tipo_file_dati::voci: {
      const auto voci = decodifica_voci(byte);
      if (formato == formato_scarico::csv) {
        uscita << intestazione_csv(voce_json(0, voce{}));
        for (int r = 0; r < numero_voci; ++r) uscita << record_csv(voce_json(r, voci[r]));
        return;
      }
      documento_json d(uscita, nome, file.nome, file.record);
      for (int r = 0; r < numero_voci; ++r)
        d.aggiungi(con_colonne(voce_json(r, voci[r]), [&](const std::string& campo) {
          return colonne_di(parte_store::voce, campo, -1, ruolo_voce(r, voci[r]), r);
        }));
      return d.chiudi();
    }
    case tipo_file_dati::tracciato: {
      // The whole file is checked before the first metre is handed on: a
      // file that does not decode prints nothing, as for the other files.
      static_assert(campi_metro.size() == 2, "a metre is its x and its y");
      std::string intestazione_metri = "metre";
      for (const campo_file& c : campi_metro)
        intestazione_metri += std::string(",") + c.nome + "_tag," + c.nome;
      intestazione_metri += "\n";
      std::optional<documento_json> d;
      visita_tracciato(byte, [&](std::int32_t m, const valore_profilo& x, const valore_profilo& y) {
        if (formato == formato_scarico::csv) {
          if (m == 0) uscita << intestazione_metri;
          uscita << m << ',' << nome_tag(x.tipo) << ',' << valore_csv(x) << ',' << nome_tag(y.tipo)
                 << ',' << valore_csv(y) << '\n';
          return;
        }
        if (!d) d.emplace(uscita, nome, file.nome, file.record);
        json metro{{"metre", m}};
        for (std::size_t k = 0; k < campi_metro.size(); ++k) {
          const valore_profilo& v = k == 0 ? x : y;
          metro[campi_metro[k].nome] = valore_json(v);
          metro[std::string(campi_metro[k].nome) + "_tag"] = nome_tag(v.tipo);
        }
        d->aggiungi(metro);
      });
      if (d) d->chiudi();
      return;
    }
  }
  throw guasto_programma("a data file of no known kind");
}

void scarica(std::string_view nome_file, std::string_view byte, formato_scarico formato,
             std::ostream& uscita) {
  const descrizione_file_dati* file = file_dati_di(nome_file);
  if (!file) throw errore_decodifica(0, "the name of a data file, " + modelli_nomi_file_dati());
  scarica(*file, nome_file, byte, formato, uscita);
}

std::string scarica(std::string_view nome_file, std::string_view byte, formato_scarico formato) {
  std::ostringstream uscita;
  scarica(nome_file, byte, formato, uscita);
  return uscita.str();
}

}  // namespace compattatore
