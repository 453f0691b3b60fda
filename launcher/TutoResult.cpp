/*
 * Turns the endpoint's answer into a TutoResult through a cheap text search, a parse and a check
 * of both field types.
 */
#include "launcher/TutoResult.h"

#include <nlohmann/json.hpp>

std::optional<TutoResult> TutoResult::FromJson(const std::string& text, std::string* error) {
  const char* missing = "[WebCall][ToturialDone] Response is not valid json or missing fields.";
  // An answer that never names the field is refused before it is parsed.
  if (text.find("tuto_done") == std::string::npos) {
    if (error) *error = missing;
    return std::nullopt;
  }
  nlohmann::json answer;
  try {
    answer = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
  // The object test must come first, since indexing an array by key throws. A missing "tuto_done"
  // is inserted as null by `[]`, and so fails the boolean test.
  if (!answer.is_object() || !answer["tuto_done"].is_boolean() ||
      !answer.value("result_code", nlohmann::json()).is_number_integer()) {
    if (error) *error = missing;
    return std::nullopt;
  }
  return TutoResult{answer["tuto_done"].get<bool>(), answer["result_code"].get<int>()};
}
