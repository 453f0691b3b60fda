/*
 * Runs one Facebook login attempt at a time. SocialLogin picks the path by the SDK's state:
 * initialise first, open the dialog, refresh an expired token, or answer at once from the current
 * one. The SDK's answers come back to OnLoginResult and OnRefresh, which set accessToken_ and
 * userId_ before Report copies them into the result. Logining marks the running attempt until
 * Report, Logout or Init clears it. Callbacks that use the service hold a weak pointer to alive_,
 * so an answer that comes after its destruction is dropped.
 */
#include "platform/FacebookSocialService.h"

#include <chrono>
#include "platform/FacebookLoginRawResult.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "sdk/facebook/FacebookSdk.h"

namespace {

constexpr const char* kFacebookSocialServiceTag = "Login";
const std::vector<std::string> kReadPermissions = {"public_profile", "email"};

std::int64_t NowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

FacebookSocialService::FacebookSocialService(sdk::facebook::FacebookSdk& sdk, SocialPictureDownloader* pictures)
    : sdk_(sdk), avatar_(pictures) {}

FacebookSocialService::~FacebookSocialService() = default;

bool FacebookSocialService::IsInitialized() const { return sdk_.IsInitialized(); }

bool FacebookSocialService::IsLogined() const { return sdk_.IsLoggedIn(); }

void FacebookSocialService::Init() {
  // The SDK's hide callback may have left the scale at 0, which would keep the game standing
  // still.
  engine::Time::SetTimeScale(1.0f);
  Logining = false;
  if (sdk_.IsInitialized()) {
    sdk_.ActivateApp();
    return;
  }
  InitSdk(false);
}

// thenLogin marks a login that waits for the initialisation: success leads on to the dialog, and
// failure is reported to the waiting callback. A plain Init that fails reports nothing. The
// show/hide callback touches no member, so it needs no check of alive_.
void FacebookSocialService::InitSdk(bool thenLogin) {
  std::weak_ptr<int> alive = alive_;
  sdk_.Init(
      [this, alive, thenLogin] {
        if (alive.expired()) return;
        if (!sdk_.IsInitialized()) {
          if (thenLogin) {
            engine::Log::Error(kFacebookSocialServiceTag, "Failed to Initialize the Facebook SDK");
            Report(false, LOGIN_RESULT::LOGIN_FAILED);
          }
          return;
        }
        sdk_.ActivateApp();
        if (thenLogin) LogInWithReadPermissions();
      },
      [](bool isGameShown) { engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f); });
}

void FacebookSocialService::SocialLogin(LoginCallback onResult) {
  if (Logining) {
    engine::Log::Info(kFacebookSocialServiceTag, "[FacebookSocialService] already logging in");
    return;
  }
  // Stored before any path is chosen, because with a valid token Report runs before SocialLogin
  // returns.
  OnLoginResultCallback.Wait(std::move(onResult));
  Logining = true;
  if (!sdk_.IsInitialized()) {
    InitSdk(true);
    return;
  }
  if (!sdk_.IsLoggedIn()) {
    LogInWithReadPermissions();
    return;
  }
  if (TokenExpired()) {
    sdk_.RefreshCurrentAccessToken([this, alive = std::weak_ptr<int>(alive_)](const sdk::facebook::RefreshResult* r) {
      if (!alive.expired()) OnRefresh(r);
    });
    return;
  }
  const auto token = sdk_.CurrentAccessToken();
  accessToken_ = token->TokenString;
  userId_ = token->UserId;
  Report(true, LOGIN_RESULT::LOGIN_OK);
}

// No current token counts as not expired. The limit itself counts as expired: with an
// ExpirationTime of 1000, second 999 is still valid and second 1000 is not.
bool FacebookSocialService::TokenExpired() const {
  const auto token = sdk_.CurrentAccessToken();
  return token && NowSeconds() >= token->ExpirationTime;
}

void FacebookSocialService::LogInWithReadPermissions() {
  sdk_.LogInWithReadPermissions(kReadPermissions,
                                [this, alive = std::weak_ptr<int>(alive_)](const sdk::facebook::LoginResult* r) {
                                  if (!alive.expired()) OnLoginResult(r);
                                });
}

void FacebookSocialService::OnLoginResult(const sdk::facebook::LoginResult* result) {
  // Cleared before the checks, so that a failed dialog leaves no earlier token or id behind for
  // AccessToken and UserId.
  accessToken_.clear();
  userId_.clear();
  if (result == nullptr) {
    engine::Log::Error(kFacebookSocialServiceTag, "IResult is Null.");
    Report(false, LOGIN_RESULT::LOGIN_FAILED);
    return;
  }
  // Tested before Cancelled, so an answer with both set is reported as LOGIN_FAILED.
  if (!result->Error.empty()) {
    engine::Log::Error(kFacebookSocialServiceTag, "Error - Check log for details");
    engine::Log::Error(kFacebookSocialServiceTag, "Error Response:\n{}", result->Error);
    Report(false, LOGIN_RESULT::LOGIN_FAILED);
    return;
  }
  if (result->Cancelled) {
    engine::Log::Error(kFacebookSocialServiceTag, "Cancelled - Check log for details");
    Report(false, LOGIN_RESULT::LOGIN_CANCELED);
    return;
  }
  if (result->RawResult.empty()) {
    engine::Log::Info(kFacebookSocialServiceTag, "Empty Response");
    Report(false, LOGIN_RESULT::LOGIN_FAILED);
    return;
  }
  const FacebookLoginRawResult raw = FacebookLoginRawResult::FromJson(result->RawResult);
  accessToken_ = raw.access_token;
  userId_ = raw.user_id;
  // This asks the SDK's current token; the expiration_timestamp in the raw answer is not used.
  if (TokenExpired()) {
    sdk_.RefreshCurrentAccessToken([this, alive = std::weak_ptr<int>(alive_)](const sdk::facebook::RefreshResult* r) {
      if (!alive.expired()) OnRefresh(r);
    });
    return;
  }
  Report(true, LOGIN_RESULT::LOGIN_OK);
}

void FacebookSocialService::OnRefresh(const sdk::facebook::RefreshResult* result) {
  // Without a login the refresh counts as failed, even if the answer brings a token.
  if (!sdk_.IsLoggedIn()) {
    Report(false, LOGIN_RESULT::LOGIN_FAILED);
    return;
  }
  if (result == nullptr || !result->AccessToken) {
    engine::Log::Error(kFacebookSocialServiceTag, "FAILED RefreshCurrentAccessToken");
    Report(false, LOGIN_RESULT::LOGIN_FAILED);
    return;
  }
  accessToken_ = result->AccessToken->TokenString;
  userId_ = result->AccessToken->UserId;
  Report(true, LOGIN_RESULT::LOGIN_OK);
}

void FacebookSocialService::Report(bool success, LOGIN_RESULT code) {
  SocialLoginResult result;
  result.Success = success;
  result.Result = code;
  result.SocialLoginType = SOCIAL_LOGIN_TYPE::FACEBOOK;
  // After a failed refresh the members may still hold the earlier token and id, so a failed result
  // goes out without them.
  if (success) {
    result.AccessToken = accessToken_;
    result.UserID = userId_;
  }
  // Cleared before the answer, so that a callback which calls SocialLogin again is not turned away
  // as a second attempt.
  Logining = false;
  OnLoginResultCallback.Answer(result);
}

void FacebookSocialService::Logout() {
  // The waiting callback is dropped without an answer.
  OnLoginResultCallback.Clear();
  Logining = false;
  sdk_.LogOut();
}

void FacebookSocialService::LoadAvatarIcon() {
  if (!sdk_.IsLoggedIn()) return;
  avatar_.Load(sdk_.GraphHost() + "/" + userId_ + "/picture?width=128&height=128&type=square&redirect=true", userId_);
}
