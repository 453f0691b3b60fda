#include "engine/io/Json.h"

#include <nlohmann/json.hpp>

#include "engine/io/Files.h"

namespace engine {

bool Json::Parse(std::string_view text, nlohmann::json& out, std::string* error) {
  try {
    out = nlohmann::json::parse(text.begin(), text.end());
    return true;
  } catch (const nlohmann::json::exception& e) {
    if (error) *error = e.what();
    return false;
  }
}

bool Json::ReadFile(const std::filesystem::path& path, nlohmann::json& out, std::string* error) {
  auto text = Files::ReadText(path, error);
  if (!text) return false;
  std::string parseError;
  if (!Parse(*text, out, &parseError)) {
    if (error) *error = path.string() + ": " + parseError;
    return false;
  }
  return true;
}

std::string Json::Dump(const nlohmann::json& value, int indent) {
  return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool Json::WriteFile(const std::filesystem::path& path, const nlohmann::json& value,
                     std::string* error, int indent) {
  return Files::WriteAtomic(path, Dump(value, indent) + "\n", error);
}

}  // namespace engine
