#pragma once

#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

namespace devfield::testing {

// JSON values that tests of the field build from text and files. The parser
// is compiled here once instead of in every test source that reads a value;
// text that does not parse fails the running test and gives null.
class DevFieldJson {
 public:
  static nlohmann::json Parsed(std::string_view text);
  static nlohmann::json Read(const std::filesystem::path& path);
};

}  // namespace devfield::testing
