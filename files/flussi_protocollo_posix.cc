#include <csignal>

#include "files/flussi_protocollo.h"

namespace compattatore {

// POSIX streams are bytes already; a write to a closed pipe fails with EPIPE
// once SIGPIPE is ignored.
void prepara_flussi_protocollo() {
  std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace compattatore
