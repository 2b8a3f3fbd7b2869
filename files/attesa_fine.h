#pragma once
// A process that serves until it is asked to end: Ctrl-C, a termination
// request, a closed terminal (and on Windows the console's control events)
// no longer end it outright, but are taken as a request it answers by ending
// cleanly, with status 0. The threads the process starts while an
// attesa_fine lives leave such requests to it.

#include <chrono>
#include <memory>

namespace compattatore {

class attesa_fine {
 public:
  attesa_fine();
  ~attesa_fine();
  attesa_fine(const attesa_fine&) = delete;
  attesa_fine& operator=(const attesa_fine&) = delete;

  // Waits up to `durata` for a request to end; true when one came (it is
  // taken, and has no other effect).
  bool attendi(std::chrono::milliseconds durata);

  struct stato;

 private:
  std::unique_ptr<stato> stato_;
};

}  // namespace compattatore
