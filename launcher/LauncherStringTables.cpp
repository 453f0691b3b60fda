/*
 * Parses a launcher string table asset into a plain list that keeps the array's order and any
 * duplicate keys.
 */
#include "launcher/LauncherStringTables.h"

#include <nlohmann/json.hpp>

std::optional<LauncherStringTables> LauncherStringTables::FromJson(std::string_view json, std::string* error) {
  // With exceptions off, malformed JSON yields a discarded value; that is no object, so it takes
  // the same error path as a wrong shape.
  const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
  if (!doc.is_object() || !doc.contains("stringData_launcher") || !doc["stringData_launcher"].is_array()) {
    if (error) *error = "the launcher string table is not {\"stringData_launcher\": [...]}";
    return std::nullopt;
  }
  LauncherStringTables tables;
  for (const auto& item : doc["stringData_launcher"]) {
    JsonStringData_Launcher entry;
    if (!entry.ReadFrom(item, false)) continue;
    auto key = item.find("key");
    if (key != item.end() && key->is_string()) entry.key = key->get<std::string>();
    tables.stringData_launcher.push_back(std::move(entry));
  }
  return tables;
}
