/*
 * Serves a studio folder's two scripts to a web page. descrivi reports which line and train
 * scripts scegli_copioni picks among the folder's names, with each one's version; leggi returns
 * one script's bytes; scrivi replaces one after checking its name, its size and the version sent
 * with the request. Each of the three reads through leggi_copione, which accepts only a regular
 * file that is not a symbolic link and reads at most limite_copione bytes. The scrittura_ mutex
 * serializes saves, so a save's version check and replacement happen as one step.
 */
#include "app/comandi/cartella_studio.h"

#include <nlohmann/json.hpp>
#include <system_error>
#include <vector>

#include "files/file_sicuro.h"
#include "files/lettura_limitata.h"

namespace compattatore {
namespace {

// What stands under a name, links not followed.
sul_disco sul_disco_di(const std::filesystem::path& file) {
  std::error_code ec;
  const std::filesystem::file_status s = std::filesystem::symlink_status(file, ec);
  // A failed status query counts the same as a missing name, so a script whose status cannot be
  // read is reported as absent rather than refused.
  if (ec || s.type() == std::filesystem::file_type::not_found) return sul_disco::nulla;
  // symlink_status describes the link itself, so a link is caught here even when it points to a
  // regular file.
  if (std::filesystem::is_symlink(s)) return sul_disco::collegamento;
  return std::filesystem::is_regular_file(s) ? sul_disco::file : sul_disco::altro;
}

// A script read for the page: only a regular file of its own, no link, and
// never more than a script may hold.
struct copione_letto {
  std::optional<std::string> byte;  // nothing when absent or refused
  std::string motivo;               // why it was refused
};

copione_letto leggi_copione(const std::filesystem::path& file) {
  switch (sul_disco_di(file)) {
    case sul_disco::nulla:
      // Absent is not an error: both fields empty lets callers tell it apart from a refusal, which
      // always carries a reason.
      return {};
    case sul_disco::collegamento:
      return {std::nullopt, "it is a symbolic link"};
    case sul_disco::altro:
      return {std::nullopt, "it is not a regular file"};
    case sul_disco::file:
      break;
  }
  lettura_limitata l = leggi_limitato(file, limite_copione);
  // The file may vanish between the status check and the read; that is still reported as absent.
  if (l.esito == come_letto::assente) return {};
  if (!l.letto()) return {std::nullopt, motivo_lettura(l)};
  return {std::move(l.contenuto), ""};
}

nlohmann::json voce(const std::optional<std::string>& nome, const std::filesystem::path& cartella,
                    std::string& nota) {
  // An absent or refused script becomes JSON null; only a refusal adds its reason to the shared
  // note, joined with "; " so problems with both scripts appear in one note.
  if (!nome) return nullptr;
  const copione_letto c = leggi_copione(cartella / *nome);
  if (!c.byte) {
    if (!c.motivo.empty())
      nota += (nota.empty() ? "" : "; ") + *nome + " cannot be opened: " + c.motivo;
    return nullptr;
  }
  return {{"nome", *nome}, {"versione", versione_di(*c.byte)}};
}

risposta_studio testo(int stato, std::string motivo) { return {stato, std::move(motivo), ""}; }

}  // namespace

cartella_studio::cartella_studio(std::filesystem::path cartella)
    : cartella_(std::move(cartella)) {}

scelta_copioni cartella_studio::scegli() const {
  std::vector<std::string> nomi;
  std::error_code ec;
  // If listing fails at the start or midway, the loop stops and the choice is made from the names
  // gathered so far, possibly none, rather than failing the request.
  for (auto v = std::filesystem::directory_iterator(cartella_, ec);
       !ec && v != std::filesystem::directory_iterator(); v.increment(ec))
    nomi.push_back(v->path().filename().string());
  return scegli_copioni(std::move(nomi));
}

risposta_studio cartella_studio::descrivi() const {
  scelta_copioni scelta = scegli();
  nlohmann::json j;
  // u8string gives the path in UTF-8 whatever the system's narrow encoding; in C++20 its
  // characters are char8_t, hence the cast to hand them to the JSON value.
  j["cartella"] = reinterpret_cast<const char*>(cartella_.u8string().c_str());
  j["linea"] = voce(scelta.linea, cartella_, scelta.nota);
  j["treno"] = voce(scelta.treno, cartella_, scelta.nota);
  // The "nota" key appears only when a script was refused or scegli_copioni left a note of its
  // own.
  if (!scelta.nota.empty()) j["nota"] = scelta.nota;
  // A name in the folder's own bytes that is not UTF-8 is shown with the
  // replacement character rather than fail the whole answer.
  return {200, j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), ""};
}

risposta_studio cartella_studio::leggi(tipo_copione tipo) const {
  const scelta_copioni scelta = scegli();
  const std::optional<std::string>& nome =
      tipo == tipo_copione::linea ? scelta.linea : scelta.treno;
  // 404 when nothing of that kind was chosen, with scegli_copioni's note as the reason when it
  // gave one.
  if (!nome)
    return testo(404, scelta.nota.empty() ? "the folder holds no such script" : scelta.nota);
  const copione_letto c = leggi_copione(cartella_ / *nome);
  // A script refused after being chosen is a 409; one that vanished since the listing is a 404.
  if (!c.byte)
    return c.motivo.empty() ? testo(404, *nome + " is no longer in the folder")
                            : testo(409, *nome + " cannot be opened: " + c.motivo);
  std::string versione = versione_di(*c.byte);
  return {200, std::move(*c.byte), std::move(versione)};
}

risposta_studio cartella_studio::scrivi(tipo_copione tipo, const std::string& nome,
                                        const richiesta_scrittura& r, const std::string& corpo) {
  // Name and size are checked before taking the lock, so these refusals never wait behind another
  // save.
  if (const std::optional<std::string> difetto = difetto_nome_copione(tipo, nome))
    return testo(400, "cannot save \"" + nome + "\": " + *difetto);
  if (corpo.size() > limite_copione)
    return testo(413, "the script is larger than the " + std::to_string(limite_copione) +
                          " bytes a script may hold");
  const std::filesystem::path file = cartella_ / nome;
  // The lock covers the status check, the comparison and the replacement, so two saves that name
  // the same expected version cannot both pass decidi_scrittura.
  std::lock_guard<std::mutex> uno_alla_volta(scrittura_);
  const sul_disco presente = sul_disco_di(file);
  std::optional<std::string> versione_presente;
  // The present version is computed only when the request carries one to compare; an existing file
  // that cannot be read is a 409 rather than a save with no version.
  if (presente == sul_disco::file && r.versione) {
    const copione_letto c = leggi_copione(file);
    if (!c.byte && !c.motivo.empty())
      return testo(409, nome + " cannot be read to compare it: " + c.motivo);
    // No bytes and no reason means the file vanished after the status check, so versione_presente
    // stays empty.
    if (c.byte) versione_presente = versione_di(*c.byte);
  }
  if (const std::optional<rifiuto_studio> no = decidi_scrittura(nome, r, presente, versione_presente))
    return testo(no->stato, no->motivo);
  try {
    sostituisci_file(file, corpo);
  } catch (const errore_file& e) {
    // A failed replacement becomes a 500 carrying the errore_file message.
    return testo(500, e.what());
  }
  // A save answers with an empty body and the version of the bytes just written.
  return {200, "", versione_di(corpo)};
}

}  // namespace compattatore
