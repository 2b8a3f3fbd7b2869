#include "reader/codifica_copione.h"

#include <cstdint>
#include <cstdio>

#include "reader/codifica_copione_utf16.h"
#include "reader/righe_testo.h"
#include "store/windows1252.h"

namespace compattatore {
namespace {

const std::string segno_ordine = "\xEF\xBB\xBF";

// A character Windows-1252 cannot hold, as an author can see it: a control
// character of U+0080 to U+009F shows nothing on screen, so it is named by
// its code point.
std::string senza_posto(const std::string& carattere) {
  if (carattere.size() == 2 && static_cast<std::uint8_t>(carattere[0]) == 0xC2 &&
      static_cast<std::uint8_t>(carattere[1]) < 0xA0) {
    char codice[8];
    std::snprintf(codice, sizeof codice, "U+%04X", static_cast<std::uint8_t>(carattere[1]));
    return std::string("the control character ") + codice + " has no place in Windows-1252";
  }
  return "the character \"" + carattere + "\" has no place in Windows-1252";
}

// The line and column of a byte of the script, with the line's text.
segnalazione al_byte(const std::string& nome, const std::string& testo, std::size_t at) {
  const std::vector<riga_testo> righe = dividi_righe(testo);
  for (std::size_t n = 0; n < righe.size(); ++n) {
    const riga_testo& r = righe[n];
    if (at <= r.inizio + r.testo.size())
      return nuova_segnalazione(nome, static_cast<int>(n) + 1, static_cast<int>(at - r.inizio) + 1,
                                std::string(r.testo), "");
  }
  return nuova_segnalazione(nome, static_cast<int>(righe.size()), 1, "", "");
}

std::size_t lunghezza_utf8(std::uint8_t primo) {
  return primo >= 0xF0 ? 4 : primo >= 0xE0 ? 3 : primo >= 0xC0 ? 2 : 1;
}

// The first byte of a script that is not UTF-8, and whether UTF-8
// characters of two bytes or more stand before or after it: such a script
// was meant as UTF-8 and has a few stray bytes.
struct quasi_utf8 {
  std::size_t primo_guasto = 0;
  bool con_caratteri = false;
};
std::optional<quasi_utf8> utf8_con_guasti(const std::string& testo) {
  std::optional<quasi_utf8> esito;
  bool caratteri = false;
  for (std::size_t at = 0; at < testo.size();) {
    const auto b = static_cast<std::uint8_t>(testo[at]);
    const std::size_t n = lunghezza_utf8(b);
    if (b < 0x80) {
      ++at;
    } else if (n > 1 && at + n <= testo.size() &&
               utf8_valido(std::string_view(testo).substr(at, n))) {
      caratteri = true;
      at += n;
    } else {
      if (!esito) esito = quasi_utf8{at, false};
      ++at;
    }
  }
  if (esito) esito->con_caratteri = caratteri;
  return esito;
}

// Bytes the code page leaves undefined, one warning a line.
void avvisi_byte_indefiniti(const std::string& nome, const std::string& testo,
                            std::vector<segnalazione>& avvisi) {
  const std::vector<riga_testo> righe = dividi_righe(testo);
  for (std::size_t n = 0; n < righe.size(); ++n) {
    const std::string_view riga = righe[n].testo;
    for (std::size_t k = 0; k < riga.size(); ++k) {
      const auto b = static_cast<std::uint8_t>(riga[k]);
      if (byte_indefinito(b)) {
        char esadecimale[8];
        std::snprintf(esadecimale, sizeof esadecimale, "0x%02X", b);
        avvisi.push_back(
            nuova_svista(svista::byte_indefinito, nome, static_cast<int>(n) + 1,
                         static_cast<int>(k) + 1, std::string(riga),
                         std::string("byte ") + esadecimale +
                             " is no Windows-1252 character: the simulator shows it as it "
                             "pleases",
                         1));
        break;
      }
    }
  }
}

std::string descrizione(forma_utf16 forma) {
  return std::string(forma.ordine == ordine_byte::little_endian ? "little-endian" : "big-endian") +
         (forma.con_segno ? ", with a byte-order mark" : ", without a byte-order mark");
}

// A script saved as UTF-16: refused, with how to save it so that the reader
// can read it, and decoded where it can be for the rest of the check.
esito_codifica rifiuta_utf16(const std::string& nome, const std::string& testo, forma_utf16 forma) {
  esito_codifica esito;
  esito.testo = testo;
  std::string prima_riga;
  if (const std::optional<std::string> utf8 = utf16_in_utf8(testo, forma)) {
    esito_codifica letto = converti_copione(nome, *utf8, codifica_copione::utf8);
    if (!letto.errore) {
      esito.testo = std::move(letto.testo);
      esito.decodificato = true;
      const std::vector<riga_testo> righe = dividi_righe(esito.testo);
      if (!righe.empty()) prima_riga = std::string(righe.front().testo);
    }
  }
  esito.errore = nuova_segnalazione(
      nome, 1, 1, prima_riga,
      "the script is saved as UTF-16 (" + descrizione(forma) +
          "), which the reader does not read: it would find none of its keywords, so no row would "
          "be read; save it as UTF-8 or as Windows-1252 (\"ANSI\") and compile it again");
  return esito;
}

}  // namespace

esito_codifica converti_copione(const std::string& nome, const std::string& testo_letto,
                                codifica_copione codifica) {
  if (const std::optional<forma_utf16> utf16 = riconosci_utf16(testo_letto))
    return rifiuta_utf16(nome, testo_letto, *utf16);
  esito_codifica esito;
  std::string testo = testo_letto;
  if (codifica != codifica_copione::windows1252 && testo.starts_with(segno_ordine)) {
    testo.erase(0, segno_ordine.size());
    esito.avvisi.push_back(nuova_svista(svista::segno_ordine_byte, nome, 1, 1, "",
                                        "the script begins with a UTF-8 byte-order mark: "
                                        "passed over"));
  }
  bool ascii = true;
  for (char c : testo) ascii = ascii && static_cast<std::uint8_t>(c) < 0x80;
  const bool utf8 = codifica == codifica_copione::utf8 ||
                    (codifica == codifica_copione::indovina && !ascii && utf8_valido(testo));
  if (!utf8 || ascii) {
    if (codifica == codifica_copione::indovina && !ascii) {
      const std::optional<quasi_utf8> guasti = utf8_con_guasti(testo);
      if (guasti && guasti->con_caratteri) {
        segnalazione a = al_byte(nome, testo, guasti->primo_guasto);
        a.lunghezza = 1;
        a.tipo = svista::utf8_letto_come_windows1252;
        a.grado = descrizione_di(svista::utf8_letto_come_windows1252).grado;
        a.messaggio = "the script holds UTF-8 characters but reads as Windows-1252: line " +
                      std::to_string(a.riga) +
                      " holds a byte that is not UTF-8, so every non-ASCII letter is read as "
                      "two or three others (save the script as UTF-8, or give --encoding)";
        esito.avvisi.push_back(a);
      }
    }
    avvisi_byte_indefiniti(nome, testo, esito.avvisi);
    esito.testo = std::move(testo);
    return esito;
  }
  esito_conversione c = a_windows1252(testo);
  esito.convertito = true;
  if (!c.errore) {
    esito.testo = std::move(c.testo);
    return esito;
  }
  // The place of the character, counted in the script as written: a refused
  // script is read as it is, with its byte-order mark, so its places are
  // told in that same text.
  const std::size_t at = *c.errore;
  const std::size_t lunghezza =
      std::min(lunghezza_utf8(static_cast<std::uint8_t>(testo[at])), testo.size() - at);
  const std::string carattere = testo.substr(at, lunghezza);
  segnalazione errore = al_byte(nome, testo_letto, at + testo_letto.size() - testo.size());
  errore.lunghezza = static_cast<int>(lunghezza);
  errore.messaggio =
      utf8_valido(carattere) ? senza_posto(carattere) : "the script is not valid UTF-8 here";
  esito.errore = errore;
  esito.testo = std::move(testo);
  return esito;
}

}  // namespace compattatore
