#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "files/flussi_protocollo.h"

namespace compattatore {

// A write to a closed pipe fails on Windows without any signal.
void prepara_flussi_protocollo() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
}

}  // namespace compattatore
