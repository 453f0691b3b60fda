// When the d-pad may go on moving the player: only in a play scene, with
// no stop object registered and no normal tutorial playing.
#include <gtest/gtest.h>

#include "core/play/testing/MirelPlaySceneTestFixture.h"
#include "input/MirelTouchDpadControl.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingPrivateLand.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingWorld.h"

namespace {

class TouchDpadGateTest : public PlaySceneTest {
 protected:
  void TearDown() override {
    MirelTouchDpadControl::ReleaseDefault();
    PlaySceneTest::TearDown();
  }
};

TEST_F(TouchDpadGateTest, ANormalTutorialOrNoPlaySceneEndsThePad) {
  MirelTouchDpadControl& pad = *MirelTouchDpadControl::getDefault();
  EXPECT_FALSE(pad.IsForceEndTouch()) << "no play scene";
  CreateScene();
  struct Case {
    bool tutorial;
    bool goesOn;
  };
  for (const Case& c : {Case{false, true}, Case{true, false}}) {
    services.tutorials.isPlayingNormal = c.tutorial;
    EXPECT_EQ(pad.IsForceEndTouch(), c.goesOn) << c.tutorial;
  }
}

// A frame of the keyboard stick: the pad takes over from a reserved tap-move,
// and in the land's edit mode it does nothing but nudge the selection.
TEST_F(TouchDpadGateTest, TheStickDropsReservedMovesAndInEditModeOnlyNudgesTheSelection) {
  CreateScene();
  actors.SetControlActor(1);
  actors.validationCapsule = true;
  MirelTouchDpadControl& pad = *MirelTouchDpadControl::getDefault();
  pad.KeyboardDpad().UpdateKeyBoardDown(engine::Vector2(0, 1));
  pad.ManualLateUpdate();
  EXPECT_EQ(actors.Count("RemoveControlActorReserveMove"), 1);
  EXPECT_EQ(actors.Count("RunControlActorMoveAhead"), 1) << "the step sent is heard as walking ahead";
  actors.calls.clear();
  services.privateLand.editing = true;
  services.privateLand.placementControllerUp = false;
  pad.ManualLateUpdate();
  EXPECT_EQ(services.privateLand.Count("HousingDpad"), 1);
  EXPECT_EQ(actors.Count("RemoveControlActorReserveMove"), 0) << "the player does not walk in edit mode";
}

// The path ahead keeps the navigation mesh's link marks on its way to the
// player's walk.
TEST_F(TouchDpadGateTest, ThePathAheadKeepsItsNavigationLinkMarks) {
  CreateScene();
  actors.SetControlActor(1);
  actors.validationCapsule = true;
  services.world.naviPath = {{{0, 0, 1}, 0}, {{0, 0, 2}, 1}, {{0, 0, 3}, 0}};
  MirelTouchDpadControl& pad = *MirelTouchDpadControl::getDefault();
  pad.KeyboardDpad().UpdateKeyBoardDown(engine::Vector2(0, 1));
  pad.ManualLateUpdate();
  ASSERT_EQ(actors.Count("UpdateDPadMove"), 1);
  ASSERT_EQ(actors.dpadWayPoints.size(), 3u);
  EXPECT_EQ(actors.dpadWayPoints[1].ext, 1);
  EXPECT_EQ(actors.dpadWayPoints[1].pos, engine::Vector3(0, 0, 2));
}

}  // namespace
