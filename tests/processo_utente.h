#pragma once
// Checks of permissions run in a child process as an ordinary user: the
// administrator may write anywhere, so the same check run as root proves
// nothing. Systems with fork and user ids only.

#ifndef _WIN32

#include <functional>

namespace compattatore {

// Runs `corpo` in a child process and returns its exit status (-1 when it
// did not exit by itself). When the tests run as root, the child first
// becomes the user "nobody"; folders it must reach have to be open to it.
int in_processo_utente(const std::function<int()>& corpo);

}  // namespace compattatore

#endif
