#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

class IWebBrowserCaller;

namespace sdk::keystore {
class ProtectedStore;
}

namespace sdk::googlesignin {

struct TokenResponse {
  std::string access_token;
  std::int64_t expires_at = 0;  // Unix seconds
  std::string id_token;         // a JSON Web Token
  std::string refresh_token;
};

struct UserInfo {
  std::string name;
  std::string sub;
  std::string email;
  std::string picture;
};

// What the library keeps of the device's sign-in.
struct SavedSignIn {
  std::optional<TokenResponse> tokenResponse;
  std::optional<UserInfo> userInfo;
};

// The OAuth sign-in library as a stand-in. The browser sign-in opens the
// consent page through the browser caller and answers as scripted (success,
// cancel with an error that contains "User cancelled", or failure); a
// success saves the sign-in (made-up tokens and the scripted account) in
// the protected store, never in the preferences. Asking for an access token
// answers with the saved one while it is valid, refreshes an expired one
// (as scripted) and runs the browser sign-in when nothing is saved.
// Answers arrive later, on the main thread. Nothing here logs a token, an
// id or an address.
class GoogleAuth {
 public:
  enum class Outcome { Success, Cancel, Failure };
  using TokenCallback = std::function<void(bool success, const std::string& error, const TokenResponse& response)>;
  using SignInCallback = std::function<void(bool success, const std::string& error, const UserInfo& user)>;

  struct Script {
    Outcome consent = Outcome::Success;
    Outcome refresh = Outcome::Success;
    UserInfo user{"Player", "100000000000000000001", "player@example.invalid", ""};
    std::int64_t tokenLifeSeconds = 3600;
  };
  // Reads {"consent": "success"|"cancel"|"failure", "refresh": ..., "name",
  // "sub", "email", "picture", "tokenLifeSeconds"}; missing fields keep
  // theirs.
  static void ReadScript(const nlohmann::json& object, Script& script);

  static constexpr const char* kStoreKey = "google.signin";
  static constexpr const char* kAuthorizationEndpoint = "https://accounts.google.com/o/oauth2/v2/auth";

  GoogleAuth(keystore::ProtectedStore& store, std::string clientId);

  Script script;

  const std::string& ClientId() const { return clientId_; }
  void SetCustomBrowserCaller(IWebBrowserCaller* caller) { browser_ = caller; }
  IWebBrowserCaller* CustomBrowserCaller() const { return browser_; }

  std::optional<SavedSignIn> Saved() const;
  void GetAccessToken(TokenCallback onToken);
  void SignIn(SignInCallback onUser);
  void RefreshAccessToken(TokenCallback onToken);
  // Deletes the saved sign-in (the stand-in revokes nothing).
  void SignOut(bool revokeAccessToken);

  // The payload of a JSON Web Token, or none when it is not one.
  static std::optional<nlohmann::json> DecodeJwt(const std::string& jwt);
  // Checks the token's audience and signature; the answer comes later.
  void ValidateSignature(const std::string& jwt, const std::string& clientId,
                         std::function<void(bool success, const std::string& error)> onResult);

  int ConsentPagesOpened() const { return consents_; }
  int Refreshes() const { return refreshes_; }

 private:
  static std::int64_t Now();
  TokenResponse NewToken(const UserInfo& user, const std::string& refreshToken) const;
  void Save(const SavedSignIn& saved);
  void RunConsent(std::function<void(bool, const std::string&, const UserInfo&)> onUser);
  void Post(std::function<void()> work);

  keystore::ProtectedStore& store_;
  std::string clientId_;
  IWebBrowserCaller* browser_ = nullptr;
  int consents_ = 0;
  int refreshes_ = 0;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace sdk::googlesignin
