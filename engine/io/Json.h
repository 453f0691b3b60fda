#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// JSON through nlohmann-json without exceptions crossing the call. Code that
// reads or builds values includes <nlohmann/json.hpp> itself; this header
// only declares the type.
class Json {
 public:
  // On failure `out` is left alone and `error` says where the text broke.
  static bool Parse(std::string_view text, nlohmann::json& out, std::string* error = nullptr);
  static bool ReadFile(const std::filesystem::path& path, nlohmann::json& out,
                       std::string* error = nullptr);

  // Text of the value; indent < 0 gives one line. Strings that are not valid
  // UTF-8 have the bad bytes replaced instead of failing.
  static std::string Dump(const nlohmann::json& value, int indent = -1);

  // Dump and Files::WriteAtomic.
  static bool WriteFile(const std::filesystem::path& path, const nlohmann::json& value,
                        std::string* error = nullptr, int indent = 2);
};

}  // namespace engine
