/*
 * Builds and reads back the hidden names of a replacement's temporary files, and the journal and
 * lock names of a folder. nome_temporaneo joins ".", the target's name, a kind mark and six random
 * characters; riconosci_temporaneo undoes that join. Names pass through UTF-8 text, so the string
 * work is the same on every system.
 */
#include "files/nomi_temporanei.h"

#include <random>

namespace compattatore {
namespace {

// The count of random characters at the end of each name; the mkstemp model, the random draw and
// the recogniser all use it.
constexpr std::size_t lunghezza_caso = 6;

std::string segno(tipo_temporaneo tipo) {
  return tipo == tipo_temporaneo::nuovo ? ".~nuovo." : ".~vecchio.";
}

bool alfanumerico(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool finisce_con(const std::string& testo, const std::string& coda) {
  return testo.size() >= coda.size() &&
         testo.compare(testo.size() - coda.size(), coda.size(), coda) == 0;
}

}  // namespace

std::filesystem::path nome_temporaneo(const std::filesystem::path& file, tipo_temporaneo tipo,
                                      const std::string& sei) {
  return cartella_di(file) / nome_da_testo("." + testo_nome(file.filename()) + segno(tipo) + sei);
}

std::string modello_temporaneo(const std::filesystem::path& file, tipo_temporaneo tipo) {
  return nome_temporaneo(file, tipo, std::string(lunghezza_caso, 'X')).string();
}

std::string sei_caratteri_casuali() {
  static const char lettere[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  static std::mt19937_64 caso{std::random_device{}()};
  std::string sei;
  // sizeof lettere counts the closing zero, so the modulo picks among the 62 letters and digits
  // alone.
  for (std::size_t i = 0; i < lunghezza_caso; ++i) sei += lettere[caso() % (sizeof lettere - 1)];
  return sei;
}

std::optional<temporaneo_riconosciuto> riconosci_temporaneo(const std::filesystem::path& nome) {
  const std::string testo = testo_nome(nome);
  // A name of six characters or fewer, or one not starting with ".", cannot hold the dot, a mark
  // and the random part.
  if (testo.size() <= lunghezza_caso || testo.front() != '.') return std::nullopt;
  const std::string senza_caso = testo.substr(0, testo.size() - lunghezza_caso);
  for (char c : testo.substr(senza_caso.size()))
    if (!alfanumerico(c)) return std::nullopt;
  for (tipo_temporaneo tipo : {tipo_temporaneo::nuovo, tipo_temporaneo::vecchio}) {
    const std::string coda = segno(tipo);
    if (!finisce_con(senza_caso, coda)) continue;
    // Drops the leading "." and the mark: ".a.txt.~nuovo.Ab12cd" leaves ".a.txt.~nuovo.", then
    // "a.txt".
    const std::string file = senza_caso.substr(1, senza_caso.size() - 1 - coda.size());
    // A name such as "..~nuovo.Ab12cd" names no target, so it is not taken as a temporary file.
    if (file.empty()) return std::nullopt;
    return temporaneo_riconosciuto{tipo, nome_da_testo(file)};
  }
  return std::nullopt;
}

std::filesystem::path file_giornale(const std::filesystem::path& cartella) {
  return cartella / ".compattatore.giornale";
}

std::filesystem::path file_lucchetto(const std::filesystem::path& cartella) {
  return cartella / ".compattatore.lucchetto";
}

std::filesystem::path cartella_di(const std::filesystem::path& file) {
  const std::filesystem::path cartella = file.parent_path();
  // A bare file name has an empty parent; "." keeps the joined path relative to the working
  // folder.
  return cartella.empty() ? std::filesystem::path(".") : cartella;
}

std::string testo_nome(const std::filesystem::path& nome) {
  const std::u8string testo = nome.u8string();
  return std::string(testo.begin(), testo.end());
}

std::filesystem::path nome_da_testo(const std::string& testo) {
  return std::filesystem::path(std::u8string(testo.begin(), testo.end()));
}

}  // namespace compattatore
