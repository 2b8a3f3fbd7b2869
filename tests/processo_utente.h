#pragma once
// Checks of permissions run in a child process as an ordinary user: the
// administrator may write anywhere, so the same check run as root proves
// nothing. Runs ended halfway, in a child process. Systems with fork and
// user ids only.

#ifndef _WIN32

#include <functional>

namespace compattatore {

// Runs `corpo` in a child process and returns its exit status (-1 when it
// did not exit by itself). When the tests run as root, the child first
// becomes the user "nobody"; folders it must reach have to be open to it.
int in_processo_utente(const std::function<int()>& corpo);

// How a child process ended: by itself with a status, or by a signal.
struct fine_figlio {
  bool uscito;
  int stato;    // when uscito
  int segnale;  // otherwise
};

// Runs `corpo` in a child process as the same user: its return is the
// child's exit status, and the child may end itself any other way (_exit
// in the middle of a replacement, a signal). The parent's output is not
// written twice.
fine_figlio in_processo_figlio(const std::function<int()>& corpo);

}  // namespace compattatore

#endif
