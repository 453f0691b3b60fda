#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class MirelActor;
class MirelLoginScene;
class UILobbyMain;

// Walks the main road without a player, for a developer running the client
// headless against a local server: accepts the launcher's download
// confirmation, presses the developer sign-in with the
// configured account id once the login scene is up, the start button once
// the start menu shows, and the lobby's game start once a character is
// selected and its preview model shows; in the field it walks the player a few steps up the screen
// with the move pad, targets the nearest monster and fights it with the
// first slot of the skill HUD until it dies, logging each hit and the
// buffs it sees; then it walks into the capsule's first portal, and once
// the entry has taken it to the other capsule it asks to go back to the
// character select, where the road ends once the preview shows again.
// Each press happens once per visit
// of its screen. Only made with the developer option and an account id in
// the settings. With `screenshots`, each step also leaves a screen capture
// in the data folder's "screenshots" folder, named by a counter and the
// step ("pilot_05_playstart.png"), its path in the log.
class DeveloperAutoPilot : public engine::Behaviour {
 public:
  // Creates the pilot on its own persistent object.
  static DeveloperAutoPilot* Create(std::string accountId, bool screenshots = false);
  // True once the pilot is back at the character select after its road.
  bool RoadEnded() const { return roadEndLogged_; }

 protected:
  void Update() override;

 private:
  void DriveLauncher();
  void DriveLogin();
  void DriveLobby();
  bool PreviewShown(const UILobbyMain& lobby);
  void DriveField();
  engine::Routine WalkWithThePad();
  engine::Routine FightWithASkill();
  engine::Routine WalkThroughAPortal();
  void TapTheFirstSkillSlot();
  engine::Routine CaptureTheHitsText(engine::Ref<MirelActor> monster);
  static bool DamageTextShows(const MirelActor* monster);
  // A capture of the screen at the end of this frame, when asked for.
  void Capture(std::string_view step);
  void CaptureThenPress(std::string_view step, std::function<void()> press);
  engine::Routine PressOnTheNextFrame(std::function<void()> press);
  engine::Routine CaptureAtEndOfFrame(int number, std::string step);

  std::string accountId_;
  bool screenshots_ = false;
  int captures_ = 0;
  // The screens already pressed (a new visit is a new object).
  engine::Ref<MirelLoginScene> signedInScene_;
  engine::Ref<MirelLoginScene> startedScene_;
  engine::Ref<UILobbyMain> enteredLobby_;
  engine::Ref<engine::Behaviour> walkedScene_;
  // Set once the pilot asked to go back to the character select: the road
  // ends there, and the lobby's game start is not pressed again.
  bool roadEnded_ = false;
  bool roadEndLogged_ = false;
  // A press waits for the next frame, after its step's capture.
  bool pressPending_ = false;
  // Frames waited in the lobby for the selected preview model.
  int previewWaitFrames_ = 0;
};
