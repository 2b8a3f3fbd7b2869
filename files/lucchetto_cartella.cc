/*
 * Keeps the lock's wait, which a test may change, and words the message for a wait that ran out.
 */
#include "files/lucchetto_cartella.h"

#include <string>

namespace compattatore {
namespace {

std::chrono::milliseconds attesa_scelta{10000};

}  // namespace

std::chrono::milliseconds attesa_lucchetto() {
  return attesa_scelta;
}

void imposta_attesa_lucchetto(std::chrono::milliseconds attesa) {
  attesa_scelta = attesa;
}

std::string motivo_lucchetto_occupato(std::chrono::milliseconds attesa) {
  // Whole tenths of a second, cut down: 10000 ms gives "10 s", 2500 ms gives "2.5 s", 50 ms gives
  // "0 s".
  const auto decimi = attesa.count() / 100;
  return "another run is replacing files in this folder; gave up after " +
         std::to_string(decimi / 10) + (decimi % 10 ? "." + std::to_string(decimi % 10) : "") +
         " s of waiting";
}

}  // namespace compattatore
