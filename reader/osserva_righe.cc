/*
 * Keeps one listener per thread: each osserva_righe installs its own and restores the one before
 * it when destroyed, so listeners must end in the reverse order of their creation.
 */
#include "reader/osserva_righe.h"

namespace compattatore {
namespace {

thread_local const ascolto_righe* in_ascolto = nullptr;

}  // namespace

osserva_righe::osserva_righe(ascolto_righe ascolto)
    : ascolto_(std::move(ascolto)), prima_(in_ascolto) {
  in_ascolto = &ascolto_;
}

osserva_righe::~osserva_righe() {
  in_ascolto = prima_;
}

void nota_riga(const tipo_riga& tipo, const luogo_campo& parola) {
  if (in_ascolto) (*in_ascolto)(tipo, parola);
}

}  // namespace compattatore
