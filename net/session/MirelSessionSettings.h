#pragma once

#include <string>

// Settings of the session layer that a build or a developer option sets.
//
// The account-id login (sign-in type NONE: the account id alone, with a
// one-character placeholder in place of an access token) is a developer
// login that only a local development server accepts. It is off unless a
// developer option switches it on; while off, the account-id login senders
// refuse to send. The placeholder itself is a setting, with the value the
// server side expects by default.
class MirelSessionSettings {
 public:
  static constexpr const char* kDefaultDevelopSessionKey = "1";

  static bool DevelopLoginEnabled() { return developLoginEnabled_; }
  static void SetDevelopLoginEnabled(bool enabled) { developLoginEnabled_ = enabled; }

  static const std::string& DevelopSessionKey() { return developSessionKey_; }
  static void SetDevelopSessionKey(std::string key) { developSessionKey_ = std::move(key); }

  // Back to the defaults.
  static void Reset() {
    developLoginEnabled_ = false;
    developSessionKey_ = std::string(kDefaultDevelopSessionKey);
  }

 private:
  static inline bool developLoginEnabled_ = false;
  static inline std::string developSessionKey_ = kDefaultDevelopSessionKey;
};
