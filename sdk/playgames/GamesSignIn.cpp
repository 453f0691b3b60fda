/*
 * Answers sign-ins and server code requests from a script by posting the work to the main thread.
 * A sign-in answer sets the authenticated flag, which the player getters and the code requests
 * then depend on. Queued work holds a weak reference to alive_ and checks it before touching any
 * member.
 */
#include "sdk/playgames/GamesSignIn.h"

#include <nlohmann/json.hpp>

#include "engine/core/MainThread.h"
#include "engine/io/Json.h"
#include "engine/io/Uuid.h"

namespace sdk::playgames {

namespace {

GamesSignIn::SignInStatus StatusOf(const nlohmann::json& value, GamesSignIn::SignInStatus fallback) {
  // A missing key arrives here as null, so it keeps the fallback just as a wrong type or an
  // unknown word does.
  if (!value.is_string()) return fallback;
  const std::string text = value.get<std::string>();
  if (text == "success") return GamesSignIn::SignInStatus::Success;
  if (text == "canceled") return GamesSignIn::SignInStatus::Canceled;
  if (text == "failed") return GamesSignIn::SignInStatus::InternalError;
  return fallback;
}

std::string TextOf(const nlohmann::json& object, const char* key, const std::string& fallback) {
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : fallback;
}

}  // namespace

bool GamesSignIn::ReadScript(const std::filesystem::path& file, Script& script) {
  nlohmann::json root;
  if (!engine::Json::ReadFile(file, root) || !root.is_object()) return false;
  ReadScript(root, script);
  return true;
}

void GamesSignIn::ReadScript(const nlohmann::json& root, Script& script) {
  if (!root.is_object()) return;
  script.silent = StatusOf(root.value("silent", nlohmann::json()), script.silent);
  script.manual = StatusOf(root.value("manual", nlohmann::json()), script.manual);
  script.playerId = TextOf(root, "playerId", script.playerId);
  script.displayName = TextOf(root, "displayName", script.displayName);
  script.imageUrl = TextOf(root, "imageUrl", script.imageUrl);
  if (auto it = root.find("emptyCode"); it != root.end() && it->is_boolean()) script.emptyCode = it->get<bool>();
}

void GamesSignIn::Authenticate(SignInCallback onStatus) { Answer(script.silent, std::move(onStatus)); }

void GamesSignIn::ManuallyAuthenticate(SignInCallback onStatus) {
  ++interactive_;
  Answer(script.manual, std::move(onStatus));
}

// The status is fixed at the call, so changing the script afterwards does not alter a queued
// answer.
void GamesSignIn::Answer(SignInStatus status, SignInCallback onStatus) {
  engine::MainThread::Post([this, alive = std::weak_ptr<int>(alive_), status, onStatus = std::move(onStatus)] {
    if (alive.expired()) return;
    // Set before the callback, so a listener can read the player's id at once. A cancelled or
    // failed attempt also ends an earlier sign-in.
    authenticated_ = status == SignInStatus::Success;
    if (onStatus) onStatus(status);
  });
}

void GamesSignIn::RequestServerSideAccess(bool forceNewCode, CodeCallback onCode) {
  lastForced_ = forceNewCode;
  engine::MainThread::Post([this, alive = std::weak_ptr<int>(alive_), forceNewCode, onCode = std::move(onCode)] {
    if (alive.expired()) return;
    std::string code;
    // Sign-in state and emptyCode are read when the work runs, not at the request. Without a
    // sign-in the callback still comes, with an empty code.
    if (authenticated_ && !script.emptyCode) {
      // A code is reused until a new one is forced: requests with false, false, true give codes A,
      // A, B and count two issued.
      if (forceNewCode || currentCode_.empty()) {
        currentCode_ = "4/" + engine::Uuid::NewV4();
        ++codesIssued_;
      }
      code = currentCode_;
    }
    if (onCode) onCode(code);
  });
}

}  // namespace sdk::playgames
