#include "app/AppConfig.h"

#include <algorithm>
#include <climits>
#include <optional>

#include <curl/curl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Json.h"

namespace {

// libcurl's parser decides, as it is the one that fetches the URL later.
bool IsHttpUrl(const std::string& text) {
  CURLU* url = curl_url();
  if (url == nullptr) return false;
  bool ok = false;
  if (curl_url_set(url, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK) {
    char* scheme = nullptr;
    char* host = nullptr;
    if (curl_url_get(url, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(url, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
      const std::string s = scheme;
      ok = (s == "http" || s == "https") && host[0] != '\0';
    }
    curl_free(scheme);
    curl_free(host);
  }
  curl_url_cleanup(url);
  return ok;
}

}  // namespace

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

void AppConfig::ReportUnusable(std::string_view path, const nlohmann::json& value, std::string_view wanted,
                               std::string_view used) {
  engine::Log::Warning("settings", "{}: {} is not {}; using {}", path, value.dump(), wanted, used);
}

std::string AppConfig::GetString(std::string_view path, std::string_view fallback) const {
  const nlohmann::json* node = Find(path);
  if (node == nullptr) return std::string(fallback);
  if (node->is_string()) return node->get<std::string>();
  ReportUnusable(path, *node, "a text", nlohmann::json(fallback).dump());
  return std::string(fallback);
}

long long AppConfig::GetInt(std::string_view path, long long fallback, long long min, long long max) const {
  const nlohmann::json* node = Find(path);
  if (node == nullptr) return fallback;
  // Numbers beyond the 64-bit range parse as floating point: not whole
  // numbers here either.
  std::optional<long long> value;
  if (node->is_number_unsigned()) {
    const auto u = node->get<unsigned long long>();
    if (u <= static_cast<unsigned long long>(LLONG_MAX)) value = static_cast<long long>(u);
  } else if (node->is_number_integer()) {
    value = node->get<long long>();
  }
  if (value && *value >= min && *value <= max) return *value;
  std::string wanted = "a whole number";
  if (min != LLONG_MIN || max != LLONG_MAX) wanted += fmt::format(" from {} to {}", min, max);
  ReportUnusable(path, *node, wanted, std::to_string(fallback));
  return fallback;
}

int AppConfig::GetPort(std::string_view path) const {
  return static_cast<int>(GetInt(path, 0, 1, 65535));
}

std::string AppConfig::GetUrl(std::string_view path) const {
  const nlohmann::json* node = Find(path);
  if (node == nullptr || (node->is_string() && node->get_ref<const std::string&>().empty())) return {};
  if (node->is_string() && IsHttpUrl(node->get<std::string>())) return node->get<std::string>();
  ReportUnusable(path, *node, "an http or https URL with a host", "none");
  return {};
}

std::optional<std::vector<std::string>> AppConfig::GetTexts(std::string_view path) const {
  const nlohmann::json* node = Find(path);
  if (node == nullptr) return std::nullopt;
  const auto isText = [](const nlohmann::json& item) { return item.is_string(); };
  if (!node->is_array() || !std::all_of(node->begin(), node->end(), isText)) {
    ReportUnusable(path, *node, "a list of texts", "the default");
    return std::nullopt;
  }
  return node->get<std::vector<std::string>>();
}
