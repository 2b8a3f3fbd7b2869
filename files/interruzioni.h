#pragma once
// Work that must not be cut short by a request to end the process: Ctrl-C,
// a termination request, a closed terminal (and on Windows the console's
// control events). While an interruzioni_rinviate lives, such a request
// waits; when the last one goes, the request takes its usual course. A
// replacement of files thus ends whole, or undone, and leaves none of its
// temporary files.

#include <memory>

namespace compattatore {

class interruzioni_rinviate {
 public:
  interruzioni_rinviate();
  ~interruzioni_rinviate();
  interruzioni_rinviate(const interruzioni_rinviate&) = delete;
  interruzioni_rinviate& operator=(const interruzioni_rinviate&) = delete;

  struct stato;

 private:
  std::unique_ptr<stato> stato_;
};

// Whether a request to end the process is waiting: a wait that may be long
// gives up at once rather than keep the user waiting.
bool interruzione_in_attesa();

}  // namespace compattatore
