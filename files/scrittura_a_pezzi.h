#pragma once
// The content of a file reaches the system in large writes whatever the
// pieces it is produced in: small pieces are gathered up to 1 MiB, and a
// large piece that finds nothing gathered goes to the system as it is.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "files/file_sicuro.h"

namespace compattatore {

// `scrivi` writes all the bytes it is given, or throws. Returns the bytes
// written. The last write is made even when nothing is left, so that every
// file counts at least one write.
template <typename Scrivi>
std::size_t riempi_a_pezzi(const std::function<void(const scrivi_pezzo&)>& produci, Scrivi scrivi) {
  constexpr std::size_t capienza = 1 << 20;
  constexpr std::size_t pezzo_grande = 64 << 10;
  std::string memoria;
  std::size_t scritti = 0;
  auto svuota = [&] {
    scrivi(std::string_view(memoria));
    scritti += memoria.size();
    memoria.clear();
  };
  produci([&](std::string_view pezzo) {
    if (memoria.size() + pezzo.size() > capienza) svuota();
    if (pezzo.size() >= capienza || (memoria.empty() && pezzo.size() >= pezzo_grande)) {
      scrivi(pezzo);
      scritti += pezzo.size();
    } else {
      if (memoria.capacity() < capienza) memoria.reserve(capienza);
      memoria.append(pezzo);
    }
  });
  svuota();
  return scritti;
}

}  // namespace compattatore
