#pragma once
// A fault of the program while a message is served: an exception the
// server does not expect (no memory left, a broken invariant). The editor's
// session must outlive it, above all in a page where the server runs in a
// worker that a fault would end: a request is answered with the error that
// names the fault, a notification's fault is logged, and the next message is
// served as if nothing had happened.

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace compattatore::lsp {

inline constexpr int errore_interno = -32603;  // JSON-RPC's internal error

// The messages `servi` gives; when it throws, those of a request with `id`
// (null for a notification) that faulted while serving `metodo`.
std::vector<nlohmann::json> al_riparo(const nlohmann::json* id, const std::string& metodo,
                                      const std::function<std::vector<nlohmann::json>()>& servi);

}  // namespace compattatore::lsp
