/*
 * Plays the browser sign-in and the token refresh from a script and keeps the result as one JSON
 * text in the protected store. GetAccessToken takes one of three paths: the saved token, a
 * refresh, or the consent run that SignIn uses too. Tokens are not held in a member; Saved reads
 * them from the store on each call, so whatever changes them must call Save before it answers.
 * Answers pass through Post, which queues them for the main thread and drops them once the object
 * is gone.
 */
#include "sdk/googlesignin/GoogleAuth.h"

#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/core/MainThread.h"
#include "engine/io/Base64.h"
#include "engine/io/Uuid.h"
#include "sdk/browser/IWebBrowserCaller.h"
#include "sdk/keystore/ProtectedStore.h"

namespace sdk::googlesignin {

namespace {

// NewToken writes this as the third part of an ID token and ValidateSignature looks for it there,
// so both must share the one text.
constexpr const char* kSignatureMark = "stand-in-signature";

// The match is exact: a missing key, a value that is not a string or an unknown word such as
// "Cancel" gives the fallback.
GoogleAuth::Outcome OutcomeOf(const nlohmann::json& object, const char* key, GoogleAuth::Outcome fallback) {
  auto it = object.find(key);
  if (it == object.end() || !it->is_string()) return fallback;
  const std::string text = it->get<std::string>();
  if (text == "success") return GoogleAuth::Outcome::Success;
  if (text == "cancel") return GoogleAuth::Outcome::Cancel;
  if (text == "failure") return GoogleAuth::Outcome::Failure;
  return fallback;
}

// Leaves out untouched unless the key holds a string, so ReadScript keeps the script's values and
// FromJson the empty defaults.
void TextOf(const nlohmann::json& object, const char* key, std::string& out) {
  auto it = object.find(key);
  if (it != object.end() && it->is_string()) out = it->get<std::string>();
}

// JSON Web Tokens use the URL alphabet without padding: five bytes encode to eight characters
// ending in one '=', and seven remain.
std::string Base64Url(std::string_view bytes) {
  std::string text = engine::Base64::Encode(bytes);
  for (char& c : text) {
    if (c == '+') c = '-';
    if (c == '/') c = '_';
  }
  while (!text.empty() && text.back() == '=') text.pop_back();
  return text;
}

// Undoes Base64Url. The decoder gets its padding back first, so seven characters gain one '=' to
// make eight.
std::optional<std::string> FromBase64Url(std::string text) {
  for (char& c : text) {
    if (c == '-') c = '+';
    if (c == '_') c = '/';
  }
  while (text.size() % 4 != 0) text.push_back('=');
  const auto bytes = engine::Base64::Decode(text);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

// An absent half is left out of the object, not written as null, and FromJson then gives it back
// as an empty optional.
nlohmann::json ToJson(const SavedSignIn& saved) {
  nlohmann::json root = nlohmann::json::object();
  if (const auto& t = saved.tokenResponse) {
    root["token"] = {{"access_token", t->access_token},
                     {"expires_at", t->expires_at},
                     {"id_token", t->id_token},
                     {"refresh_token", t->refresh_token}};
  }
  if (const auto& u = saved.userInfo) {
    root["user"] = {{"name", u->name}, {"sub", u->sub}, {"email", u->email}, {"picture", u->picture}};
  }
  return root;
}

// Reads field by field, so one badly typed field does not lose the rest. A token without a
// whole-number expires_at keeps 0, which GetAccessToken takes as expired.
SavedSignIn FromJson(const nlohmann::json& root) {
  SavedSignIn saved;
  if (auto it = root.find("token"); it != root.end() && it->is_object()) {
    TokenResponse t;
    TextOf(*it, "access_token", t.access_token);
    TextOf(*it, "id_token", t.id_token);
    TextOf(*it, "refresh_token", t.refresh_token);
    if (auto e = it->find("expires_at"); e != it->end() && e->is_number_integer()) t.expires_at = e->get<std::int64_t>();
    saved.tokenResponse = t;
  }
  if (auto it = root.find("user"); it != root.end() && it->is_object()) {
    UserInfo u;
    TextOf(*it, "name", u.name);
    TextOf(*it, "sub", u.sub);
    TextOf(*it, "email", u.email);
    TextOf(*it, "picture", u.picture);
    saved.userInfo = u;
  }
  return saved;
}

}  // namespace

void GoogleAuth::ReadScript(const nlohmann::json& object, Script& script) {
  if (!object.is_object()) return;
  script.consent = OutcomeOf(object, "consent", script.consent);
  script.refresh = OutcomeOf(object, "refresh", script.refresh);
  TextOf(object, "name", script.user.name);
  TextOf(object, "sub", script.user.sub);
  TextOf(object, "email", script.user.email);
  TextOf(object, "picture", script.user.picture);
  if (auto it = object.find("tokenLifeSeconds"); it != object.end() && it->is_number_integer()) {
    script.tokenLifeSeconds = it->get<std::int64_t>();
  }
}

GoogleAuth::GoogleAuth(keystore::ProtectedStore& store, std::string clientId)
    : store_(store), clientId_(std::move(clientId)) {}

// Wall-clock time, since expires_at is saved and compared again in later runs, where a steady
// clock's value would mean nothing.
std::int64_t GoogleAuth::Now() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// The queued work holds only a weak pointer to alive_, which goes with the object. That is why
// callers may capture this; the price is that their callback is never called if the object goes
// first.
void GoogleAuth::Post(std::function<void()> work) {
  engine::MainThread::Post([alive = std::weak_ptr<int>(alive_), work = std::move(work)] {
    if (!alive.expired()) work();
  });
}

std::optional<SavedSignIn> GoogleAuth::Saved() const {
  const std::optional<std::string> text = store_.Get(kStoreKey);
  if (!text) return std::nullopt;
  // With exceptions turned off, text that is not JSON gives a discarded value, which fails the
  // object test below and reads as nothing saved.
  const nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
  if (!root.is_object()) return std::nullopt;
  return FromJson(root);
}

void GoogleAuth::Save(const SavedSignIn& saved) { store_.Set(kStoreKey, ToJson(saved).dump()); }

// Keeps the refresh token it is given and makes one up only when that is empty. Issued at second
// 1000 with a life of 3600, both expires_at and the "exp" claim are 4600.
TokenResponse GoogleAuth::NewToken(const UserInfo& user, const std::string& refreshToken) const {
  TokenResponse token;
  token.access_token = "ya29." + engine::Uuid::NewV4();
  token.expires_at = Now() + script.tokenLifeSeconds;
  token.refresh_token = refreshToken.empty() ? "1//" + engine::Uuid::NewV4() : refreshToken;
  const nlohmann::json header = {{"alg", "RS256"}, {"typ", "JWT"}};
  const nlohmann::json payload = {{"iss", "https://accounts.google.com"}, {"aud", clientId_},
                                  {"sub", user.sub},  {"email", user.email},
                                  {"name", user.name}, {"exp", token.expires_at}};
  token.id_token = Base64Url(header.dump()) + "." + Base64Url(payload.dump()) + "." + Base64Url(kSignatureMark);
  return token;
}

void GoogleAuth::RunConsent(std::function<void(bool, const std::string&, const UserInfo&)> onUser) {
  ++consents_;
  if (browser_) {
    browser_->OpenURL(std::string(kAuthorizationEndpoint) + "?response_type=code&client_id=" + clientId_ +
                      "&scope=openid%20email%20profile&state=" + engine::Uuid::NewV4());
  }
  // The outcome is fixed when the sign-in starts, while the account is read from the script when
  // the answer runs.
  const Outcome outcome = script.consent;
  Post([this, outcome, onUser = std::move(onUser)] {
    switch (outcome) {
      case Outcome::Success: {
        const UserInfo user = script.user;
        SavedSignIn saved;
        saved.userInfo = user;
        saved.tokenResponse = NewToken(user, {});
        // Saved before the callback, because GetAccessToken's callback reads the new tokens back
        // from the store.
        Save(saved);
        onUser(true, {}, user);
        return;
      }
      case Outcome::Cancel:
        onUser(false, "User cancelled the sign-in", {});
        return;
      case Outcome::Failure:
        onUser(false, "The sign-in failed (access_denied)", {});
        return;
    }
  });
}

void GoogleAuth::SignIn(SignInCallback onUser) { RunConsent(std::move(onUser)); }

void GoogleAuth::GetAccessToken(TokenCallback onToken) {
  const std::optional<SavedSignIn> saved = Saved();
  if (!saved || !saved->tokenResponse) {
    // The consent run reports only the account, so this wrapper passes an error on as it is and
    // otherwise fetches the tokens from the store.
    RunConsent([this, onToken = std::move(onToken)](bool ok, const std::string& error, const UserInfo&) {
      if (!ok) {
        onToken(false, error, {});
        return;
      }
      const auto now = Saved();
      onToken(true, {}, now && now->tokenResponse ? *now->tokenResponse : TokenResponse{});
    });
    return;
  }
  // The expiry second itself counts as expired: with expires_at 4600, the saved token is given at
  // 4599 and a refresh runs at 4600.
  if (Now() < saved->tokenResponse->expires_at) {
    const TokenResponse token = *saved->tokenResponse;
    Post([onToken = std::move(onToken), token] { onToken(true, {}, token); });
    return;
  }
  RefreshAccessToken(std::move(onToken));
}

void GoogleAuth::RefreshAccessToken(TokenCallback onToken) {
  ++refreshes_;
  const Outcome outcome = script.refresh;
  Post([this, outcome, onToken = std::move(onToken)] {
    // Read when the answer runs, not when it was asked for, so a SignOut in between makes the
    // refresh fail instead of bringing the deleted sign-in back.
    std::optional<SavedSignIn> saved = Saved();
    if (outcome != Outcome::Success || !saved || !saved->tokenResponse) {
      onToken(false, "The refresh token was refused (invalid_grant)", {});
      return;
    }
    const UserInfo user = saved->userInfo.value_or(UserInfo{});
    // Handing the old refresh token back in keeps it across refreshes; the access token, ID token
    // and expiry are new.
    saved->tokenResponse = NewToken(user, saved->tokenResponse->refresh_token);
    Save(*saved);
    onToken(true, {}, *saved->tokenResponse);
  });
}

void GoogleAuth::SignOut(bool revokeAccessToken) {
  (void)revokeAccessToken;
  store_.Delete(kStoreKey);
}

// Takes the text between the first two dots: in "a.b.c" they stand at 1 and 3, so one character
// from position 2. None comes back for fewer than two dots, undecodable text or a payload that is
// not a JSON object.
std::optional<nlohmann::json> GoogleAuth::DecodeJwt(const std::string& jwt) {
  const std::size_t first = jwt.find('.');
  // A missing first dot carries npos over to second, so the one test below covers both.
  const std::size_t second = first == std::string::npos ? first : jwt.find('.', first + 1);
  if (second == std::string::npos) return std::nullopt;
  const auto payload = FromBase64Url(jwt.substr(first + 1, second - first - 1));
  if (!payload) return std::nullopt;
  nlohmann::json root = nlohmann::json::parse(*payload, nullptr, false);
  if (!root.is_object()) return std::nullopt;
  return root;
}

void GoogleAuth::ValidateSignature(const std::string& jwt, const std::string& clientId,
                                   std::function<void(bool success, const std::string& error)> onResult) {
  const std::optional<nlohmann::json> payload = DecodeJwt(jwt);
  const std::size_t last = jwt.rfind('.');
  // A last part that does not decode is an empty optional, which never equals the mark.
  const bool signed_ = last != std::string::npos && FromBase64Url(jwt.substr(last + 1)) == kSignatureMark;
  const bool audience = payload && payload->value("aud", std::string()) == clientId;
  const bool ok = signed_ && audience;
  // The signature is named first when both checks fail; a payload that cannot be decoded is
  // reported as an audience mismatch.
  const std::string error = ok ? std::string() : (signed_ ? "audience mismatch" : "invalid signature");
  Post([onResult = std::move(onResult), ok, error] {
    if (onResult) onResult(ok, error);
  });
}

}  // namespace sdk::googlesignin
