/*
 * Runs Google sign-in attempts, one at a time. SocialLogin goes straight to TokenFlow when a
 * complete sign-in is saved; otherwise SignInFlow fills the account fields first and then joins
 * TokenFlow. OnToken and OnError both end in ReportOutcome, which judges success by IsLogined and
 * accessToken_ and answers the waiting callback. Init comes before that, as it hands the library
 * the browser to use. Callbacks that use the service hold a weak pointer to alive_, so an answer
 * that comes after its destruction is dropped.
 */
#include "platform/GoogleSocialService.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "sdk/googlesignin/GoogleAuth.h"

namespace {

constexpr const char* kGoogleSocialServiceTag = "Login";

}  // namespace

GoogleSocialService::GoogleSocialService(sdk::googlesignin::GoogleAuth& auth, IWebBrowserCaller* browser,
                                         SocialPictureDownloader* pictures)
    : auth_(auth), browser_(browser), avatar_(pictures) {}

GoogleSocialService::~GoogleSocialService() = default;

void GoogleSocialService::Init() {
  if (Initialized) return;
  auth_.SetCustomBrowserCaller(browser_);
  Initialized = true;
}

bool GoogleSocialService::IsLogined() const {
  const auto saved = auth_.Saved();
  // A saved entry that lacks either part counts as signed out, which sends SocialLogin through the
  // browser again.
  return saved && saved->tokenResponse && saved->userInfo;
}

void GoogleSocialService::SocialLogin(LoginCallback onResult) {
  if (isLogging_) {
    engine::Log::Warning(kGoogleSocialServiceTag, "[GoogleSocialService] already logging in; the new attempt is refused");
    return;
  }
  IsUserCanceled = false;
  isLogging_ = true;
  OnLoginResultCallback.Wait(std::move(onResult));
  if (IsLogined()) {
    TokenFlow();
  } else {
    SignInFlow();
  }
}

// The waiting callback is left in place on purpose of order: ReportOutcome calls this on failure
// before it answers, and clearing the slot here would lose that answer.
void GoogleSocialService::Logout() {
  isLogging_ = false;
  auth_.SignOut(false);
}

// The check of alive_ sits here, so an onAnswer such as TokenFlow's can capture the service
// without a check of its own.
void GoogleSocialService::GetAccessTokenAsync(TokenAnswer onAnswer) {
  auth_.GetAccessToken([alive = std::weak_ptr<int>(alive_), onAnswer = std::move(onAnswer)](
                           bool success, const std::string& error, const sdk::googlesignin::TokenResponse& response) {
    if (!alive.expired()) onAnswer(success, error, response);
  });
}

void GoogleSocialService::TokenFlow() {
  GetAccessTokenAsync([this](bool success, const std::string& error, const sdk::googlesignin::TokenResponse& response) {
    OnToken(success, error, response);
  });
}

void GoogleSocialService::SignInFlow() {
  auth_.SignIn([this, alive = std::weak_ptr<int>(alive_)](bool success, const std::string& error,
                                                           const sdk::googlesignin::UserInfo& user) {
    if (alive.expired()) return;
    if (!success) {
      OnError(error);
      return;
    }
    UserName = user.name;
    userId_ = user.sub;
    Email = user.email;
    AvatarIconUrl = user.picture;
    // The sign-in answer carries only the account's data; the access token has to be asked for
    // separately.
    TokenFlow();
  });
}

void GoogleSocialService::OnToken(bool success, const std::string& error,
                                  const sdk::googlesignin::TokenResponse& response) {
  // A success without a token is handled as an error, with a text of its own when the library
  // gives none.
  if (!success || response.access_token.empty()) {
    OnError(error.empty() ? "no access token" : error);
    return;
  }
  accessToken_ = response.access_token;
  // With a saved sign-in SignInFlow is skipped, so the id has to come from the saved user
  // information.
  if (const auto saved = auth_.Saved(); saved && saved->userInfo) userId_ = saved->userInfo->sub;
  // The server checks the token; the answer here changes nothing.
  if (sdk::googlesignin::GoogleAuth::DecodeJwt(response.id_token)) {
    auth_.ValidateSignature(response.id_token, auth_.ClientId(),
                            [this, alive = std::weak_ptr<int>(alive_)](bool ok, const std::string& why) {
                              if (!alive.expired()) OnValidateSignature(ok, why);
                            });
  }
  ReportOutcome();
  isLogging_ = false;
}

void GoogleSocialService::OnError(const std::string& error) {
  // A cancel is recognised only by this piece of the library's error text; with any other wording
  // the attempt would be reported as LOGIN_FAILED.
  if (error.find("User cancelled") != std::string::npos) IsUserCanceled = true;
  // The empty token makes ReportOutcome take its failure branch even while a complete sign-in is
  // still saved.
  accessToken_.clear();
  isLogging_ = false;
  engine::Log::Error(kGoogleSocialServiceTag, "[GoogleSocialService] {}", error);
  ReportOutcome();
}

void GoogleSocialService::ReportOutcome() {
  SocialLoginResult result;
  result.SocialLoginType = SOCIAL_LOGIN_TYPE::GOOGLE;
  if (!IsLogined() || accessToken_.empty()) {
    result.Success = false;
    // The code is chosen before the flag is reset; the other way round, a cancel would come out as
    // LOGIN_FAILED.
    result.Result = IsUserCanceled ? LOGIN_RESULT::LOGIN_CANCELED : LOGIN_RESULT::LOGIN_FAILED;
    IsUserCanceled = false;
    isLogging_ = false;
    // With the saved sign-in gone, the next SocialLogin starts in the browser instead of retrying
    // the same saved data.
    Logout();
  } else {
    result.Success = true;
    result.Result = LOGIN_RESULT::LOGIN_OK;
    result.AccessToken = accessToken_;
    result.UserID = userId_;
    result.UserName = UserName;
    isLogging_ = false;
  }
  OnLoginResultCallback.Answer(result);
}

void GoogleSocialService::LoadAvatarIcon() {
  if (IsLogined()) avatar_.Load(AvatarIconUrl, userId_);
}

// Stands apart from the login flow: accessToken_, isLogging_ and the waiting login callback stay
// as they are, and the new token goes only to onToken. The callback uses no member, so it does not
// check alive_.
void GoogleSocialService::RefreshAccessToken(std::function<void(const std::string&)> onToken) {
  auth_.RefreshAccessToken([onToken = std::move(onToken)](bool success, const std::string& error,
                                                          const sdk::googlesignin::TokenResponse& response) {
    if (!success) engine::Log::Error(kGoogleSocialServiceTag, "[GoogleSocialService] {}", error);
    if (onToken) onToken(success ? response.access_token : std::string());
  });
}

void GoogleSocialService::OnValidateSignature(bool success, const std::string& error) {
  engine::Log::Info(kGoogleSocialServiceTag, "[OnValidateSignature] {}", success ? std::string("JWT signature validated") : error);
}
