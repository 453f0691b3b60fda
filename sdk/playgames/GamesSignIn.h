#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace sdk::playgames {

// The games sign-in service of a phone, as a stand-in: the silent and the
// interactive sign-in answer as scripted (success, cancel or failure), a
// signed-in player has the scripted id, name and picture URL, and a request
// for server-side access hands out a made-up one-time code (or an empty one
// when the script says so). Answers arrive later, on the main thread, like
// the real service's.
class GamesSignIn {
 public:
  enum class SignInStatus { Success, Canceled, InternalError };
  using SignInCallback = std::function<void(SignInStatus)>;
  using CodeCallback = std::function<void(const std::string& code)>;

  struct Script {
    SignInStatus silent = SignInStatus::InternalError;
    SignInStatus manual = SignInStatus::Success;
    std::string playerId = "player-1";
    std::string displayName = "Player";
    std::string imageUrl;
    bool emptyCode = false;
  };

  // Reads a script from a JSON file: {"silent": "success"|"canceled"|"failed",
  // "manual": ..., "playerId", "displayName", "imageUrl", "emptyCode"}.
  // Missing fields keep their defaults; false when the file cannot be read.
  static bool ReadScript(const std::filesystem::path& file, Script& script);
  static void ReadScript(const nlohmann::json& object, Script& script);

  Script script;

  void Activate() { activated_ = true; }
  bool IsActivated() const { return activated_; }
  void Authenticate(SignInCallback onStatus);
  void ManuallyAuthenticate(SignInCallback onStatus);
  bool IsAuthenticated() const { return authenticated_; }
  std::string GetUserId() const { return authenticated_ ? script.playerId : std::string(); }
  std::string GetUserDisplayName() const { return authenticated_ ? script.displayName : std::string(); }
  std::string GetUserImageUrl() const { return authenticated_ ? script.imageUrl : std::string(); }
  void RequestServerSideAccess(bool forceNewCode, CodeCallback onCode);
  void SetDebugLog(bool on) { debugLog_ = on; }
  bool DebugLog() const { return debugLog_; }

  // What a test checks: the codes handed out, the last request's force flag.
  int CodesIssued() const { return codesIssued_; }
  bool LastRequestForced() const { return lastForced_; }
  int InteractiveSignIns() const { return interactive_; }
  void SignOut() { authenticated_ = false; }

 private:
  void Answer(SignInStatus status, SignInCallback onStatus);

  bool activated_ = false;
  bool authenticated_ = false;
  bool debugLog_ = false;
  bool lastForced_ = false;
  int codesIssued_ = 0;
  int interactive_ = 0;
  std::string currentCode_;
  // Answers still queued when the stand-in goes are dropped.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace sdk::playgames
