#pragma once
// Code actions: the did-you-mean fix of a misspelt keyword or section
// header, from the warnings of the last check.

#include <nlohmann/json.hpp>

#include "app/lsp/controllo.h"

namespace compattatore::lsp {

// An array of CodeAction for the warnings of script `nome` whose field
// meets `dove`.
nlohmann::json azioni(const controllo_copioni& c, const std::string& nome, const intervallo& dove);

}  // namespace compattatore::lsp
