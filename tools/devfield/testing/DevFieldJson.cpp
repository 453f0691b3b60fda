/*
 * Turns text or a file into a JSON value and, when that fails, records a test failure with the
 * parser's message, without stopping the test, which gets a value back either way.
 */
#include "tools/devfield/testing/DevFieldJson.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/io/Json.h"

namespace devfield::testing {

nlohmann::json DevFieldJson::Parsed(std::string_view text) {
  nlohmann::json value;
  std::string error;
  if (!engine::Json::Parse(text, value, &error)) ADD_FAILURE() << "bad JSON: " << error << "\n" << text;
  return value;
}

nlohmann::json DevFieldJson::Read(const std::filesystem::path& path) {
  nlohmann::json value;
  std::string error;
  if (!engine::Json::ReadFile(path, value, &error)) ADD_FAILURE() << path << ": " << error;
  return value;
}

}  // namespace devfield::testing
