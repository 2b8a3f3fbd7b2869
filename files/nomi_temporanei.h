#pragma once
// The names a replacement gives its own files beside the targets: the new
// content before it is moved over its target, the earlier file kept until
// the whole set is in place, the folder's journal of planned moves and its
// lock file. A later run knows its leftovers by these names alone, and no
// author's file is ever taken for one.

#include <filesystem>
#include <optional>
#include <string>

namespace compattatore {

enum class tipo_temporaneo { nuovo, vecchio };

// "." + target + ".~nuovo." (or ".~vecchio.") + `sei` (six letters or digits).
std::filesystem::path nome_temporaneo(const std::filesystem::path& file, tipo_temporaneo tipo,
                                      const std::string& sei);

// The same name with "XXXXXX" in place of the six characters, for mkstemp.
std::string modello_temporaneo(const std::filesystem::path& file, tipo_temporaneo tipo);

// Six letters and digits drawn at random.
std::string sei_caratteri_casuali();

// A temporary file's kind and the file name of its target.
struct temporaneo_riconosciuto {
  tipo_temporaneo tipo;
  std::filesystem::path file;
};

// What a file name of the folder is, when it is one of a replacement's
// temporary files.
std::optional<temporaneo_riconosciuto> riconosci_temporaneo(const std::filesystem::path& nome);

// The journal of the replacement in progress, and the lock of the folder.
std::filesystem::path file_giornale(const std::filesystem::path& cartella);
std::filesystem::path file_lucchetto(const std::filesystem::path& cartella);

// The folder a file lies in; "." for a bare file name.
std::filesystem::path cartella_di(const std::filesystem::path& file);

// A file name as UTF-8 text and back, the same on every system.
std::string testo_nome(const std::filesystem::path& nome);
std::filesystem::path nome_da_testo(const std::string& testo);

}  // namespace compattatore
