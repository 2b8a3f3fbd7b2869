/*
 * Defers SIGINT, SIGTERM, SIGHUP and SIGQUIT by blocking them in the calling thread's mask for the
 * life of an interruzioni_rinviate, which saves the earlier mask and restores it when destroyed.
 * Nested ones must therefore end in reverse order. interruzione_in_attesa looks for the same four
 * signals among those pending.
 */
#include <pthread.h>
#include <signal.h>

#include "files/interruzioni.h"

namespace compattatore {

struct interruzioni_rinviate::stato {
  sigset_t prima;
};

namespace {

sigset_t richieste_di_fine() {
  sigset_t segnali;
  sigemptyset(&segnali);
  for (int segnale : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&segnali, segnale);
  return segnali;
}

}  // namespace

interruzioni_rinviate::interruzioni_rinviate() : stato_(std::make_unique<stato>()) {
  const sigset_t segnali = richieste_di_fine();
  ::pthread_sigmask(SIG_BLOCK, &segnali, &stato_->prima);
}

interruzioni_rinviate::~interruzioni_rinviate() {
  // A request that came meanwhile is delivered here.
  ::pthread_sigmask(SIG_SETMASK, &stato_->prima, nullptr);
}

bool interruzione_in_attesa() {
  sigset_t in_attesa;
  // If sigpending fails, no request is reported, so a wait goes on.
  if (::sigpending(&in_attesa) != 0) return false;
  for (int segnale : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
    if (sigismember(&in_attesa, segnale) == 1) return true;
  return false;
}

}  // namespace compattatore
