/*
 * Maps a sign-in type to a string literal, which callers must not free.
 */
#include "services/SocialLoginTypes.h"

const char* SocialLoginTypeName(SOCIAL_LOGIN_TYPE type) {
  switch (type) {
    // DEVELOP is also 0, so it prints "NONE" too; a case of its own would be a duplicate label and
    // not compile.
    case SOCIAL_LOGIN_TYPE::NONE: return "NONE";
    case SOCIAL_LOGIN_TYPE::FACEBOOK: return "FACEBOOK";
    case SOCIAL_LOGIN_TYPE::PLAYGAMES: return "PLAYGAMES";
    case SOCIAL_LOGIN_TYPE::GAMECENTER: return "GAMECENTER";
    case SOCIAL_LOGIN_TYPE::GUEST: return "GUEST";
    case SOCIAL_LOGIN_TYPE::QUARRO: return "QUARRO";
    case SOCIAL_LOGIN_TYPE::QUARRO_PC: return "QUARRO_PC";
    case SOCIAL_LOGIN_TYPE::GOOGLE: return "GOOGLE";
    case SOCIAL_LOGIN_TYPE::APPLE: return "APPLE";
    case SOCIAL_LOGIN_TYPE::STEAM: return "STEAM";
    case SOCIAL_LOGIN_TYPE::UNREGISTER: return "UNREGISTER";
    case SOCIAL_LOGIN_TYPE::MAX: return "INVALID";
  }
  // Reached by values without an enumerator, such as 6, between QUARRO (5) and QUARRO_PC (7).
  return "INVALID";
}
