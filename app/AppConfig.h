#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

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

  // The text at a "/"-separated path of object keys ("server/http"), or the
  // fallback when it is absent or not a string.
  std::string GetString(std::string_view path, std::string_view fallback = {}) const;
  // The whole number at such a path, or the fallback when it is absent or
  // not an integer.
  long long GetInt(std::string_view path, long long fallback = 0) const;

  const nlohmann::json& Values() const { return *values_; }

 private:
  const nlohmann::json* Find(std::string_view path) const;

  std::unique_ptr<nlohmann::json> values_;
};
