#pragma once
// The folder the studio serves: its scripts listed, read and saved for the
// page, by the rules of app/comandi/regole_studio.h. Saves go through the
// same whole-file replacement as every command, one at a time.

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include "app/comandi/regole_studio.h"

namespace compattatore {

// What the service answers: an HTTP status, its body, and the version of
// the script it read or wrote (empty where there is none).
struct risposta_studio {
  int stato = 200;
  std::string corpo;
  std::string versione;
};

class cartella_studio {
 public:
  explicit cartella_studio(std::filesystem::path cartella);

  const std::filesystem::path& percorso() const { return cartella_; }

  // GET /api/cartella: the folder and the scripts the page opens, as JSON.
  risposta_studio descrivi() const;
  // GET /api/copione/KIND: the script's bytes as they are on disk.
  risposta_studio leggi(tipo_copione tipo) const;
  // PUT /api/copione/KIND: `corpo` becomes the bytes of the script `nome`.
  risposta_studio scrivi(tipo_copione tipo, const std::string& nome, const richiesta_scrittura& r,
                         const std::string& corpo);

 private:
  scelta_copioni scegli() const;

  std::filesystem::path cartella_;
  // The page's saves, one at a time: each compares and replaces as one.
  std::mutex scrittura_;
};

}  // namespace compattatore
