#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The sign-in services; the value is the `login_type` of the login records.
enum class SOCIAL_LOGIN_TYPE : int {
  NONE = 0,
  DEVELOP = 0,  // the development account signs in as type 0
  FACEBOOK = 1,
  PLAYGAMES = 2,
  GAMECENTER = 3,
  GUEST = 4,
  QUARRO = 5,
  QUARRO_PC = 7,
  GOOGLE = 8,
  APPLE = 9,
  STEAM = 10,
  UNREGISTER = 11,
  MAX = 65535,
  INVALID = 65535,
};

// The sign-in services a build offers, as flags.
enum class SOCIAL_SERVICE_FLAG : int {
  NONE = 0,
  DEVELOP = 1,
  FACEBOOK = 2,
  PLAYGAMES = 4,
  GOOGLE = 8,
  GAMECENTER = 16,
  APPLE = 32,
  STEAM = 64,
  GUEST = 268435456,
};

inline SOCIAL_SERVICE_FLAG operator|(SOCIAL_SERVICE_FLAG a, SOCIAL_SERVICE_FLAG b) {
  return static_cast<SOCIAL_SERVICE_FLAG>(static_cast<int>(a) | static_cast<int>(b));
}
inline bool HasFlag(SOCIAL_SERVICE_FLAG flags, SOCIAL_SERVICE_FLAG flag) {
  return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

// The outcome of a social sign-in.
enum class LOGIN_RESULT : int { LOGIN_OK = 0, LOGIN_ALREADY_OK = 1, LOGIN_FAILED = 2, LOGIN_CANCELED = 3 };

struct SocialLoginResult {
  bool Success = false;
  LOGIN_RESULT Result = LOGIN_RESULT::LOGIN_FAILED;
  SOCIAL_LOGIN_TYPE SocialLoginType = SOCIAL_LOGIN_TYPE::NONE;
  std::string AccessToken;
  std::string UserID;
  std::string UserName;
  // The identity proof of a games platform; no service here fills them.
  std::string UserToken;
  std::string ClientToken;
  std::string AppID;
  std::string PublicKeyUrl;
  std::vector<std::uint8_t> Signature;
  std::vector<std::uint8_t> Salt;
};

// The name of a sign-in type as logs and messages show it ("NONE", "GOOGLE").
const char* SocialLoginTypeName(SOCIAL_LOGIN_TYPE type);
