/*
 * Turns the login answer's JSON text into a struct: the text is parsed once, then Read copies over
 * each value whose JSON kind fits its member.
 */
#include "platform/FacebookLoginRawResult.h"

#include <nlohmann/json.hpp>

namespace {

// The member's type picks the check at compile time, so a value of another kind is skipped instead
// of making get throw: an access_token of 5 leaves the string empty.
template <class T>
void Read(const nlohmann::json& object, const char* name, T& field) {
  auto it = object.find(name);
  if (it == object.end()) return;
  if constexpr (std::is_same_v<T, std::string>) {
    if (it->is_string()) field = it->get<std::string>();
  } else if constexpr (std::is_same_v<T, bool>) {
    if (it->is_boolean()) field = it->get<bool>();
  } else {
    if (it->is_number_integer()) field = it->get<T>();
  }
}

}  // namespace

FacebookLoginRawResult FacebookLoginRawResult::FromJson(const std::string& text) {
  FacebookLoginRawResult result;
  // With exceptions turned off, broken text gives a discarded value, which is no object.
  const nlohmann::json raw = nlohmann::json::parse(text, nullptr, false);
  if (!raw.is_object()) return result;
  Read(raw, "access_token", result.access_token);
  Read(raw, "user_id", result.user_id);
  Read(raw, "callback_id", result.callback_id);
  Read(raw, "key_hash", result.key_hash);
  Read(raw, "permissions", result.permissions);
  Read(raw, "expiration_timestamp", result.expiration_timestamp);
  Read(raw, "last_refresh", result.last_refresh);
  Read(raw, "opened", result.opened);
  return result;
}
