// The field's controller: what it takes from the play camera, the cheat use
// it switches on, and the emoticon hot keys.
#include "input/MirelPlay.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/input/ManualInputSource.h"
#include "engine/io/Prefs.h"
#include "engine/testing/FrameDriver.h"
#include "input/MirelPlayCursor.h"
#include "input/camera/MirelCameraManager.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingMiniGames.h"
#include "services/testing/RecordingSettings.h"

namespace {

using engine::KeyCode;

class MirelPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    engine::Log::SetLevel(engine::LogLevel::Fatal);
    engine::Prefs::Instance().DeleteAll();
    actors.SetControlActor(77);
    engine::SceneObject* main = engine::SceneObject::Create("Main Camera");
    cursor = main->AddComponent<MirelPlayCursor>();
    cameraManager = main->AddComponent<MirelCameraManager>();
    cameraManager->SetEnabled(false);  // only found here, not run
    play = engine::SceneObject::Create("MirelPlay")->AddComponent<MirelPlay>();
  }
  void TearDown() override {
    engine::Input::manualSource().Clear();
    engine::Prefs::Instance().DeleteAll();
    MirelPlay::ClearVariables();
    engine::Engine::Reset();
  }
  // Holds left Shift (unless told not to) and presses the digit this frame.
  void HotKey(KeyCode digit, bool shift = true) {
    engine::ManualInputSource& keys = engine::Input::manualSource();
    if (shift) keys.PressKey(KeyCode::LeftShift);
    keys.PressKey(digit);
    frames.Step();
    keys.ReleaseKey(digit);
    keys.ReleaseKey(KeyCode::LeftShift);
    frames.Step();
  }
  static void Bookmark(int slot) { engine::Prefs::Instance().SetInt("emoticon_bookmark_1_" + std::to_string(slot) + "_1", 1); }

  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingChat chat;
  ScopedFace<ChatFace> chatFace{&chat};
  RecordingMiniGames miniGames;
  ScopedFace<MiniGamesFace> miniGamesFace{&miniGames};
  RecordingSettings settings;
  ScopedFace<SettingsFace> settingsFace{&settings};
  engine::testing::FrameDriver frames;
  MirelPlayCursor* cursor = nullptr;
  MirelCameraManager* cameraManager = nullptr;
  MirelPlay* play = nullptr;
};

TEST_F(MirelPlayTest, ItTakesThePlayCamerasPiecesAndSwitchesCheatUseOn) {
  EXPECT_EQ(play->PlayCursor(), cursor);
  EXPECT_EQ(play->CameraManager(), cameraManager);
  EXPECT_TRUE(settings.Has("SetCheatUsing(true)"));
  EXPECT_TRUE(settings.CheatUsing());
}

// Shift with a digit sends the motion bookmarked in the emoticon panel's
// slot (the key 0 is the tenth slot) as the local player's emotion line.
TEST_F(MirelPlayTest, AShiftedDigitPlaysTheBookmarkedMotionOfItsSlot) {
  Bookmark(2);
  Bookmark(9);
  struct Case {
    KeyCode key;
    bool shift;
    bool cheats;
    bool photoHud;
    int sentSlot;  // -1: nothing sent
  };
  const Case cases[] = {
      {KeyCode::Alpha3, true, true, false, 2},     {KeyCode::Alpha0, true, true, false, 9},
      {KeyCode::Alpha1, true, true, false, -1},    // slot 0 is not bookmarked
      {KeyCode::Alpha3, false, true, false, -1},   // without Shift
      {KeyCode::Alpha3, true, false, false, -1},   // cheats off
      {KeyCode::Alpha3, true, true, true, -1},     // the photo HUD is open
  };
  for (const Case& c : cases) {
    chat.calls.clear();
    chat.senderIds.clear();
    settings.cheatUsing = c.cheats;
    miniGames.photoShootHudOpen = c.photoHud;
    HotKey(c.key, c.shift);
    if (c.sentSlot < 0) {
      EXPECT_EQ(chat.Count("SendChattingMessage"), 0) << static_cast<int>(c.key);
      continue;
    }
    // An emotion line (4) of category 1 with the slot as its key, value 0
    // and no target.
    EXPECT_EQ(chat.calls, std::vector<std::string>{"SendChattingMessage(4,1," + std::to_string(c.sentSlot) + ",0,0,)"})
        << static_cast<int>(c.key);
    EXPECT_EQ(chat.senderIds, std::vector<std::int64_t>{77});
  }
}

}  // namespace
