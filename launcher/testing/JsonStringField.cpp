/*
 * Parses the whole text on each call and looks up one string member.
 */
#include "launcher/testing/JsonStringField.h"

#include <nlohmann/json.hpp>

namespace launcher_test {

std::string JsonStringField(const std::string& text, const std::string& key) {
  return nlohmann::json::parse(text, nullptr, false).value(key, "");
}

}  // namespace launcher_test
