#pragma once
// Where the studio's page (its index.html, scripts and styles) is found:
// the folder given, else the first of the usual places that holds an
// index.html.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace compattatore {

// The environment variable that names the page's folder.
inline constexpr const char* variabile_pagina_studio = "COMPATTATORE_STUDIO";

// The folders looked in, in order: `data` alone when given; else the
// variable's folder when set, then studio/ beside the executable (the
// Windows zip), then ../share/compattatore/studio from it (the Debian package).
std::vector<std::filesystem::path> candidati_pagina(const std::string& data,
                                                    const char* variabile,
                                                    const std::filesystem::path& programma);

// The first of `candidati` that holds an index.html; nothing when none does.
std::optional<std::filesystem::path> trova_pagina(
    const std::vector<std::filesystem::path>& candidati);

}  // namespace compattatore
