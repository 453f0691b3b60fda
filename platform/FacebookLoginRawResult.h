#pragma once

#include <cstdint>
#include <string>

// The raw text of a successful login of the social network's SDK, read
// field by field by name; a field that is absent or of another kind keeps
// its default.
struct FacebookLoginRawResult {
  std::string access_token;
  std::string user_id;
  std::int32_t callback_id = 0;
  std::string key_hash;
  std::string permissions;
  std::int64_t expiration_timestamp = 0;
  std::string last_refresh;
  bool opened = false;

  // All defaults for text that is no JSON object.
  static FacebookLoginRawResult FromJson(const std::string& text);
};
