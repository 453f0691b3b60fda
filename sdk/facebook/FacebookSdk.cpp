#include "sdk/facebook/FacebookSdk.h"

#include <algorithm>
#include <chrono>

#include "engine/core/MainThread.h"
#include "engine/io/Uuid.h"
#include "sdk/keystore/ProtectedStore.h"

namespace sdk::facebook {

namespace {

FacebookSdk::Outcome OutcomeOf(const std::string& text, FacebookSdk::Outcome fallback) {
  if (text == "success") return FacebookSdk::Outcome::Success;
  if (text == "cancel") return FacebookSdk::Outcome::Cancel;
  if (text == "failure") return FacebookSdk::Outcome::Failure;
  if (text == "empty") return FacebookSdk::Outcome::Empty;
  return fallback;
}

bool Has(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

void FacebookSdk::ReadScript(const nlohmann::json& object, Script& script) {
  if (!object.is_object()) return;
  if (auto it = object.find("initializes"); it != object.end() && it->is_boolean()) script.initializes = *it;
  if (auto it = object.find("login"); it != object.end() && it->is_string()) {
    script.login = OutcomeOf(it->get<std::string>(), script.login);
  }
  if (auto it = object.find("refreshes"); it != object.end() && it->is_boolean()) script.refreshes = *it;
  if (auto it = object.find("userId"); it != object.end() && it->is_string()) script.userId = *it;
  if (auto it = object.find("tokenLifeSeconds"); it != object.end() && it->is_number_integer()) {
    script.tokenLifeSeconds = it->get<std::int64_t>();
  }
}

FacebookSdk::FacebookSdk(keystore::ProtectedStore& store, std::string graphHost)
    : store_(store), graphHost_(std::move(graphHost)) {}

std::int64_t FacebookSdk::Now() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

void FacebookSdk::Post(std::function<void()> work) {
  engine::MainThread::Post([alive = std::weak_ptr<int>(alive_), work = std::move(work)] {
    if (!alive.expired()) work();
  });
}

void FacebookSdk::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideUnity) {
  onHideUnity_ = std::move(onHideUnity);
  const bool ok = script.initializes;
  Post([this, ok, onInitComplete = std::move(onInitComplete)] {
    initialized_ = ok;
    if (onInitComplete) onInitComplete();
  });
}

std::optional<AccessToken> FacebookSdk::CurrentAccessToken() const {
  const std::optional<std::string> text = store_.Get(kStoreKey);
  if (!text) return std::nullopt;
  const nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
  if (!root.is_object()) return std::nullopt;
  AccessToken token;
  token.TokenString = root.value("token", std::string());
  token.UserId = root.value("user", std::string());
  token.ExpirationTime = root.value("expires", std::int64_t{0});
  if (auto it = root.find("permissions"); it != root.end() && it->is_array()) {
    for (const auto& p : *it)
      if (p.is_string()) token.Permissions.push_back(p.get<std::string>());
  }
  return token;
}

void FacebookSdk::SaveToken(const AccessToken& token) {
  const nlohmann::json root = {{"token", token.TokenString},
                               {"user", token.UserId},
                               {"expires", token.ExpirationTime},
                               {"permissions", token.Permissions}};
  store_.Set(kStoreKey, root.dump());
}

void FacebookSdk::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                           std::function<void(const LoginResult*)> onResult) {
  LogIn(permissions, false, std::move(onResult));
}

void FacebookSdk::LogInWithPublishPermissions(const std::vector<std::string>& permissions,
                                              std::function<void(const LoginResult*)> onResult) {
  LogIn(permissions, true, std::move(onResult));
}

void FacebookSdk::LogIn(const std::vector<std::string>& permissions, bool publish,
                        std::function<void(const LoginResult*)> onResult) {
  ++dialogs_;
  gameHidden_ = true;
  if (onHideUnity_) onHideUnity_(false);
  const Outcome outcome = script.login;
  Post([this, permissions, publish, outcome, onResult = std::move(onResult)] {
    gameHidden_ = false;
    if (onHideUnity_) onHideUnity_(true);
    if (outcome == Outcome::NoAnswer) {
      onResult(nullptr);
      return;
    }
    LoginResult result;
    switch (outcome) {
      case Outcome::Cancel:
        result.Cancelled = true;
        break;
      case Outcome::Failure:
        result.Error = "The login dialog failed";
        break;
      case Outcome::Empty:
        break;
      default: {
        AccessToken token = CurrentAccessToken().value_or(AccessToken{});
        token.TokenString = "EAAB" + engine::Uuid::NewV4();
        token.UserId = script.userId;
        token.ExpirationTime = Now() + script.tokenLifeSeconds;
        for (const std::string& p : permissions) {
          const bool granted = publish ? script.grantsPublish : Has(script.readGranted, p);
          if (granted && !Has(token.Permissions, p)) token.Permissions.push_back(p);
        }
        SaveToken(token);
        const nlohmann::json raw = {{"access_token", token.TokenString},
                                    {"user_id", token.UserId},
                                    {"callback_id", 1},
                                    {"permissions", ""},
                                    {"expiration_timestamp", token.ExpirationTime},
                                    {"opened", true}};
        result.RawResult = raw.dump();
      }
    }
    onResult(&result);
  });
}

void FacebookSdk::RefreshCurrentAccessToken(std::function<void(const RefreshResult*)> onResult) {
  ++refreshes_;
  const bool ok = script.refreshes;
  Post([this, ok, onResult = std::move(onResult)] {
    std::optional<AccessToken> token = CurrentAccessToken();
    if (!ok || !token) {
      onResult(nullptr);
      return;
    }
    token->TokenString = "EAAB" + engine::Uuid::NewV4();
    token->ExpirationTime = Now() + script.tokenLifeSeconds;
    SaveToken(*token);
    RefreshResult result;
    result.AccessToken = token;
    onResult(&result);
  });
}

void FacebookSdk::LogOut() { store_.Delete(kStoreKey); }

void FacebookSdk::API(const std::string& path, const std::string& method,
                      const std::map<std::string, std::string>& form, const std::string& fileBytes,
                      std::function<void(const GraphResult&)> onResult) {
  GraphResult result;
  if (!IsLoggedIn()) {
    result.Error = "OAuthException: no logged-in user";
  } else if (path == "/me/albums" && method == "GET") {
    result.ResultDictionary["data"] = nlohmann::json::array();
    for (const auto& [name, id] : script.albums) result.ResultDictionary["data"].push_back({{"name", name}, {"id", id}});
  } else if (path == "/me/albums" && method == "POST") {
    const std::string id = std::to_string(++nextId_);
    script.albums[form.count("name") ? form.at("name") : std::string()] = id;
    result.ResultDictionary["id"] = id;
  } else if (path.ends_with("/photos") && method == "POST") {
    if (!script.uploadError.empty()) {
      result.Error = script.uploadError;
    } else if (fileBytes.empty()) {
      result.Error = "(#324) Requires upload file";
    } else {
      const std::string album = path.substr(1, path.size() - 1 - std::string("/photos").size());
      const std::string id = std::to_string(++nextId_);
      photos_[album].push_back(id);
      result.ResultDictionary["id"] = id;
    }
  } else {
    result.Error = "Unknown path components";
  }
  Post([onResult = std::move(onResult), result] { onResult(result); });
}

void FacebookSdk::ShareLink(const std::string& uri, const std::string& title, const std::string& description,
                            std::function<void(const ShareResult&)> onResult) {
  (void)title;
  (void)description;
  ShareResult result;
  result.Error = script.shareError;
  if (result.Error.empty()) lastShared_ = uri;
  Post([onResult = std::move(onResult), result] { onResult(result); });
}

}  // namespace sdk::facebook
