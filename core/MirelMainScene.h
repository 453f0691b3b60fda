#pragma once

#include <cstdint>
#include <string>

#include "core/MirelSceneBehaviour.h"
#include "engine/core/Routine.h"

namespace KVNF {
class LoginResult;
}

// The behaviour of the persistent main scene: opens the static data at
// wake, runs the start-up (managers, handlers, UI, login scene) at its first
// frame, drives the shared clock and timers every frame, handles pause,
// resume and quit, owns the reconnect screen and the return to login.
// One instance per run, reachable as MirelHelper::mirelMainScene.
class MirelMainScene : public MirelSceneBehaviour {
 public:
  static constexpr int MAX_PAUSE_TIME = 5;  // minutes
  // Limit on the wait for the push bridge at start-up; the run goes on
  // without it after that.
  static inline double PushBridgeTimeoutSeconds = 10.0;
  // The app version sent in login records (set by the launcher).
  static inline int VersionsApp = 0;

  MirelMainScene();

  const std::string& DisconnectPopup_guid() const { return disconnectPopupGuid_; }
  const std::string& ResumeReconnect_guid() const { return resumeReconnectGuid_; }
  bool startupFinished() const { return startupFinished_; }
  bool isReturningToLogin() const { return returningToLogin_; }

  void ShowReconnectScreen();
  void HideReconnectScreen();
  bool IsLoadingTimer();

  // Back to the login scene: closes the current mode's scene, signs out,
  // drops the gateway link, then reopens login. Ignored while the app
  // quits or closes and while a return is already under way.
  void GoToLoginAndSocialLogOut();
  // The popup of a lost link (or the sign-in buttons in login mode).
  void DisconnectedGame();

  // Puts the login result's state in place before a channel enter: the
  // player's identity, controlled actor, quests, skills, friends, death
  // shadows, guild, notices and store id; then opens the channel chat and
  // starts the entry. Missing parts of the result count as empty.
  void PrepareChannelEnter(const KVNF::LoginResult& loginResult);

  // The pause notice as the engine gives it; also callable by tests.
  void OnApplicationPause(bool pause) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

 private:
  engine::Routine StartUp();
  engine::Routine ReturnToLogin();
  engine::Routine RecheckVersion(bool pause);
  void DoApplicationPause(bool pause);
  static std::int64_t SystemNowSeconds();

  std::string disconnectPopupGuid_;
  std::string resumeReconnectGuid_;
  std::int64_t _SavePauseTime = 0;
  bool startupFinished_ = false;
  bool returningToLogin_ = false;
};
