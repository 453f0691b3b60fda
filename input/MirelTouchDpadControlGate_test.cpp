// When the d-pad may go on moving the player: only in a play scene, with
// no stop object registered and no normal tutorial playing.
#include <gtest/gtest.h>

#include "core/play/testing/MirelPlaySceneTestFixture.h"
#include "input/MirelTouchDpadControl.h"
#include "services/testing/RecordingTutorials.h"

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

}  // namespace
