#include "reader/avvisi.h"

#include <cstdint>
#include <cstdio>

#include "reader/lettore_campi.h"
#include "reader/parole_chiave.h"
#include "store/windows1252.h"

namespace compattatore {
namespace {

// The fields of a row kind after its keyword field, in the reader's order.
enum class campo { numero, testo };

struct tipo_riga {
  const char* chiavi[2];  // all must be in the keyword field (second may be null)
  bool senza_caso;
  std::vector<campo> campi;
};

std::vector<campo> numeri(int n) {
  return std::vector<campo>(static_cast<std::size_t>(n), campo::numero);
}

std::vector<campo> con_testo(int n) {
  std::vector<campo> c = numeri(n);
  c.push_back(campo::testo);
  return c;
}

const std::vector<tipo_riga>& righe_linea() {
  static const std::vector<tipo_riga> tipi = {
      {{"lunghezza", "percorso"}, true, numeri(1)},  {{"progressiva", nullptr}, false, numeri(3)},
      {{"sfondo", nullptr}, false, numeri(1)},       {{"ripetizione", "segnali"}, false, numeri(2)},
      {{"pendenza", nullptr}, true, numeri(2)},      {{"curva", nullptr}, true, numeri(2)},
      {{"montagna", nullptr}, true, numeri(3)},      {{"indicatori_v", nullptr}, true, numeri(9)},
      {{"cartello", "indicat"}, true, con_testo(1)},
  };
  return tipi;
}

const std::vector<tipo_riga>& righe_treno() {
  static const std::vector<tipo_riga> tipi = {
      {{"frenata", "massa"}, true, numeri(1)},      {{"vetture", nullptr}, true, numeri(1)},
      {{"velocit", nullptr}, true, numeri(2)},      {{"aderenza", nullptr}, true, numeri(2)},
      {{"orologio", nullptr}, true, numeri(3)},     {{"sabbia", nullptr}, true, numeri(1)},
      {{"segnale", nullptr}, true, numeri(11)},     {{"rallentamento", nullptr}, true, numeri(6)},
      {{"abbattimento", nullptr}, true, numeri(2)}, {{"stazione", nullptr}, true, con_testo(16)},
  };
  return tipi;
}

bool corrisponde(const tipo_riga& t, const std::string& parola) {
  for (const char* chiave : t.chiavi) {
    if (!chiave) continue;
    if (t.senza_caso ? !contiene_senza_caso(parola, chiave) : !contiene(parola, chiave))
      return false;
  }
  return true;
}

// The lines of a script, without their line ends.
std::vector<std::string> righe_di(const std::string& testo) {
  std::vector<std::string> righe;
  std::size_t inizio = 0;
  while (inizio < testo.size()) {
    std::size_t fine = inizio;
    while (fine < testo.size() && testo[fine] != '\r' && testo[fine] != '\n') ++fine;
    righe.push_back(testo.substr(inizio, fine - inizio));
    if (fine < testo.size() && testo[fine] == '\r' && fine + 1 < testo.size() &&
        testo[fine + 1] == '\n')
      ++fine;
    inizio = fine + 1;
  }
  return righe;
}

bool vuoto(const std::string& t) {
  return t.find_first_not_of(" \t,") == std::string::npos;
}

// A row read on its own line as the reader reads it: what is left on the
// line once its fields are read. Nothing when the row does not end on its
// line (the reader tells that itself) or a field does not read.
std::optional<std::string> resto_riga(const std::string& riga, const tipo_riga& tipo) {
  lettore_campi campi(riga + "\n");
  try {
    campi.leggi_testo();
    for (campo c : tipo.campi) {
      if (campi.fine()) return std::nullopt;
      if (c == campo::numero)
        campi.leggi_int32();
      else
        campi.leggi_testo();
    }
  } catch (const errore_lettura&) {
    return std::nullopt;
  }
  if (campi.fine()) return std::string();
  std::string resto;
  // Read what is left field by field: every field is a further candidate
  // keyword for the reader, never part of the row.
  while (!campi.fine()) {
    const std::string f = campi.leggi_testo();
    if (!resto.empty() || !f.empty()) resto += (resto.empty() ? "" : ", ") + f;
  }
  return resto;
}

void avvisi_righe(const copione& c, const std::vector<tipo_riga>& tipi,
                  std::vector<avviso>& avvisi) {
  const std::vector<std::string> righe = righe_di(*c.testo);
  for (std::size_t n = 0; n < righe.size(); ++n) {
    const std::string& riga = righe[n];
    const std::size_t virgola = riga.find(',');
    const std::string parola = riga.substr(0, virgola);
    // A "-" disables a row, and "[...]" heads a section.
    if (contiene(parola, "-") || (contiene(parola, "[") && contiene(parola, "]"))) continue;
    for (const tipo_riga& tipo : tipi) {
      if (!corrisponde(tipo, parola)) continue;
      const std::optional<std::string> resto = resto_riga(riga, tipo);
      if (resto && !vuoto(*resto)) {
        const bool con_nome = tipo.campi.back() == campo::testo;
        const std::size_t primo = riga.find_first_not_of(" \t");
        avvisi.push_back({c.nome, static_cast<int>(n) + 1, static_cast<int>(primo) + 1, riga,
                          "text left over after the last field of the row: \"" + *resto +
                              "\" is read as further fields" +
                              (con_nome ? " (a comma inside a name cuts it)" : "")});
      }
      break;
    }
  }
}

void avvisi_codifica(const copione& c, std::vector<avviso>& avvisi) {
  const std::vector<std::string> righe = righe_di(*c.testo);
  for (std::size_t n = 0; n < righe.size(); ++n) {
    const std::string& riga = righe[n];
    for (std::size_t k = 0; k < riga.size(); ++k) {
      const auto b = static_cast<std::uint8_t>(riga[k]);
      if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) {
        char esadecimale[8];
        std::snprintf(esadecimale, sizeof esadecimale, "0x%02X", b);
        avvisi.push_back({c.nome, static_cast<int>(n) + 1, static_cast<int>(k) + 1, riga,
                          std::string("byte ") + esadecimale +
                              " is no Windows-1252 character: the simulator shows it as it "
                              "pleases"});
        break;  // one per line is enough to find it
      }
    }
  }
}

}  // namespace

std::vector<avviso> avvisi_copioni(const copione& linea, const copione& treno) {
  std::vector<avviso> avvisi;
  if (linea.testo) {
    avvisi_righe(linea, righe_linea(), avvisi);
    avvisi_codifica(linea, avvisi);
  }
  if (treno.testo) {
    const bool generale = contiene_senza_caso(*treno.testo, "[generale]");
    bool stazione = false;
    for (const std::string& riga : righe_di(*treno.testo)) {
      const std::string parola = riga.substr(0, riga.find(','));
      stazione = stazione || (contiene_senza_caso(parola, "stazione") && !contiene(parola, "-"));
    }
    if (!generale)
      avvisi.push_back({treno.nome, 0, 0, "",
                        "the train script has no \"[generale]\" field: none of its rows is read"});
    if (!stazione)
      avvisi.push_back(
          {treno.nome, 0, 0, "", "the train script has no station row (is it the line script?)"});
    avvisi_righe(treno, righe_treno(), avvisi);
    avvisi_codifica(treno, avvisi);
  }
  return avvisi;
}

namespace {

// A character Windows-1252 cannot hold, as an author can see it: a control
// character of U+0080 to U+009F shows nothing on screen, so it is named by
// its code point.
std::string senza_posto(const std::string& carattere) {
  if (carattere.size() == 2 && static_cast<std::uint8_t>(carattere[0]) == 0xC2) {
    char codice[8];
    std::snprintf(codice, sizeof codice, "U+%04X",
                  0x80u + (static_cast<std::uint8_t>(carattere[1]) & 0x3Fu));
    if (static_cast<std::uint8_t>(carattere[1]) < 0xA0)
      return std::string("the control character ") + codice + " has no place in Windows-1252";
  }
  return "the character \"" + carattere + "\" has no place in Windows-1252";
}

}  // namespace

esito_codifica converti_copione(const std::string& nome, const std::string& testo,
                                codifica_copione codifica) {
  esito_codifica esito;
  bool ascii = true;
  for (char c : testo) ascii = ascii && static_cast<std::uint8_t>(c) < 0x80;
  const bool utf8 = codifica == codifica_copione::utf8 ||
                    (codifica == codifica_copione::indovina && !ascii && utf8_valido(testo));
  if (!utf8 || ascii) {
    esito.testo = testo;
    return esito;
  }
  esito_conversione c = a_windows1252(testo);
  esito.convertito = true;
  if (!c.errore) {
    esito.testo = std::move(c.testo);
    return esito;
  }
  // The place of the character, counted in the script as written.
  const std::size_t at = *c.errore;
  int riga = 1;
  std::size_t inizio_riga = 0;
  for (std::size_t k = 0; k < at; ++k) {
    if (testo[k] == '\n' || (testo[k] == '\r' && (k + 1 >= testo.size() || testo[k + 1] != '\n'))) {
      ++riga;
      inizio_riga = k + 1;
    }
  }
  std::size_t fine_riga = at;
  while (fine_riga < testo.size() && testo[fine_riga] != '\r' && testo[fine_riga] != '\n')
    ++fine_riga;
  std::size_t lunghezza = 1;
  const auto primo = static_cast<std::uint8_t>(testo[at]);
  if (primo >= 0xC0) lunghezza = primo >= 0xF0 ? 4 : primo >= 0xE0 ? 3 : 2;
  const std::string carattere = testo.substr(at, std::min(lunghezza, testo.size() - at));
  esito.errore = avviso{
      nome, riga, static_cast<int>(at - inizio_riga) + 1,
      testo.substr(inizio_riga, fine_riga - inizio_riga),
      utf8_valido(carattere) ? senza_posto(carattere) : "the script is not valid UTF-8 here"};
  return esito;
}

}  // namespace compattatore
