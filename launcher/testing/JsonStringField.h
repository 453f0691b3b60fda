#pragma once

#include <string>

namespace launcher_test {

// The string member `key` of the JSON object in `text`, "" when it has none
// (as nlohmann::json::value); parsed in the testing library, so that a
// test reading one posted body does not parse the JSON library.
std::string JsonStringField(const std::string& text, const std::string& key);

}  // namespace launcher_test
