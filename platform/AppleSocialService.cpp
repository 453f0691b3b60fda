/*
 * Runs Apple sign-in as a chain of callbacks that ends in Succeed or Fail, each of which answers
 * the waiting login callback. SocialLogin takes the stored refresh token to the exchange if Apple
 * still authorises the user, and otherwise falls back to StandardLogin, whose sheet leads through
 * OnCredential to the same exchange. Init must have succeeded first, and Update must keep running,
 * since it pumps the Apple library. The protected store holds the user id and refresh token
 * between runs, while the access token lives in memory only.
 */
#include "platform/AppleSocialService.h"

#include "core/MirelHelper.h"
#include "engine/core/Log.h"
#include "engine/io/Base64.h"
#include "engine/io/Prefs.h"
#include "sdk/applesignin/AppleAuthManager.h"
#include "sdk/keystore/ProtectedStore.h"

namespace {

constexpr const char* kAppleSocialServiceTag = "Login";
constexpr const char* kPrefix = "[Login][AppleSocialService] ";

}  // namespace

AppleSocialService::AppleSocialService(sdk::applesignin::AppleAuthManager& apple,
                                       sdk::keystore::ProtectedStore& store, TokenExchange exchange,
                                       std::string legacyKeyText)
    : apple_(apple), store_(store), exchange_(std::move(exchange)), legacyKeyText_(std::move(legacyKeyText)) {}

void AppleSocialService::Init() {
  if (_initialized) return;
  // _initialized stays false here, so a later Init or ReInit checks the platform again.
  if (!apple_.IsCurrentPlatformSupported()) {
    engine::Log::Error(kAppleSocialServiceTag, "{}Sign in with Apple is not supported on this platform.", kPrefix);
    return;
  }
  MigrateLegacyEntries();
  _initialized = true;
  engine::Log::Info(kAppleSocialServiceTag, "{}Initialized successfully.", kPrefix);
}

void AppleSocialService::MigrateLegacyEntries() {
  engine::Prefs& prefs = engine::Prefs::Instance();
  bool moved = false;
  for (const auto& [key, suffix] : {std::pair{kUserIdKey, "_USER_ID"}, std::pair{kRefreshTokenKey, "_REFRESH_TOKEN"}}) {
    const std::string entry = MirelHelper::SecureEntryName(key);
    const std::string legacy = MirelHelper::LegacySecureEntryName(key);
    // With neither entry name present there is nothing to move, so a run after the migration
    // changes nothing.
    if (!prefs.HasKey(entry) && !prefs.HasKey(legacy)) continue;
    const std::string value = MirelHelper::GetSecurityString(key, legacyKeyText_ + suffix);
    // A value already in the protected store wins over the old one. The preference entries are
    // deleted in either case.
    if (!value.empty() && !store_.Has(key)) store_.Set(key, value);
    prefs.DeleteKey(entry);
    prefs.DeleteKey(legacy);
    moved = true;
  }
  if (moved) {
    prefs.Save();
    engine::Log::Info(kAppleSocialServiceTag, "{}stored sign-in moved to the protected store", kPrefix);
  }
}

std::string AppleSocialService::Stored(const char* key) const { return store_.Get(key).value_or(std::string()); }

// An empty value deletes the entry, so Stored gives an empty string for it afterwards, just as for
// a key that was never set.
void AppleSocialService::Store(const char* key, const std::string& value) {
  if (value.empty()) {
    store_.Delete(key);
  } else {
    store_.Set(key, value);
  }
}

bool AppleSocialService::IsLogined() const { return !Stored(kRefreshTokenKey).empty(); }

std::string AppleSocialService::UserId() const { return Stored(kUserIdKey); }

void AppleSocialService::SetUserID(const std::string& userId) {
  (void)userId;
  engine::Log::Warning(kAppleSocialServiceTag, "{}UserID is read-only.", kPrefix);
}

// Apple has no sign-out: the user id and the token go, the refresh token
// stays. The login coordinator forgets the saved login type first, so the
// next start shows the buttons; a later Apple sign-in asks Apple about an
// empty user id, which is not authorised, and shows the sheet.
void AppleSocialService::Logout() {
  engine::Log::Info(kAppleSocialServiceTag, "{}Logout not explicitly required for Apple login.", kPrefix);
  Store(kUserIdKey, {});
  _accessToken.clear();
}

void AppleSocialService::Update() {
  if (_initialized) apple_.Update();
}

void AppleSocialService::SocialLogin(LoginCallback onResult) {
  if (!_initialized) {
    // The callback is put in the slot before Fail, which answers through that slot.
    _onLoginResultCallback.Wait(std::move(onResult));
    Fail("Service not initialized. Call Init() first.", LOGIN_RESULT::LOGIN_FAILED);
    return;
  }
  // The second caller's onResult is dropped uncalled; the attempt already running keeps its own
  // callback.
  if (_logging) {
    engine::Log::Warning(kAppleSocialServiceTag, "{}Already logging in.", kPrefix);
    return;
  }
  _onLoginResultCallback.Wait(std::move(onResult));
  _logging = true;
  // The sheet limit counts per attempt, so each accepted login starts again from zero.
  sheets_ = 0;
  const std::string refresh = Stored(kRefreshTokenKey);
  if (refresh.empty()) {
    StandardLogin();
    return;
  }
  // The callbacks below can arrive after this object is destroyed. alive_ is the only owner of its
  // int, so the weak pointer expires with the service and is tested before any member is touched.
  std::weak_ptr<int> alive = alive_;
  apple_.GetCredentialState(
      UserId(),
      [this, alive, refresh](sdk::applesignin::CredentialState state) {
        if (alive.expired()) return;
        if (state != sdk::applesignin::CredentialState::Authorized) {
          engine::Log::Warning(kAppleSocialServiceTag, "{}Credential is invalid. Performing standard login.", kPrefix);
          StandardLogin();
          return;
        }
        // An empty code tells the exchange that this is a refresh. Only the id token of the answer
        // is used; the stored refresh token stays as it is.
        exchange_({}, refresh, [this, alive](std::optional<ExchangeAnswer> answer) {
          if (alive.expired()) return;
          if (!answer) {
            StandardLogin();
            return;
          }
          _accessToken = engine::Base64::Encode(answer->id_token);
          Succeed();
        });
      },
      [this, alive](const sdk::applesignin::AuthorizationError& error) {
        if (alive.expired()) return;
        engine::Log::Error(kAppleSocialServiceTag, "{}GetCredentialState failed: {}. Performing standard login.", kPrefix,
                           error.LocalizedDescription);
        StandardLogin();
      });
}

void AppleSocialService::StandardLogin() {
  // An exchange without an answer leads back here. With kMaxSheets at 3, calls one to three show a
  // sheet and raise sheets_ to 3, and the fourth call fails the attempt.
  if (sheets_ >= kMaxSheets) {
    Fail("The token exchange gave no answer.", LOGIN_RESULT::LOGIN_FAILED);
    return;
  }
  ++sheets_;
  std::weak_ptr<int> alive = alive_;
  apple_.LoginWithAppleId(
      [this, alive](const sdk::applesignin::Credential& credential) {
        if (!alive.expired()) OnCredential(credential);
      },
      [this, alive](const sdk::applesignin::AuthorizationError& error) {
        if (alive.expired()) return;
        engine::Log::Error(kAppleSocialServiceTag, "{}Full Login failed: {}", kPrefix, error.LocalizedDescription);
        // Every sheet error is reported as LOGIN_FAILED, including the user closing the sheet.
        Fail(error.LocalizedDescription, LOGIN_RESULT::LOGIN_FAILED);
      });
}

void AppleSocialService::OnCredential(const sdk::applesignin::Credential& credential) {
  if (!credential.isAppleId) {
    Fail("Invalid credentials.", LOGIN_RESULT::LOGIN_FAILED);
    return;
  }
  // Stored before the exchange because Succeed reads the id back from the store. It therefore
  // remains even if the exchange gives no answer.
  Store(kUserIdKey, credential.User);
  // Apple sends the name only on the first authorisation, so a credential without one must not
  // clear the name already held.
  if (credential.FullName && credential.FullName->GivenName) _userName = *credential.FullName->GivenName;
  const std::string code =
      credential.AuthorizationCode.empty() ? std::string() : engine::Base64::Encode(credential.AuthorizationCode);
  exchange_(code, {}, [this, alive = std::weak_ptr<int>(alive_)](std::optional<ExchangeAnswer> answer) {
    if (alive.expired()) return;
    if (!answer) {
      StandardLogin();
      return;
    }
    _accessToken = engine::Base64::Encode(answer->id_token);
    // This replaces the old refresh token; an empty one would delete the entry and make IsLogined
    // false.
    Store(kRefreshTokenKey, answer->refresh_token);
    Succeed();
  });
}

// No refresh token is stored on this path, so IsLogined keeps the value it had before.
void AppleSocialService::HandleLoginResult(const sdk::applesignin::Credential& credential) {
  if (!credential.isAppleId) {
    Fail("Invalid credentials.", LOGIN_RESULT::LOGIN_FAILED);
    return;
  }
  Store(kUserIdKey, credential.User);
  _accessToken =
      credential.IdentityToken.empty() ? std::string() : engine::Base64::Encode(credential.IdentityToken);
  if (credential.FullName && credential.FullName->GivenName) _userName = *credential.FullName->GivenName;
  Succeed();
}

void AppleSocialService::Succeed() {
  engine::Log::Info(kAppleSocialServiceTag, "{}Login Successful", kPrefix);
  SocialLoginResult result;
  result.Success = true;
  result.Result = LOGIN_RESULT::LOGIN_OK;
  result.SocialLoginType = SOCIAL_LOGIN_TYPE::APPLE;
  result.UserID = UserId();
  result.AccessToken = _accessToken;
  result.UserName = _userName;
  // Cleared before the answer, so a callback that starts another login at once is not turned away
  // as already logging in. Fail keeps the same order.
  _logging = false;
  _onLoginResultCallback.Answer(result);
}

void AppleSocialService::Fail(const std::string& message, LOGIN_RESULT code) {
  engine::Log::Error(kAppleSocialServiceTag, "{}{}", kPrefix, message);
  SocialLoginResult result;
  result.Success = false;
  result.Result = code;
  result.SocialLoginType = SOCIAL_LOGIN_TYPE::APPLE;
  _logging = false;
  _onLoginResultCallback.Answer(result);
}
