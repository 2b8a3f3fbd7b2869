/*
 * Flushes both output streams at the end of a command and turns a write failure on either into
 * uscita_errore, reported on the stream that still works.
 */
#include "app/comandi/uscite_verificate.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "app/servizi/uscita.h"

namespace compattatore {
namespace {

// Flushes the stream; the system's reason when it failed, if it gave one.
bool scaricato(std::ostream& flusso, std::string& perche) {
  // errno is cleared first, so a value left by an earlier call is not reported as this flush's
  // reason.
  errno = 0;
  flusso.flush();
  if (flusso.good()) return true;
  if (errno != 0) perche = std::string(": ") + std::strerror(errno);
  return false;
}

}  // namespace

int con_uscite_verificate(int stato, std::ostream& uscita, std::ostream& errori) {
  std::string perche_uscita, perche_errori;
  const bool uscita_buona = scaricato(uscita, perche_uscita);
  const bool errori_buoni = scaricato(errori, perche_errori);
  if (uscita_buona && errori_buoni) return stato;
  // When both streams failed, the message still goes to uscita; clear resets its state so the
  // write is at least tried.
  std::ostream& resta = errori_buoni ? errori : uscita;
  resta.clear();
  if (!uscita_buona)
    resta << "compattatore-cli: cannot write to standard output" << perche_uscita << '\n';
  if (!errori_buoni)
    resta << "compattatore-cli: cannot write to standard error" << perche_errori << '\n';
  resta.flush();
  return uscita_errore;
}

}  // namespace compattatore
