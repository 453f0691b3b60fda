/*
 * Gives tests one JSON member as text; parsing with exceptions off turns malformed input into a
 * marker string instead of a throw.
 */
#include "platform/testing/WebJson.h"

#include <nlohmann/json.hpp>

namespace webtest {

std::string JsonMember(const std::string& text, const std::string& key) {
  const nlohmann::json body = nlohmann::json::parse(text, nullptr, false);
  if (body.is_discarded() || !body.is_object()) return "<not json>";
  const auto it = body.find(key);
  if (it == body.end()) return "<missing>";
  return it->dump();
}

}  // namespace webtest
