#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace sdk::applesignin {

enum class CredentialState { Revoked, Authorized, NotFound, Transferred };

struct PersonName {
  std::optional<std::string> GivenName;
  std::optional<std::string> FamilyName;
};

// What Apple's sheet hands back: an Apple ID credential, or another kind
// (a password credential) when `isAppleId` is false.
struct Credential {
  bool isAppleId = true;
  std::string User;
  std::optional<PersonName> FullName;
  std::string AuthorizationCode;  // bytes
  std::string IdentityToken;      // bytes
  std::string Email;
};

struct AuthorizationError {
  std::string LocalizedDescription;
};

// The Sign in with Apple library as a stand-in: the credential state of a
// user and the sheet answer as scripted, with a made-up user id and
// authorisation code. Answers wait in a queue until Update delivers them
// (the caller pumps it once per frame), as the library's do. Nothing here
// logs a code, a token or an id.
class AppleAuthManager {
 public:
  enum class Sheet { Success, Cancel, Failure, OtherCredential };

  struct Script {
    bool supported = true;
    CredentialState state = CredentialState::Authorized;
    Sheet sheet = Sheet::Success;
    std::string user = "001234.0a1b2c3d4e5f.0123";
    std::optional<std::string> givenName = std::string("Player");
    bool withCode = true;
  };
  // Reads {"supported", "state": "authorized"|"revoked"|"notFound"|
  // "transferred", "sheet": "success"|"cancel"|"failure"|"other", "user",
  // "givenName"}; missing fields keep theirs.
  static void ReadScript(const nlohmann::json& object, Script& script);

  Script script;

  bool IsCurrentPlatformSupported() const { return script.supported; }
  void GetCredentialState(const std::string& userId, std::function<void(CredentialState)> onState,
                          std::function<void(const AuthorizationError&)> onError);
  // Shows Apple's sheet (asking for the full name and the e-mail address).
  void LoginWithAppleId(std::function<void(const Credential&)> onCredential,
                        std::function<void(const AuthorizationError&)> onError);
  // Delivers the answers that are due.
  void Update();

  int SheetsShown() const { return sheets_; }
  std::size_t Pending() const { return pending_.size(); }

 private:
  std::deque<std::function<void()>> pending_;
  int sheets_ = 0;
};

}  // namespace sdk::applesignin
