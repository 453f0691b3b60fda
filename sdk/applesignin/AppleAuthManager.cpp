/*
 * Answers credential and login requests from `script` without ever calling back inside the request
 * itself. Each request fixes its outcome at once and queues a closure in `pending_`; Update later
 * runs the queued closures in the order of the requests. A caller that stops pumping Update
 * therefore gets no answers.
 */
#include "sdk/applesignin/AppleAuthManager.h"

#include <nlohmann/json.hpp>

#include "engine/io/Uuid.h"

namespace sdk::applesignin {

// Each field is taken only when it has the expected type, and an unknown state or sheet name
// leaves the old value. `withCode` is not read here and can only be set in code.
void AppleAuthManager::ReadScript(const nlohmann::json& object, Script& script) {
  if (!object.is_object()) return;
  if (auto it = object.find("supported"); it != object.end() && it->is_boolean()) script.supported = *it;
  if (auto it = object.find("state"); it != object.end() && it->is_string()) {
    const std::string s = *it;
    if (s == "authorized") script.state = CredentialState::Authorized;
    if (s == "revoked") script.state = CredentialState::Revoked;
    if (s == "notFound") script.state = CredentialState::NotFound;
    if (s == "transferred") script.state = CredentialState::Transferred;
  }
  if (auto it = object.find("sheet"); it != object.end() && it->is_string()) {
    const std::string s = *it;
    if (s == "success") script.sheet = Sheet::Success;
    if (s == "cancel") script.sheet = Sheet::Cancel;
    if (s == "failure") script.sheet = Sheet::Failure;
    if (s == "other") script.sheet = Sheet::OtherCredential;
  }
  if (auto it = object.find("user"); it != object.end() && it->is_string()) script.user = *it;
  // Null is a value of its own here: it removes the name, while a missing field keeps it.
  if (auto it = object.find("givenName"); it != object.end()) {
    if (it->is_string()) script.givenName = it->get<std::string>();
    if (it->is_null()) script.givenName.reset();
  }
}

void AppleAuthManager::GetCredentialState(const std::string& userId, std::function<void(CredentialState)> onState,
                                          std::function<void(const AuthorizationError&)> onError) {
  (void)onError;
  // Apple knows only the user its sheet handed out.
  const CredentialState state = userId == script.user ? script.state : CredentialState::NotFound;
  // The state was worked out above, so changing the script before Update does not alter this
  // answer.
  pending_.push_back([onState = std::move(onState), state] {
    if (onState) onState(state);
  });
}

void AppleAuthManager::LoginWithAppleId(std::function<void(const Credential&)> onCredential,
                                        std::function<void(const AuthorizationError&)> onError) {
  ++sheets_;
  // The closure needs its own copy, since `script` may be changed before the answer is delivered.
  const Script now = script;
  pending_.push_back([now, onCredential = std::move(onCredential), onError = std::move(onError)] {
    switch (now.sheet) {
      case Sheet::Cancel:
        if (onError) onError({"The user canceled the authorization attempt."});
        return;
      case Sheet::Failure:
        if (onError) onError({"The authorization attempt failed for an unknown reason."});
        return;
      case Sheet::OtherCredential: {
        // This arrives through the success callback with only the user filled in, so a receiver
        // has to check `isAppleId`.
        Credential other;
        other.isAppleId = false;
        other.User = now.user;
        if (onCredential) onCredential(other);
        return;
      }
      case Sheet::Success: {
        Credential credential;
        credential.User = now.user;
        // Without a given name, FullName stays empty as a whole rather than holding an empty
        // PersonName.
        if (now.givenName) credential.FullName = PersonName{now.givenName, std::nullopt};
        // A new UUID goes into each value, so two logins never share a code or token.
        const auto fresh = [](const char* prefix) {
          std::string value = prefix;
          value += engine::Uuid::NewV4();
          return value;
        };
        if (now.withCode) credential.AuthorizationCode = fresh("c");
        credential.IdentityToken = fresh("eyJ");
        if (onCredential) onCredential(credential);
        return;
      }
    }
  });
}

void AppleAuthManager::Update() {
  // Answers queued while delivering wait for the next pump.
  std::deque<std::function<void()>> due;
  // Running from a separate queue also keeps the loop's iterators valid when a callback makes a
  // new request, as that appends to `pending_`.
  due.swap(pending_);
  for (auto& answer : due) answer();
}

}  // namespace sdk::applesignin
