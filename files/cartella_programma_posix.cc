/*
 * Finds the executable's folder through the /proc/self/exe link, falling back to argv0 made
 * absolute.
 */
#include <system_error>

#include "files/cartella_programma.h"

namespace compattatore {

std::filesystem::path cartella_programma(const std::filesystem::path& argv0) {
  std::error_code ec;
  auto eseguibile = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) eseguibile = std::filesystem::absolute(argv0, ec);
  return eseguibile.parent_path();
}

}  // namespace compattatore
