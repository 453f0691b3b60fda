// The pack core: placing the game world, sizing the camera, the touch flip
// and the checks before a pack turns on.
#include "features/minigames/arcade/GamePackCore.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "features/minigames/arcade/testing/ArcadeLogCapture.h"

namespace {

// Stands in for a main program: it counts starts and stops and records touch positions, and
// ignores the rest.
class ProbeRom : public GamePackMainRom {
 public:
  void OnTurnON() override { ++turnedOn; }
  void OnTurnOFF() override { ++turnedOff; }
  void ForceStageClear(const std::string& /*param*/) override {}
  void UseDefaultInput(bool /*flag*/) override {}
  void PauseDefaultInput(bool /*flag*/) override {}
  void SendAnalogStickState(float /*x*/, float /*y*/, bool /*pressed*/) override {}
  void SendKeyState(QvHostKey /*key*/, bool /*pressed*/) override {}
  void SendTouchClickState(QvHostKey /*key*/, bool /*pressed*/, int x, int y) override { touches.emplace_back(x, y); }
  void OnResRankingList(const KVNF::sc_gamecenter_ranking_list_res& /*res*/) override {}
  void OnResSetRankingResult(const KVNF::sc_gamecenter_ranking_set_res& /*res*/) override {}

  int turnedOn = 0;
  int turnedOff = 0;
  std::vector<std::pair<int, int>> touches;
};

// A complete pack with its parts. The pack points to members of the same bed, so a bed must be
// used in place: the pack in a copy would still point into the first bed.
struct PackBed {
  PackBed() {
    pack._gamePackID = "ladder";
    pack._gamePackMainRom = &rom;
    pack._gameCamera = &camera;
    pack._gameMachine = &machine;
  }
  ProbeRom rom;
  GamePackCamera camera;
  GamePackMachine machine;
  GamePackCore pack;
};

TEST(GamePackCoreTest, TurnOnPlacesTheWorldAtTheTopLeftAndSizesTheCamera) {
  PackBed bed;
  bed.pack._gameResolutionWidth = 256;
  bed.pack._gameResolutionHeight = 240;
  bed.pack._gamePixelsPerUnit = 16;
  // Turning on sets only x and y, so a depth given beforehand has to survive.
  bed.machine.z = 3.0f;
  ASSERT_TRUE(bed.pack.OnTurnON());
  // The screen is 256 / 16 = 16 units wide and 240 / 16 = 15 high. Half of each puts the corner at
  // (-8, 7.5), and half the height is also the camera's size.
  EXPECT_FLOAT_EQ(bed.machine.x, -8.0f);
  EXPECT_FLOAT_EQ(bed.machine.y, 7.5f);
  EXPECT_FLOAT_EQ(bed.machine.z, 3.0f);
  EXPECT_FLOAT_EQ(bed.camera.orthographicSize, 7.5f);
  EXPECT_EQ(bed.camera.screenHeight, 240);
  EXPECT_EQ(bed.rom.turnedOn, 1);
  EXPECT_TRUE(bed.pack.OnTurnOFF());
  EXPECT_EQ(bed.rom.turnedOff, 1);
}

TEST(GamePackCoreTest, TurnOnChecksCameraThenProgramThenWorldRoot) {
  struct Case {
    bool camera, rom, machine;
    const char* warning;
  };
  // Each case lacks its named part and the ones checked after it. Only the first missing part may
  // be reported, which fixes the order of the checks.
  for (const Case& c : {Case{false, false, false, "Game Camera not found. ladder"},
                        Case{true, false, false, "Game Main Rom not found. ladder"},
                        Case{true, true, false, "Game Machine not found. ladder"}}) {
    PackBed bed;
    if (!c.camera) bed.pack._gameCamera = nullptr;
    if (!c.rom) bed.pack._gamePackMainRom = nullptr;
    if (!c.machine) bed.pack._gameMachine = nullptr;
    // A new capture for each case keeps the warnings of earlier cases out of the count.
    ArcadeLogCapture log;
    EXPECT_FALSE(bed.pack.OnTurnON()) << c.warning;
    EXPECT_EQ(log.Count(c.warning), 1) << c.warning;
    // The last case does have a main program, but it must not start without a world root.
    EXPECT_EQ(bed.rom.turnedOn, 0);
  }
}

TEST(GamePackCoreTest, TouchesReachTheGameFromTheTopLeftCorner) {
  PackBed bed;
  bed.pack._gameResolutionHeight = 256;
  bed.pack.OnScreenTouchClick(QvHostKey::Mouse0, true, 0, 0);
  bed.pack.OnScreenTouchClick(QvHostKey::Mouse0, false, 10, 255);
  // With height 256, y 0 becomes 256 and y 255 becomes 1, while x passes unchanged.
  EXPECT_EQ(bed.rom.touches, (std::vector<std::pair<int, int>>{{0, 256}, {10, 1}}));
}

TEST(GamePackCoreTest, WithoutAMainProgramTurningOffAndTouchesDoNothing) {
  PackBed bed;
  bed.pack._gamePackMainRom = nullptr;
  EXPECT_FALSE(bed.pack.OnTurnOFF());
  bed.pack.OnScreenTouchClick(QvHostKey::Mouse0, true, 1, 1);
  // The bed's program still exists but is detached from the pack, so it must not receive the
  // touch.
  EXPECT_TRUE(bed.rom.touches.empty());
}

// The game's progress reports reach its pack's hooks when it has one, and
// the pack's state stays as it was either way.
TEST(GamePackCoreTest, ProgressReportsLeaveThePackAsItWas) {
  PackBed bed;
  // The cast gives both list entries the same type, which the loop's braced list needs. The first
  // round reports without a pack and must not crash; the second reaches the empty hooks.
  for (GamePackCore* pack : {static_cast<GamePackCore*>(nullptr), &bed.pack}) {
    bed.rom._gamePack = pack;
    bed.rom.ReportGameStart();
    bed.rom.ReportGameClearStage(2, 300, 45, 0, 0);
    bed.rom.ReportGameEnd(3, 900, 120, 0, 0);
  }
  EXPECT_EQ(bed.pack._gamePackID, "ladder");
  EXPECT_EQ(bed.pack._gamePackMainRom, &bed.rom);
  // Reports travel from the program to the pack and must not start or stop the program in return.
  EXPECT_EQ(bed.rom.turnedOn, 0);
  EXPECT_EQ(bed.rom.turnedOff, 0);
}

}  // namespace
