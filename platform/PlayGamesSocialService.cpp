/*
 * Turns the games SDK's callbacks into one answer per login. A signed-out login goes through the
 * interactive sign-in to OnSignIn, which hands on a recent code or requests one; a signed-in login
 * requests a code at once. Codes arrive in OnCode, and results leave through Report, except that
 * an empty code leads to a message box whose confirmation answers the waiting login. logining_
 * turns away overlapping logins, while the callback slot tells a silent sign-in from one that
 * somebody waits for.
 */
#include "platform/PlayGamesSocialService.h"

#include "engine/core/Log.h"
#include "services/ClientCoreFace.h"
#include "sdk/playgames/GamesSignIn.h"
#include "services/UIFrameworkFace.h"
#include "util/MirelUtil.h"

namespace {

constexpr const char* kPlayGamesSocialServiceTag = "PlayGames";
using Status = sdk::playgames::GamesSignIn::SignInStatus;

}  // namespace

// initialized_ means that the sign-in was started, not that it succeeded; the outcome comes later
// through OnSignIn.
void PlayGamesSocialService::Init() {
  if (initialized_) return;
  games_.Activate();
  // The SDK object is only referenced and can outlive this service. alive_ dies with the service,
  // so an expired pointer means that `this` must not be touched.
  games_.Authenticate([this, alive = std::weak_ptr<int>(alive_)](Status status) {
    if (!alive.expired()) OnSignIn(static_cast<int>(status));
  });
  games_.SetDebugLog(true);
  initialized_ = true;
}

bool PlayGamesSocialService::IsLogined() const { return games_.IsAuthenticated(); }

void PlayGamesSocialService::SocialLogin(LoginCallback onResult) {
  // The second caller's callback is dropped without an answer, and the first login goes on
  // undisturbed.
  if (logining_) {
    engine::Log::Info(kPlayGamesSocialServiceTag, "ALREADY LOGGING");
    return;
  }
  // The slot and the flag are set before any request, so an answer that arrives during the request
  // still finds its caller.
  OnLoginResultCallback.Wait(std::move(onResult));
  logining_ = true;
  std::weak_ptr<int> alive = alive_;
  if (!games_.IsAuthenticated()) {
    games_.ManuallyAuthenticate([this, alive](Status status) {
      if (!alive.expired()) OnSignIn(static_cast<int>(status));
    });
    return;
  }
  AvatarIconUrl = games_.GetUserImageUrl();
  games_.RequestServerSideAccess(true, [this, alive](const std::string& code) {
    if (!alive.expired()) OnCode(code);
  });
}

// Drops the waiting caller without an answer. The code, its time and the player stay, so a later
// interactive sign-in may still reuse them.
void PlayGamesSocialService::Logout() {
  OnLoginResultCallback.Clear();
  logining_ = false;
}

void PlayGamesSocialService::FillPlayer() {
  userId_ = games_.GetUserId();
  UserName = games_.GetUserDisplayName();
  AvatarIconUrl = games_.GetUserImageUrl();
}

// The status travels as an int because the header only forward-declares GamesSignIn and cannot
// name its nested enum.
void PlayGamesSocialService::OnSignIn(int status) {
  switch (static_cast<Status>(status)) {
    case Status::Success:
      break;
    case Status::Canceled:
      engine::Log::Info(kPlayGamesSocialServiceTag, "CANCELED PALYGAMES LOGIN");
      Fail(LOGIN_RESULT::LOGIN_CANCELED);
      return;
    default:
      engine::Log::Info(kPlayGamesSocialServiceTag, "FAILED PALYGAMES LOGIN");
      Fail(LOGIN_RESULT::LOGIN_FAILED);
      return;
  }
  FillPlayer();
  // Nobody waits after a silent sign-in, so the player is kept and no code is requested.
  if (!OnLoginResultCallback.IsWaiting()) {
    logining_ = false;
    UIFrameworkFace::Get().StopIndicator();
    return;
  }
  const std::int64_t age = MirelUtil::UnixTimeNow() - ReadAuthCodeTime();
  // A code stamped at 1,000 is reused at 3,759 (age 2,759) and replaced at 3,760 (age 2,760). A
  // time of 0 means there is no code to reuse.
  if (ReadAuthCodeTime() == 0 || age > kAuthCodeLifeSeconds) {
    games_.RequestServerSideAccess(false, [this, alive = std::weak_ptr<int>(alive_)](const std::string& code) {
      if (!alive.expired()) OnCode(code);
    });
    return;
  }
  Succeed();
}

void PlayGamesSocialService::OnCode(const std::string& code) {
  if (code.empty()) {
    engine::Log::Info(kPlayGamesSocialServiceTag, "ZERO_AUTHCODE...!!!");
    // With the time at 0, the next interactive sign-in requests a code and does not hand on the
    // old one.
    RefreshedAuthCodeTime = 0;
    ShowDisconnected();
    logining_ = false;
    return;
  }
  accessToken_ = code;
  FillPlayer();
  WriteAuthCodeTime();
  Succeed();
}

void PlayGamesSocialService::ShowDisconnected() {
  UIFrameworkFace::MessageBox box;
  box.text = "DISCONNECTED PALYGAMES GAMES";
  box.modal = true;
  box.closeButton = false;
  box.onConfirm = [this, alive = std::weak_ptr<int>(alive_)] {
    if (alive.expired()) return;
    // A waiting login gets a default result, which counts as failed, and the game goes on. With
    // nobody waiting, the service logs out and the app is asked to exit if there is a main scene.
    if (OnLoginResultCallback.IsWaiting()) {
      SocialLoginResult failed;
      failed.SocialLoginType = SOCIAL_LOGIN_TYPE::PLAYGAMES;
      OnLoginResultCallback.Answer(failed);
      return;
    }
    Logout();
    ClientCoreFace& core = ClientCoreFace::Get();
    if (core.HasMainScene()) core.SendExitApp(4);
  };
  box.onCancel = [] {};
  UIFrameworkFace::Get().Show(std::move(box));
}

void PlayGamesSocialService::Succeed() {
  SocialLoginResult result;
  result.Success = true;
  result.Result = LOGIN_RESULT::LOGIN_OK;
  result.AccessToken = accessToken_;
  result.UserID = userId_;
  result.UserName = UserName;
  Report(std::move(result));
}

void PlayGamesSocialService::Fail(LOGIN_RESULT reason) {
  // The identity is emptied before the report, so a callback that reads the service finds nothing
  // left of the last player.
  accessToken_.clear();
  UserName.clear();
  userId_.clear();
  AvatarIconUrl.clear();
  RefreshedAuthCodeTime = 0;
  SocialLoginResult result;
  result.Success = false;
  result.Result = reason;
  Report(std::move(result));
  UIFrameworkFace::Get().StopIndicator();
}

void PlayGamesSocialService::Report(SocialLoginResult result) {
  result.SocialLoginType = SOCIAL_LOGIN_TYPE::PLAYGAMES;
  // Cleared before the answer, so a callback that logs in again is not turned away as already
  // logging in.
  logining_ = false;
  OnLoginResultCallback.Answer(result);
}

void PlayGamesSocialService::WriteAuthCodeTime() { RefreshedAuthCodeTime = MirelUtil::UnixTimeNow(); }

void PlayGamesSocialService::LoadAvatarIcon() {
  if (games_.IsAuthenticated()) avatar_.Load(AvatarIconUrl, userId_);
}
