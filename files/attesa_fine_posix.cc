#include <pthread.h>
#include <signal.h>

#include <cerrno>
#include <ctime>

#include "files/attesa_fine.h"

namespace compattatore {

struct attesa_fine::stato {
  sigset_t richieste;
  sigset_t prima;
};

attesa_fine::attesa_fine() : stato_(std::make_unique<stato>()) {
  sigemptyset(&stato_->richieste);
  for (int segnale : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&stato_->richieste, segnale);
  // Blocked here, the requests stay pending for sigtimedwait below, also
  // when they are sent to the process and any of its threads could take them.
  ::pthread_sigmask(SIG_BLOCK, &stato_->richieste, &stato_->prima);
}

attesa_fine::~attesa_fine() { ::pthread_sigmask(SIG_SETMASK, &stato_->prima, nullptr); }

bool attesa_fine::attendi(std::chrono::milliseconds durata) {
  const auto secondi = std::chrono::duration_cast<std::chrono::seconds>(durata);
  timespec attesa{static_cast<time_t>(secondi.count()),
                  static_cast<long>((durata - secondi).count() * 1000000)};
  for (;;) {
    if (::sigtimedwait(&stato_->richieste, nullptr, &attesa) >= 0) return true;
    if (errno != EINTR) return false;
  }
}

}  // namespace compattatore
