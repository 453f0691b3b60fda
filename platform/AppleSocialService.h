#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "net/session/ReplySlot.h"
#include "services/ISocialService.h"

namespace sdk::applesignin {
class AppleAuthManager;
struct Credential;
}  // namespace sdk::applesignin

namespace sdk::keystore {
class ProtectedStore;
}

// Sign in with Apple: the first sign-in shows Apple's sheet and exchanges
// its authorisation code for an identity token at the sign-in token
// exchange; later starts exchange the stored refresh token while Apple
// still reports the credential as authorised. The access token the game
// login sends is Base64 of the identity token. The Apple user id and the
// refresh token live in the protected store; entries an older build kept
// encrypted in the preferences are read once, moved there and deleted.
// Logout forgets both, so that the next start does not sign in again by
// itself. A sheet shown again because the exchange gave no answer counts:
// after kMaxSheets sheets in one attempt it fails. Nothing personal or
// secret reaches the log.
class AppleSocialService final : public ISocialService {
 public:
  struct ExchangeAnswer {
    std::string id_token;
    std::string refresh_token;
  };
  // The sign-in token exchange: an authorisation code (Base64) or a refresh
  // token in, an answer or none out, later and on the main thread.
  using TokenExchange = std::function<void(const std::string& authorizationCode, const std::string& refreshToken,
                                           std::function<void(std::optional<ExchangeAnswer>)> done)>;

  static constexpr const char* kUserIdKey = "IOS_USER_ID";
  static constexpr const char* kRefreshTokenKey = "IOS_REFRESH_TOKEN";
  static constexpr int kMaxSheets = 3;

  // `legacyKeyText` is the 32-character service key an older build
  // encrypted its entries with (read only to move them).
  AppleSocialService(sdk::applesignin::AppleAuthManager& apple, sdk::keystore::ProtectedStore& store,
                     TokenExchange exchange, std::string legacyKeyText);

  void Init() override;
  void ReInit() override { Init(); }
  bool IsInitialized() const override { return _initialized; }
  bool IsLogging() const override { return _logging; }
  // A refresh token is stored.
  bool IsLogined() const override;
  void SocialLogin(LoginCallback onResult) override;
  void Logout() override;
  SOCIAL_LOGIN_TYPE SocialLoginType() const override { return SOCIAL_LOGIN_TYPE::APPLE; }
  std::string AccessToken() const override { return _accessToken; }
  std::string UserId() const override;
  // Read-only: a warning, nothing changes.
  void SetUserID(const std::string& userId) override;

  // Lets the library deliver its answers; the registry calls it each frame.
  void Update();
  // Completes with Apple's identity token directly, without the exchange.
  void HandleLoginResult(const sdk::applesignin::Credential& credential);

  const std::string& UserName() const { return _userName; }

 private:
  std::string Stored(const char* key) const;
  void Store(const char* key, const std::string& value);
  void MigrateLegacyEntries();
  void StandardLogin();
  void OnCredential(const sdk::applesignin::Credential& credential);
  void Succeed();
  void Fail(const std::string& message, LOGIN_RESULT result);

  sdk::applesignin::AppleAuthManager& apple_;
  sdk::keystore::ProtectedStore& store_;
  TokenExchange exchange_;
  std::string legacyKeyText_;
  bool _initialized = false;
  bool _logging = false;
  int sheets_ = 0;
  std::string _accessToken;
  std::string _userName;
  ReplySlot<const SocialLoginResult&> _onLoginResultCallback;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
