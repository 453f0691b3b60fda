#pragma once

// The login type in use, stored as "CurrentLoginType".
enum class LoginType : int {
  NONE = 0,
  FACEBOOK = 1,
  GOOGLE = 2,
  GAMECENTER = 3,
  GUEST = 4,
  QUARRO = 5,
  SERVER_USED = 6,
  QUARRO_PC = 7,
};
