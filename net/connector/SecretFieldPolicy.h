#pragma once

#include <span>
#include <string_view>

// Which record members carry secrets (sign-in and push tokens, session
// keys, account, device and advertising ids, purchase tokens and receipts,
// coupon and entry codes). Decided by the member's name, case-insensitively: a name that
// contains one of the patterns is secret. The one list for every place
// that writes records out for people.
class SecretFieldPolicy {
 public:
  static bool IsSecret(std::string_view fieldName);
  static std::span<const std::string_view> Patterns();
};
