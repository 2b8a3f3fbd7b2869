#pragma once
// Whether a new file can be created in a folder, the same on every system:
// the temporary file a replacement starts with is created there and removed
// at once. Each system brings its own temporary file.

#include <filesystem>

#include "files/file_sicuro.h"

namespace compattatore {

// `Temporaneo` is built from a target's path and creates its fresh file
// beside it, throwing errore_file when it cannot; the file goes with it.
template <class Temporaneo>
bool crea_temporaneo_in(const std::filesystem::path& cartella) {
  try {
    Temporaneo prova(cartella / "prova");
    return true;
  } catch (const errore_file&) {
    return false;
  }
}

}  // namespace compattatore
