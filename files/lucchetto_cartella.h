#pragma once
// One replacement at a time in a folder: the lock is held on a lock file in
// that folder for the whole replacement, by any run of the program or the
// authoring tool. A run that finds it held waits a bounded time, then gives
// up with a message. The lock file goes again when the lock is let go; one
// left by a run that was killed is taken over by the next.

#include <chrono>
#include <filesystem>
#include <memory>

namespace compattatore {

class lucchetto_cartella {
 public:
  // Holds the lock of `cartella`, waiting for another run to let it go.
  // Throws errore_file naming `file`, the file about to be replaced, when
  // the lock file cannot be made or the wait runs out.
  lucchetto_cartella(const std::filesystem::path& cartella, const std::filesystem::path& file);
  ~lucchetto_cartella();
  lucchetto_cartella(const lucchetto_cartella&) = delete;
  lucchetto_cartella& operator=(const lucchetto_cartella&) = delete;

  struct stato;

 private:
  std::unique_ptr<stato> stato_;
};

// How long a run waits for another's lock: 10 s unless a test says otherwise.
std::chrono::milliseconds attesa_lucchetto();
void imposta_attesa_lucchetto(std::chrono::milliseconds attesa);

// The reason given when the wait runs out.
std::string motivo_lucchetto_occupato(std::chrono::milliseconds attesa);

}  // namespace compattatore
