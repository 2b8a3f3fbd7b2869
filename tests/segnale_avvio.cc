// The first thing the test program does: when COMPATTATORE_SEGNALE_AVVIO
// names a file, create it. A launcher that finds no such file after the
// process ended knows that none of the program's code ran, and may start it
// again without running any test twice (cmake/avvia_con_wine.sh).

#include <cstdio>
#include <cstdlib>

namespace compattatore {
namespace {

const bool avviato = [] {
  if (const char* file = std::getenv("COMPATTATORE_SEGNALE_AVVIO")) {
    if (std::FILE* f = std::fopen(file, "w")) std::fclose(f);
  }
  return true;
}();

}  // namespace
}  // namespace compattatore
