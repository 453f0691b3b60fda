#include "launcher/TutoResult.h"

#include <nlohmann/json.hpp>

std::optional<TutoResult> TutoResult::FromJson(const std::string& text, std::string* error) {
  nlohmann::json answer;
  try {
    answer = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
  if (text.find("tuto_done") == std::string::npos || !answer.is_object() || !answer["tuto_done"].is_boolean() ||
      !answer.value("result_code", nlohmann::json()).is_number_integer()) {
    if (error) *error = "[WebCall][ToturialDone] Response is not valid json or missing fields.";
    return std::nullopt;
  }
  return TutoResult{answer["tuto_done"].get<bool>(), answer["result_code"].get<int>()};
}
