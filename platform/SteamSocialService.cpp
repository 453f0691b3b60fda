/*
 * Answers a sign-in by asking Steam for a ticket and handing the callback one result: the ticket
 * with the player id, or a canceled or failed code when the token is empty.
 */
#include "platform/SteamSocialService.h"

#include "engine/core/Log.h"

void SteamSocialService::SocialLogin(LoginCallback onResult) {
  IsUserCanceled = false;
  steam_.GetAuthTicketAsync([&](const std::string& ticket) { accessToken_ = ticket; });
  SocialLoginResult result;
  result.SocialLoginType = SOCIAL_LOGIN_TYPE::STEAM;
  if (accessToken_.empty()) {
    // A cancel counts only without a token; the flag is then cleared.
    result.Result = IsUserCanceled ? LOGIN_RESULT::LOGIN_CANCELED : LOGIN_RESULT::LOGIN_FAILED;
    IsUserCanceled = false;
  } else {
    result.Success = true;
    result.Result = LOGIN_RESULT::LOGIN_OK;
    result.AccessToken = accessToken_;
    result.UserID = steam_.SteamID();
  }
  if (onResult) onResult(result);
}

std::shared_ptr<engine::Sprite> SteamSocialService::AvatarIconSprite() const {
  engine::Log::Error("SteamSocialService", "AvatarIconSprite is not implemented for Steam.");
  return nullptr;
}
