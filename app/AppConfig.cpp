#include "app/AppConfig.h"

#include <nlohmann/json.hpp>

#include "engine/io/Json.h"

AppConfig::AppConfig() : values_(std::make_unique<nlohmann::json>(nlohmann::json::object())) {}
AppConfig::~AppConfig() = default;
AppConfig::AppConfig(AppConfig&&) noexcept = default;
AppConfig& AppConfig::operator=(AppConfig&&) noexcept = default;

bool AppConfig::Load(const std::filesystem::path& file, std::string& error) {
  nlohmann::json parsed;
  std::string why;
  if (!engine::Json::ReadFile(file, parsed, &why)) {
    error = "settings: " + why;
    return false;
  }
  if (!parsed.is_object()) {
    error = "settings file " + file.string() + " must hold a JSON object";
    return false;
  }
  *values_ = std::move(parsed);
  return true;
}

const nlohmann::json* AppConfig::Find(std::string_view path) const {
  const nlohmann::json* node = values_.get();
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string key(path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (!node->is_object()) return nullptr;
    const auto it = node->find(key);
    if (it == node->end()) return nullptr;
    node = &*it;
  }
  return node;
}

std::string AppConfig::GetString(std::string_view path, std::string_view fallback) const {
  const nlohmann::json* node = Find(path);
  return node && node->is_string() ? node->get<std::string>() : std::string(fallback);
}

long long AppConfig::GetInt(std::string_view path, long long fallback) const {
  const nlohmann::json* node = Find(path);
  return node && node->is_number_integer() ? node->get<long long>() : fallback;
}
