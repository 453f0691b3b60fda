#include "app/AppConfig.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include <curl/curl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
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

// The deepest setting sits three objects in ("server/gateway/port"); values
// nested deeper than this are no settings, and the file is refused before
// such a value is built.
constexpr int kMaxDepth = 8;

// Object keys as a settings path ("server/http").
std::string Joined(const std::vector<std::string>& keys) {
  std::string path;
  for (const std::string& key : keys) path += (path.empty() ? "" : "/") + key;
  return path;
}

// A value nested deeper than kMaxDepth, at the given object keys.
struct TooDeep {
  std::string path;
};

// Parses the settings text, refusing nesting deeper than kMaxDepth as the
// parser meets it: the parser calls back at every key and at the start of
// every object and array, with the number of values open around it.
nlohmann::json ParseSettings(const std::string& text) {
  std::vector<std::string> keys;  // the object keys around the current value
  const nlohmann::json::parser_callback_t refuseDeep = [&keys](int depth, nlohmann::json::parse_event_t event,
                                                              nlohmann::json& parsed) {
    using Event = nlohmann::json::parse_event_t;
    if (event == Event::key) {
      keys.resize(static_cast<std::size_t>(depth - 1));
      keys.push_back(parsed.get<std::string>());
    } else if (event == Event::object_start || event == Event::array_start) {
      if (keys.size() > static_cast<std::size_t>(depth)) keys.resize(static_cast<std::size_t>(depth));
      if (depth >= kMaxDepth) throw TooDeep{Joined(keys)};
    }
    return true;
  };
  return nlohmann::json::parse(text, refuseDeep);
}

// What a value is, short enough for one log line: small scalars as they
// are, texts up to kShownText bytes as they are, others by type and size.
std::string Describe(const nlohmann::json& value) {
  constexpr std::size_t kShownText = 64;
  switch (value.type()) {
    case nlohmann::json::value_t::object: return fmt::format("an object of {} keys", value.size());
    case nlohmann::json::value_t::array: return fmt::format("an array of {} values", value.size());
    case nlohmann::json::value_t::binary: return fmt::format("{} bytes of binary data", value.get_binary().size());
    case nlohmann::json::value_t::string: {
      const auto& text = value.get_ref<const std::string&>();
      if (text.size() > kShownText) return fmt::format("a text of {} bytes", text.size());
      return engine::Json::Dump(value);
    }
    default: return engine::Json::Dump(value);
  }
}

}  // namespace

AppConfig::AppConfig() : values_(std::make_unique<nlohmann::json>(nlohmann::json::object())) {}
AppConfig::~AppConfig() = default;
AppConfig::AppConfig(AppConfig&&) noexcept = default;
AppConfig& AppConfig::operator=(AppConfig&&) noexcept = default;

bool AppConfig::Load(const std::filesystem::path& file, std::string& error) {
  std::string why;
  const auto text = engine::Files::ReadText(file, &why);
  if (!text) {
    error = "settings: " + why;
    return false;
  }
  nlohmann::json parsed;
  try {
    parsed = ParseSettings(*text);
  } catch (const TooDeep& deep) {
    const std::string where = deep.path.empty() ? "the top level" : "\"" + deep.path + "\"";
    error = fmt::format("settings file {}: the value at {} nests more than {} arrays and objects deep",
                        file.string(), where, kMaxDepth);
    return false;
  } catch (const nlohmann::json::exception& e) {
    error = "settings: " + file.string() + ": " + e.what();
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
  engine::Log::Warning("settings", "{}: {} is not {}; using {}", path, Describe(value), wanted, used);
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
