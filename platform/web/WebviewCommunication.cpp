/*
 * Turns messages between a page and the client into JSON text and back, refusing text of the wrong
 * shape.
 */
#include "platform/web/WebviewCommunication.h"

#include <nlohmann/json.hpp>

namespace UI::Webview {

std::optional<WebviewCommunication> WebviewCommunication::FromJson(const std::string& text) {
  // With exceptions turned off, malformed text gives a discarded value instead of a throw.
  const nlohmann::json record = nlohmann::json::parse(text, nullptr, false);
  if (record.is_discarded() || !record.is_object()) return std::nullopt;
  const auto method = record.find("method");
  if (method == record.end() || !method->is_string()) return std::nullopt;
  WebviewCommunication message{method->get<std::string>(), {}};
  const auto param = record.find("param");
  if (param == record.end() || param->is_null()) return message;
  if (!param->is_array()) return std::nullopt;
  // One entry that is not a string refuses the whole message.
  for (const auto& entry : *param) {
    if (!entry.is_string()) return std::nullopt;
    message.param.push_back(entry.get<std::string>());
  }
  return message;
}

std::string WebviewCommunication::ToJson() const {
  nlohmann::json record = {{"method", method}};
  // FromJson reads a missing param as an empty list, so nothing is lost.
  if (!param.empty()) record["param"] = param;
  return record.dump();
}

}  // namespace UI::Webview
