#pragma once

// Reads the JSON bodies the web tests' loopback server received, so that a
// test compares a member's text instead of parsing JSON itself.

#include <string>

namespace webtest {

// The member `key` of the JSON object in `text`, written compactly
// ("1", "[\"a\",\"b\"]"); "<missing>" when the object has no such member and
// "<not json>" when `text` is no JSON object.
std::string JsonMember(const std::string& text, const std::string& key);

}  // namespace webtest
