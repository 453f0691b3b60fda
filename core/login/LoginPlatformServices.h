#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/ISocialService.h"
#include "services/SocialLoginTypes.h"

// What the login scene uses of the platform services: the social service
// manager, the login manager, the terms popup and the attribution writer
// (sound goes through PlatformFace). The platform layer installs its
// implementation; until then this base stands in. It records every call in
// `calls`, keeps the social services a test or the app puts in `services`
// (the development service is made by Init when its flag is given), and
// runs the login manager as its contract says: the game login of a service
// goes out through the session's login senders, so the road above it is
// real. The terms popup only records.
class LoginPlatformServices {
 public:
  static constexpr const char* kSavedSocialLoginType = "SAVED_SOCIAL_LOGINTYPE";
  static constexpr const char* kLastSuccessSocialLoginType = "LAST_SUCCESS_SOCIAL_LOGINTYPE";
  static constexpr const char* kTermAgreePrefix = "TERM_AGREE_POPUP_";

  virtual ~LoginPlatformServices() = default;

  // ---- SocialServiceManager ----
  virtual void InitSocialServices(SOCIAL_SERVICE_FLAG flags);
  virtual bool HasSocialService(SOCIAL_LOGIN_TYPE type);
  virtual std::shared_ptr<ISocialService> GetSoicalService(SOCIAL_LOGIN_TYPE type);

  // ---- LoginManager ----
  // Restores the saved and the last successful sign-in types.
  virtual void InitLoginManager();
  virtual SOCIAL_LOGIN_TYPE LoginedSocialType() { return loginedSocialType; }
  virtual SOCIAL_LOGIN_TYPE LastSuccessLoginedSocialType() { return lastSuccessLoginedSocialType; }
  virtual std::shared_ptr<ISocialService> AttachedSocialService() { return attached; }
  // Saved type back to NONE, login state to none; with socialLogout the
  // attached service is signed out and detached.
  virtual void Logout(bool socialLogout);
  virtual bool IsLogined() { return loginState == kLoggedIn; }
  // Attaches the service, tells OnLoginedSocialType (not on a reconnect)
  // and sends the game login of the service's type. onResult(false) reports
  // a login that failed or could not be sent.
  virtual bool LoginToGameServer(std::shared_ptr<ISocialService> service, std::function<void(bool)> onResult,
                                 bool isReconnect);
  std::function<void(SOCIAL_LOGIN_TYPE)> OnLoginedSocialType;

  // ---- terms popup ----
  virtual bool IsAgreedTermPopup(const std::string& userId);
  // The stand-in keeps both actions in `termClose` / `termStart`.
  virtual void ShowTermPopup(std::function<void()> onClose, std::function<void()> onStart);

  // ---- attribution, stored entries ----
  // MirelMMPControl.WRITE_DEFAULT_MANUAL_KEY (the session's platform view).
  virtual void WriteDefaultManualKey(int key);
  virtual bool HasStoredKey(const std::string& key);

  // The stand-in's record and state.
  std::vector<std::string> calls;
  std::map<SOCIAL_LOGIN_TYPE, std::shared_ptr<ISocialService>> services;
  SOCIAL_SERVICE_FLAG initFlags = SOCIAL_SERVICE_FLAG::NONE;
  SOCIAL_LOGIN_TYPE loginedSocialType = SOCIAL_LOGIN_TYPE::NONE;
  SOCIAL_LOGIN_TYPE lastSuccessLoginedSocialType = SOCIAL_LOGIN_TYPE::NONE;
  std::shared_ptr<ISocialService> attached;
  int loginState = 0;
  std::function<void()> termClose;
  std::function<void()> termStart;

  int Count(const std::string& call) const;
  bool Has(const std::string& call) const { return Count(call) > 0; }

  static constexpr int kLoggedIn = 2;

  static LoginPlatformServices& Get();
  static void Install(LoginPlatformServices* services);

 protected:
  void Note(std::string call) { calls.push_back(std::move(call)); }
  // The game login sender of a sign-in type; false when the type has none.
  virtual bool SendGameLogin(ISocialService& service, std::function<void(bool)> onResult);
};
