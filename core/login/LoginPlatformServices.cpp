#include "core/login/LoginPlatformServices.h"

#include "core/login/DevelopSocialService.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/PlatformFace.h"

namespace {

constexpr const char* kTag = "LoginManager";
LoginPlatformServices fallback;
LoginPlatformServices* installed = nullptr;

}  // namespace

LoginPlatformServices& LoginPlatformServices::Get() { return installed ? *installed : fallback; }
void LoginPlatformServices::Install(LoginPlatformServices* services) { installed = services; }

// Compares whole entries, arguments included: "Logout" doesn't match the entry "Logout:1".
int LoginPlatformServices::Count(const std::string& call) const {
  int n = 0;
  for (const std::string& c : calls) n += c == call ? 1 : 0;
  return n;
}

void LoginPlatformServices::InitSocialServices(SOCIAL_SERVICE_FLAG flags) {
  Note("InitSocialServices:" + std::to_string(static_cast<int>(flags)));
  initFlags = flags;
  // An existing service is kept, so a repeated init doesn't lose its user id or sign-in state.
  // Without the flag the entry is removed, whoever put it there.
  if (HasFlag(flags, SOCIAL_SERVICE_FLAG::DEVELOP) && !services.count(SOCIAL_LOGIN_TYPE::NONE)) {
    services[SOCIAL_LOGIN_TYPE::NONE] = std::make_shared<DevelopSocialService>();
  }
  if (!HasFlag(flags, SOCIAL_SERVICE_FLAG::DEVELOP)) services.erase(SOCIAL_LOGIN_TYPE::NONE);
}

bool LoginPlatformServices::HasSocialService(SOCIAL_LOGIN_TYPE type) { return GetSoicalService(type) != nullptr; }

std::shared_ptr<ISocialService> LoginPlatformServices::GetSoicalService(SOCIAL_LOGIN_TYPE type) {
  auto it = services.find(type);
  return it == services.end() ? nullptr : it->second;
}

void LoginPlatformServices::InitLoginManager() {
  Note("InitLoginManager");
  engine::Prefs& prefs = engine::Prefs::Instance();
  if (!prefs.HasKey(kSavedSocialLoginType)) prefs.SetInt(kSavedSocialLoginType, 0);
  loginedSocialType = static_cast<SOCIAL_LOGIN_TYPE>(prefs.GetInt(kSavedSocialLoginType, 0));
  lastSuccessLoginedSocialType = static_cast<SOCIAL_LOGIN_TYPE>(prefs.GetInt(kLastSuccessSocialLoginType, 0));
}

// The last successful type is left alone, in memory and in the preferences, so it can still be
// asked for after a logout.
void LoginPlatformServices::Logout(bool socialLogout) {
  Note(std::string("Logout:") + (socialLogout ? "1" : "0"));
  loginedSocialType = SOCIAL_LOGIN_TYPE::NONE;
  engine::Prefs::Instance().SetInt(kSavedSocialLoginType, 0);
  loginState = 0;
  // Without socialLogout the service stays attached and signed in.
  if (socialLogout && attached) {
    attached->Logout();
    attached = nullptr;
  }
}

bool LoginPlatformServices::LoginToGameServer(std::shared_ptr<ISocialService> service,
                                              std::function<void(bool)> onResult, bool isReconnect) {
  // A missing service is answered through the callback, before anything is recorded or attached.
  if (!service) {
    if (onResult) onResult(false);
    return true;
  }
  const SOCIAL_LOGIN_TYPE type = service->SocialLoginType();
  Note("LoginToGameServer:" + std::to_string(static_cast<int>(type)) + (isReconnect ? ":1" : ":0"));
  // Attached before the listener runs and the login goes out, so both can already find the
  // service.
  attached = service;
  if (!isReconnect && OnLoginedSocialType) OnLoginedSocialType(type);
  // A successful game login remembers the type for the next start.
  std::function<void(bool)> done = [this, type, onResult = std::move(onResult)](bool ok) {
    if (ok) {
      loginState = kLoggedIn;
      loginedSocialType = type;
      lastSuccessLoginedSocialType = type;
      engine::Prefs& prefs = engine::Prefs::Instance();
      prefs.SetInt(kSavedSocialLoginType, static_cast<int>(type));
      prefs.SetInt(kLastSuccessSocialLoginType, static_cast<int>(type));
    }
    // Called last, so a caller that asks IsLogined inside its callback after a success already
    // gets true.
    if (onResult) onResult(ok);
  };
  SendGameLogin(*service, std::move(done));
  return true;
}

// The development sign-in sends its user id alone; the other senders take the access token as
// well.
bool LoginPlatformServices::SendGameLogin(ISocialService& service, std::function<void(bool)> onResult) {
  using FS = MirelNetworkFieldServer;
  const std::string token = service.AccessToken();
  const std::string userId = service.UserId();
  switch (service.SocialLoginType()) {
    case SOCIAL_LOGIN_TYPE::NONE:
      FS::SendLogin(userId, std::move(onResult));
      return true;
    case SOCIAL_LOGIN_TYPE::FACEBOOK:
      FS::SendLoginByFacebook(token, userId, std::move(onResult));
      return true;
    case SOCIAL_LOGIN_TYPE::PLAYGAMES:
      FS::SendLoginByPlayGames(token, userId, std::move(onResult));
      return true;
    case SOCIAL_LOGIN_TYPE::GOOGLE:
      FS::SendLoginByGoogle(token, userId, std::move(onResult));
      return true;
    case SOCIAL_LOGIN_TYPE::APPLE:
      FS::SendLoginByApple(token, userId, std::move(onResult));
      return true;
    case SOCIAL_LOGIN_TYPE::GAMECENTER:
      engine::Log::Info(kTag, "LoginToGameServer: GAMECENTER");
      return false;
    default:
      // Steam and the others have no game login of the login manager.
      return false;
  }
}

// Agreement is stored per user id: for "abc" the key is "TERM_AGREE_POPUP_abc". A missing entry
// reads as 0, not agreed.
bool LoginPlatformServices::IsAgreedTermPopup(const std::string& userId) {
  return engine::Prefs::Instance().GetInt(kTermAgreePrefix + userId, 0) > 0;
}

// Neither action runs here; a second call replaces the first pair.
void LoginPlatformServices::ShowTermPopup(std::function<void()> onClose, std::function<void()> onStart) {
  Note("ShowTermPopup");
  termClose = std::move(onClose);
  termStart = std::move(onStart);
}

void LoginPlatformServices::WriteDefaultManualKey(int key) {
  Note("WriteDefaultManualKey:" + std::to_string(key));
  PlatformFace::Get().WriteDefaultManualKey(key);
}

bool LoginPlatformServices::HasStoredKey(const std::string& key) { return engine::Prefs::Instance().HasKey(key); }
