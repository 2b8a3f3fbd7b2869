#pragma once
// The system's own words for the failures the tests provoke, as each system
// says them: the file services must pass them on, not words of their own.

#include <string>

#ifdef _WIN32
#include "files/motivo_win32.h"
#else
#include <cerrno>
#include <cstring>
#endif

namespace compattatore {

// A file in a folder that does not exist.
inline std::string motivo_cartella_mancante() {
#ifdef _WIN32
  return motivo_win32(ERROR_PATH_NOT_FOUND);
#else
  return std::strerror(ENOENT);
#endif
}

inline std::string motivo_disco_pieno() {
#ifdef _WIN32
  return motivo_win32(ERROR_DISK_FULL);
#else
  return std::strerror(ENOSPC);
#endif
}

// A folder stands where a file is to be replaced.
inline std::string motivo_cartella_al_posto() {
#ifdef _WIN32
  return "a folder has this name (" + motivo_win32(ERROR_ACCESS_DENIED) + ")";
#else
  return std::strerror(EISDIR);
#endif
}

}  // namespace compattatore
