/*
 * Carries a social identity to the game server and keeps two type numbers in the preferences: the
 * one to resume and the last one other than NONE. Init reads both, LoginToGameServer attaches a
 * service and sends its token and user id, and the later answer updates the state and the saved
 * type. Logout resets these and, on request, signs the service out.
 */
#include "platform/LoginManager.h"


#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "net/session/MirelNetworkFieldServer.h"

namespace {

constexpr const char* kLoginManagerTag = "LoginManager";

}  // namespace

void LoginManager::Init() {
  engine::Prefs& prefs = engine::Prefs::Instance();
  if (!prefs.HasKey(kSavedSocialLoginType)) {
    prefs.SetInt(kSavedSocialLoginType, 0);
    prefs.Save();
  }
  loginedSocialType_ = static_cast<SOCIAL_LOGIN_TYPE>(prefs.GetInt(kSavedSocialLoginType, 0));
  lastSuccessLoginedSocialType_ = static_cast<SOCIAL_LOGIN_TYPE>(prefs.GetInt(kLastSuccessSocialLoginType, 0));
}

bool LoginManager::LoginToGameServer(std::shared_ptr<ISocialService> socialService,
                                     std::function<void(bool)> OnResult, bool isReconnect) {
  if (!socialService) {
    // Nothing to send: the caller hears of it instead of waiting.
    if (OnResult) OnResult(false);
    return true;
  }
  const SOCIAL_LOGIN_TYPE type = socialService->SocialLoginType();
  engine::Log::Info(kLoginManagerTag, "[Login][Manager]LoginToGameServer - {}", SocialLoginTypeName(type));
  // Attached before the announcement, so a listener can already read the new service.
  AttachedSocialService_ = socialService;
  if (!isReconnect && OnLoginedSocialType) OnLoginedSocialType(type);
  if (!MirelNetworkFieldServer::SendsGameLoginThroughLoginManager(type) || !sender_) return true;

  // Set before the call, since a sender may answer at once and its result must not be overwritten.
  LoginState = GAMESERVER_LOGGING;
  sender_(type, socialService->AccessToken(), socialService->UserId(),
          [this, alive = std::weak_ptr<int>(alive_), type, OnResult = std::move(OnResult)](bool ok) {
            // Checked before any member is touched, because the manager may be gone by now.
            if (alive.expired()) return;
            SetLoginedSocialType(type);
            LoginState = ok ? GAMESERVER_LOGINED : GAMESERVER_NOTCONNECTED;
            if (OnResult) OnResult(ok);
          });
  return true;
}

void LoginManager::Logout(bool SocialLogout) {
  SetLoginedSocialType(SOCIAL_LOGIN_TYPE::NONE);
  LoginState = GAMESERVER_NOTCONNECTED;
  if (SocialLogout && AttachedSocialService_) {
    AttachedSocialService_->Logout();
    AttachedSocialService_.reset();
  }
}

void LoginManager::SetLoginedSocialType(SOCIAL_LOGIN_TYPE type) {
  loginedSocialType_ = type;
  engine::Prefs& prefs = engine::Prefs::Instance();
  prefs.SetInt(kSavedSocialLoginType, static_cast<int>(type));
  prefs.Save();
  // NONE is left out, so a logout after GOOGLE (8) saves type 0 while the last successful type
  // stays 8.
  if (type != SOCIAL_LOGIN_TYPE::NONE) SetLastSuccessLoginedSocialType(type);
}

void LoginManager::SetLastSuccessLoginedSocialType(SOCIAL_LOGIN_TYPE type) {
  lastSuccessLoginedSocialType_ = type;
  engine::Prefs& prefs = engine::Prefs::Instance();
  prefs.SetInt(kLastSuccessSocialLoginType, static_cast<int>(type));
  prefs.Save();
}
