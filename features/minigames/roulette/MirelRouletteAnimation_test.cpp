/*
 * Checks the wheel and ball through the requests that reach the animators, the holder's angle, the
 * ball's scale and active flag, and the recorded camera calls. The fixture builds a table, takes
 * its wheel and initializes it, so the tests start with a filled pocket table and known clip
 * lengths.
 */
#include "features/minigames/roulette/MirelRouletteAnimation.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "features/minigames/roulette/MirelRoulette.h"
#include "features/minigames/roulette/MirelRouletteTemplates.h"
#include "features/minigames/roulette/testing/RouletteTestBed.h"

namespace {

using PlayType = MirelRouletteAnimation::PlayType;

class RouletteWheel : public roulette_test::RouletteTestBed {
 protected:
  void SetUp() override {
    RouletteTestBed::SetUp();
    table = MakeTable("table", 100);
    ASSERT_NE(table, nullptr);
    wheel = table->_rouletteAnimation.Get();
    ASSERT_NE(wheel, nullptr);
    // Called directly so that tests which use PlayAnimation without DoLaunch have their clip
    // lengths. A repeated call does nothing.
    wheel->InitControl();
  }
  float HolderDegrees() const { return wheel->_rouletteBallRatationTransform->localEulerAngles().z; }
  const engine::Animator::PlayRequest& BallRequest() const { return wheel->_rouletteBall->lastRequest(0); }

  MirelRoulette* table = nullptr;
  MirelRouletteAnimation* wheel = nullptr;
};

TEST_F(RouletteWheel, TheHolderTurnsToThePocketOfTheResult) {
  struct Case {
    int number;
    float degrees;
  };
  // The angles are pocket index times 360/37: number 32 is in pocket 1, giving 9.73, and 26 is in
  // pocket 36, giving 350.27.
  for (const Case c : {Case{0, 0.0f}, Case{32, 9.7297297f}, Case{26, 350.27027f}}) {
    wheel->DoLaunch("table", c.number, MirelRouletteTemplates::kLaunchState, 0.0f);
    EXPECT_NEAR(HolderDegrees(), c.degrees, 1e-3f) << c.number;
  }
  EXPECT_EQ(BallRequest().state, MirelRouletteTemplates::kLaunchState);
  EXPECT_FLOAT_EQ(wheel->_rouletteBall->transform()->localScale().x, 1.0f);
}

TEST_F(RouletteWheel, ALateLaunchStartsTheBallWhereItsPathIsByNow) {
  // The two delays lie 6 seconds apart, so a launch clip of 6 seconds puts both at the same point:
  // 1.5 / 6 is 0.25, and 7.5 wraps to 1.5.
  for (const float late : {1.5f, 7.5f}) {
    wheel->DoLaunch("table", 17, MirelRouletteTemplates::kLaunchState, late);
    EXPECT_NEAR(BallRequest().offset, 0.25f, 1e-5f) << late;
  }
}

TEST_F(RouletteWheel, AnIdleClipOfNoLengthStartsAtItsBeginning) {
  wheel->_bodyControllerClips = {{"idle", 0.0f}};
  // A new component is needed because the fixture's wheel has already read its clip lengths. It
  // shares the wheel's body, so its request is seen there.
  auto* fresh = table->sceneObject()->AddComponent<MirelRouletteAnimation>();
  fresh->_rouletteBody = wheel->_rouletteBody;
  fresh->_bodyControllerClips = {{"idle", 0.0f}};
  fresh->InitControl();
  fresh->PlayAnimation(PlayType::IDLE, 3.0f);
  EXPECT_EQ(wheel->_rouletteBody->lastRequest(0).state, "idle");
  EXPECT_FLOAT_EQ(wheel->_rouletteBody->lastRequest(0).offset, 0.0f);
}

TEST_F(RouletteWheel, TheIdleSpinFollowsTheTimeSpentInTheState) {
  wheel->PlayAnimation(PlayType::IDLE, 5.0f);
  EXPECT_NEAR(wheel->_rouletteBody->lastRequest(0).offset, 0.25f, 1e-5f);
}

TEST_F(RouletteWheel, StopHidesTheBallAndDeadStopsTheWheel) {
  wheel->PlayAnimation(PlayType::LAUNCH_STOP, 0.0f);
  EXPECT_FLOAT_EQ(wheel->_rouletteBall->transform()->localScale().x, 0.0f);
  // LAUNCH_STOP hides the ball by scale alone and leaves its object active, unlike DEAD below.
  EXPECT_TRUE(wheel->_rouletteBall->sceneObject()->activeSelf());
  wheel->PlayAnimation(PlayType::DEAD, 0.0f);
  EXPECT_EQ(wheel->_rouletteBody->lastRequest(0).state, "dead");
  EXPECT_FALSE(wheel->_rouletteBall->sceneObject()->activeSelf());
}

TEST_F(RouletteWheel, ANumberOffTheWheelLeavesTheBallAtPocketZero) {
  // 40 has no pocket, so PocketOf gives -1. Used as it is, that would turn the holder one pocket
  // backwards instead of leaving it at 0 degrees.
  wheel->DoLaunch("table", 40, MirelRouletteTemplates::kLaunchState, 0.0f);
  EXPECT_EQ(wheel->TargetNumber(), 0);
  EXPECT_NEAR(HolderDegrees(), 0.0f, 1e-4f);
}

TEST_F(RouletteWheel, TheLaunchTurnsTheCameraOnlyForThePlayerAtTheTable) {
  wheel->DoLaunch("table", 3, MirelRouletteTemplates::kLaunchState, 0.0f);
  EXPECT_EQ(camera.Count("SetCasinoRouletteCamera"), 0);
  // The same launch is repeated after sitting down, so the one camera call counted can come only
  // from the second launch.
  SitAt(*table);
  wheel->DoLaunch("table", 3, MirelRouletteTemplates::kLaunchState, 0.0f);
  EXPECT_EQ(camera.Count("SetCasinoRouletteCamera"), 1);
}

}  // namespace
