/*
 * Holds the test hooks of a replacement in file-scope state: an observer handed a running step
 * count, and a countdown that makes one chosen move fail.
 */
#include "files/sostituzione_insieme.h"

#include <utility>

namespace compattatore {
namespace {

std::function<void(int)> osservatore;
int passi_contati = 0;
int spostamenti_prima_del_guasto = 0;  // 0: no simulated failure

}  // namespace

void passo_compiuto() {
  if (osservatore) osservatore(++passi_contati);
}

bool spostamento_fallito_simulato() {
  // With n = 2, the first call returns false, the second true, and every later one false.
  return spostamenti_prima_del_guasto > 0 && --spostamenti_prima_del_guasto == 0;
}

void osserva_passi(std::function<void(int passo)> osserva) {
  osservatore = std::move(osserva);
  passi_contati = 0;
}

void simula_spostamento_fallito(int n) {
  spostamenti_prima_del_guasto = n;
}

bool nome_occupato(const std::filesystem::path& file) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(file, ec));
}

}  // namespace compattatore
