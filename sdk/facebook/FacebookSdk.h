#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace sdk::keystore {
class ProtectedStore;
}

namespace sdk::facebook {

struct AccessToken {
  std::string TokenString;
  std::string UserId;
  std::int64_t ExpirationTime = 0;  // Unix seconds
  std::vector<std::string> Permissions;
};

struct LoginResult {
  std::string Error;
  bool Cancelled = false;
  std::string RawResult;  // JSON: access_token, user_id, ... on success
};

struct RefreshResult {
  std::optional<facebook::AccessToken> AccessToken;
  std::string Error;
};

struct GraphResult {
  std::string Error;
  nlohmann::json ResultDictionary;
};

struct ShareResult {
  std::string Error;
  bool Cancelled = false;
};

// The social network's client library as a stand-in. Initialising,
// logging in (read or publish permissions), refreshing the token, the graph
// requests of the photo upload and the link share answer as scripted, later
// and on the main thread. The device's current token (made-up text, the
// scripted user id, expiry and granted permissions) lives in the protected
// store and survives runs, as the library keeps it. Nothing here logs a
// token or an id.
class FacebookSdk {
 public:
  enum class Outcome { Success, Cancel, Failure, Empty, NoAnswer };

  struct Script {
    bool initializes = true;
    Outcome login = Outcome::Success;
    bool refreshes = true;
    std::string userId = "100000000000001";
    std::int64_t tokenLifeSeconds = 3600;
    // What a read login grants, and whether a publish login grants its ask.
    std::vector<std::string> readGranted{"public_profile", "email", "user_photos"};
    bool grantsPublish = true;
    // The graph side: albums of the account (name -> id), a failed upload's
    // error text (empty: the upload succeeds), a share's error.
    std::map<std::string, std::string> albums;
    std::string uploadError;
    std::string shareError;
  };
  // Reads {"initializes", "login": "success"|"cancel"|"failure"|"empty",
  // "refreshes", "userId", "tokenLifeSeconds"}; missing fields keep theirs.
  static void ReadScript(const nlohmann::json& object, Script& script);

  static constexpr const char* kStoreKey = "facebook.token";

  explicit FacebookSdk(keystore::ProtectedStore& store, std::string graphHost = "https://graph.facebook.com");

  Script script;

  bool IsInitialized() const { return initialized_; }
  void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideUnity);
  void ActivateApp() { ++activations_; }
  bool IsLoggedIn() const { return CurrentAccessToken().has_value(); }
  std::optional<facebook::AccessToken> CurrentAccessToken() const;
  void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                std::function<void(const LoginResult* result)> onResult);
  void LogInWithPublishPermissions(const std::vector<std::string>& permissions,
                                   std::function<void(const LoginResult* result)> onResult);
  void RefreshCurrentAccessToken(std::function<void(const RefreshResult* result)> onResult);
  void LogOut();

  // GET "/me/albums"; POST "/me/albums" with "name" and "privacy"; POST
  // "/{album}/photos" with the file bytes.
  void API(const std::string& path, const std::string& method, const std::map<std::string, std::string>& form,
           const std::string& fileBytes, std::function<void(const GraphResult& result)> onResult);
  void ShareLink(const std::string& uri, const std::string& title, const std::string& description,
                 std::function<void(const ShareResult& result)> onResult);

  const std::string& GraphHost() const { return graphHost_; }
  // Whether the library's own screens cover the game now.
  bool GameHidden() const { return gameHidden_; }
  int Activations() const { return activations_; }
  int LoginDialogs() const { return dialogs_; }
  int Refreshes() const { return refreshes_; }
  // What the graph keeps: uploaded photos by album id, the last shared link.
  const std::map<std::string, std::vector<std::string>>& Photos() const { return photos_; }
  const std::string& LastSharedLink() const { return lastShared_; }

 private:
  static std::int64_t Now();
  void LogIn(const std::vector<std::string>& permissions, bool publish,
             std::function<void(const LoginResult*)> onResult);
  void SaveToken(const facebook::AccessToken& token);
  void Post(std::function<void()> work);

  keystore::ProtectedStore& store_;
  std::string graphHost_;
  bool initialized_ = false;
  bool gameHidden_ = false;
  int activations_ = 0;
  int dialogs_ = 0;
  int refreshes_ = 0;
  int nextId_ = 1000;
  std::map<std::string, std::vector<std::string>> photos_;
  std::string lastShared_;
  std::function<void(bool)> onHideUnity_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace sdk::facebook
