/*
 * Parses a maintenance message without exceptions and returns it only when ReadFrom accepts it.
 */
#include "launcher/MaintenanceMsg.h"

#include <nlohmann/json.hpp>

std::optional<MaintenanceMsg> MaintenanceMsg::FromJson(std::string_view json) {
  MaintenanceMsg message;
  if (!message.ReadFrom(nlohmann::json::parse(json, nullptr, false), true)) return std::nullopt;
  return message;
}
