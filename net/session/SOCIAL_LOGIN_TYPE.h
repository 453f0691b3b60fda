#pragma once

// The sign-in services; the value is the `login_type` of the login records.
enum class SOCIAL_LOGIN_TYPE : int {
  NONE = 0,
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
};
