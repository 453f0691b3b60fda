/*
 * Turns the text of the versions file into records, reporting problems by exception.
 */
#include "core/RemoveVersionConfig.h"

#include <nlohmann/json.hpp>

RemoveVersionConfig RemoveVersionConfig::Parse(std::string_view text) {
  const nlohmann::json j = nlohmann::json::parse(text);
  if (!j.is_object()) throw std::runtime_error("the versions file is not a JSON object");
  auto it = j.find("versions");
  if (it == j.end() || !it->is_array()) throw std::runtime_error("the versions file has no \"versions\" array");
  RemoveVersionConfig config;
  // Records keep the file's order, and one that throws discards the whole result; duplicates are
  // not looked for here.
  for (const auto& record : *it) config.records.push_back(versions::FromJson(record));
  return config;
}
