/*
 * Keeps one failing message from ending the session: al_riparo runs the serving function, and if
 * it throws, guasto builds a single replacement message. For a request it is a JSON-RPC internal
 * error carrying the request's id; for a notification it is a window/logMessage notification.
 */
#include "app/lsp/guasti.h"

#include <exception>

namespace compattatore::lsp {
namespace {

using nlohmann::json;

enum tipo_messaggio { messaggio_errore = 1 };

json guasto(const json* id, const std::string& metodo, const std::string& perche) {
  const std::string testo = "compattatore: " + metodo + " failed: " + perche;
  if (id)
    return {
        {"jsonrpc", "2.0"}, {"id", *id}, {"error", {{"code", errore_interno}, {"message", testo}}}};
  return {{"jsonrpc", "2.0"},
          {"method", "window/logMessage"},
          {"params", {{"type", messaggio_errore}, {"message", testo}}}};
}

}  // namespace

std::vector<json> al_riparo(const json* id, const std::string& metodo,
                            const std::function<std::vector<json>()>& servi) {
  try {
    return servi();
  } catch (const std::exception& e) {
    return {guasto(id, metodo, e.what())};
  } catch (...) {
    return {guasto(id, metodo, "an exception of no known kind")};
  }
}

}  // namespace compattatore::lsp
