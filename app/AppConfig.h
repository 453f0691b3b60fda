#pragma once

#include <climits>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// Settings from the --config file: a JSON object (server addresses and other
// local settings that later parts of the client read). No file means empty.
class AppConfig {
 public:
  AppConfig();
  ~AppConfig();
  AppConfig(AppConfig&&) noexcept;
  AppConfig& operator=(AppConfig&&) noexcept;

  // The file must exist and hold a JSON object.
  bool Load(const std::filesystem::path& file, std::string& error);

  // Each read takes the value at a "/"-separated path of object keys
  // ("server/http"). An absent value gives the fallback quietly; a value of
  // the wrong type or out of range gives it too, with a warning that names
  // the key, the value found and the value used instead.

  // A text.
  std::string GetString(std::string_view path, std::string_view fallback = {}) const;
  // A whole number within [min, max].
  long long GetInt(std::string_view path, long long fallback = 0, long long min = LLONG_MIN,
                   long long max = LLONG_MAX) const;
  // A TCP port (1 to 65535); 0 when absent or unusable.
  int GetPort(std::string_view path) const;
  // An http or https URL with a host; empty when absent, empty or unusable.
  std::string GetUrl(std::string_view path) const;
  // A list of texts (a JSON array of strings); none when absent or
  // unusable, for the caller's default.
  std::optional<std::vector<std::string>> GetTexts(std::string_view path) const;

  const nlohmann::json& Values() const { return *values_; }

 private:
  const nlohmann::json* Find(std::string_view path) const;
  static void ReportUnusable(std::string_view path, const nlohmann::json& value, std::string_view wanted,
                             std::string_view used);

  std::unique_ptr<nlohmann::json> values_;
};
