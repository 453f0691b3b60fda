/*
 * Steps a flight control by hand with chosen frame times and compares positions, steps and
 * callbacks with values worked out from the curve. The fixture supplies one actor and a control,
 * and Note turns each finish call into a short string, so the order and number of calls can be
 * checked as a list. The cases cover arrival and its wait, rejected and replaced flights, the
 * boss's three legs, the top point and stopping.
 */
#include "world/portal/MirelCapsuleFlyMoveControl.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"

namespace {

class FlyMoveControlTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    actor = engine::SceneObject::Create("actor")->transform();
  }
  MirelCapsuleFlyMoveControl::FinishEvent Note() {
    // Success is written as 1 or 0, followed by the capsule id. A flight without a destination
    // portal has an empty id, so a good finish reads "1:" and a failed one "0:".
    return [this](bool ok, const std::string& id) { finishes.push_back(std::to_string(ok) + ":" + id); };
  }

  engine::Transform* actor = nullptr;
  MirelCapsuleFlyMoveControl fly;
  std::vector<std::string> finishes;
};

TEST_F(FlyMoveControlTest, APortalJumpFliesOverTheCurveAndFinishesThenCompletesAfterItsWait) {
  const engine::Vector3 start(0, 0, 0), dest(10, 0, 0);
  fly.SetFlyInfo(actor, start, dest, nullptr, MoveCtrlType::NORMAL, 10.0f, Note());
  EXPECT_FLOAT_EQ(fly.TotalMoveTime(), 1.0f);
  EXPECT_TRUE(fly.IsMoving());
  // Facing the destination at once.
  EXPECT_NEAR(actor->forward().x, 1.0f, 1e-4);
  fly.UpdateFlyMoveControl(0.5f);
  // Half way the curve has risen: control points 0.7 x 10 above the line.
  EXPECT_NEAR(actor->position().x, 5.0f, 1e-3);
  EXPECT_NEAR(actor->position().y, 0.75f * 7.0f, 1e-3);
  // The step went from (0,0,0) to (5,5.25,0), and the direction is that difference divided by its
  // length.
  EXPECT_NEAR(fly.GetFlyDir().x, 5.0f / std::sqrt(25.0f + 5.25f * 5.25f), 1e-3);
  fly.SetEndWaitTime(0.25f);
  bool completed = false;
  int step = 1;
  int completedAt = 0;
  fly.SetOnCompleteMoveCapsule([&](const PortalData&) { completed = true; });
  fly.UpdateFlyMoveControl(0.5f);  // ratio 1
  // The loop is bounded so that a flight that never ends fails the checks below instead of
  // hanging.
  for (; step <= 4 && fly.IsMoving(); ++step) {
    fly.UpdateFlyMoveControl(0.125f);
    if (step == 1) {
      EXPECT_EQ(finishes, std::vector<std::string>{"1:"});
    }
    if (!fly.IsMoving()) completedAt = step;
  }
  EXPECT_EQ(actor->position(), dest);
  // No destination portal: the flight ends without the completion record.
  EXPECT_FALSE(completed);
  EXPECT_EQ(completedAt, 3);  // the wait read 0, 0.125, 0.25
  EXPECT_EQ(finishes.size(), 1u);
}

TEST_F(FlyMoveControlTest, AFlightToNowhereOrWithoutAnActorDoesNotStart) {
  // The first call fails on its destination, the world origin, and the second on its missing
  // actor. Both report before returning, so no update is needed.
  fly.SetFlyInfo(actor, {1, 0, 0}, {0, 0, 0}, nullptr, MoveCtrlType::NORMAL, 10.0f, Note());
  fly.SetFlyInfo(nullptr, {0, 0, 0}, {1, 0, 0}, nullptr, MoveCtrlType::NORMAL, 10.0f, Note());
  EXPECT_FALSE(fly.IsMoving());
  EXPECT_EQ(finishes, (std::vector<std::string>{"0:", "0:"}));
}

TEST_F(FlyMoveControlTest, AFlightOfNoLengthArrivesOnItsSecondStep) {
  actor->SetPosition({3, 0, 3});
  fly.SetFlyInfo(actor, {3, 0, 3}, {3, 0, 3}, nullptr, MoveCtrlType::NORMAL, 10.0f, Note());
  EXPECT_FLOAT_EQ(fly.TotalMoveTime(), 0.0f);
  // With no duration the ratio goes to 1 on this update, but the finish callback waits for the
  // next one.
  fly.UpdateFlyMoveControl(0.1f);
  EXPECT_TRUE(finishes.empty());
  fly.UpdateFlyMoveControl(0.1f);
  EXPECT_EQ(finishes, std::vector<std::string>{"1:"});
  EXPECT_EQ(actor->position(), engine::Vector3(3, 0, 3));
}

TEST_F(FlyMoveControlTest, ASecondSetUpTakesOverTheFlightAndTheFirstCallerHearsItIsOver) {
  fly.SetFlyInfo(actor, {0, 0, 0}, {10, 0, 0}, nullptr, MoveCtrlType::NORMAL, 10.0f, Note());
  fly.UpdateFlyMoveControl(0.5f);
  fly.SetFlyInfo(actor, {0, 0, 0}, {0, 0, 20}, nullptr, MoveCtrlType::NORMAL, 10.0f,
                 [&](bool ok, const std::string&) { finishes.push_back(ok ? "second" : "second failed"); });
  // The first caller hears of the failure during the second set-up, before any further update.
  EXPECT_EQ(finishes, std::vector<std::string>{"0:"});
  // The new flight lasts 20 / 10 = 2 s, so 40 steps of 0.1 s are more than enough.
  for (int i = 0; i < 40 && finishes.size() < 2; ++i) fly.UpdateFlyMoveControl(0.1f);
  EXPECT_EQ(finishes, (std::vector<std::string>{"0:", "second"}));
  EXPECT_EQ(actor->position(), engine::Vector3(0, 0, 20));
}

TEST_F(FlyMoveControlTest, ABossRisesFliesAndLands) {
  // The 4 s split into 1 s up, 2 s along the curve and 1 s down.
  fly.SetBossFlyInfo(actor, {0, 0, 0}, {20, 0, 0}, 7.0f, 1.0f, 1.0f, 4.0f, Note());
  fly.UpdateFlyMoveControl(0.5f);
  EXPECT_EQ(fly.BossFlyStep(), BossFlyStepType::TAKEOFF);
  EXPECT_NEAR(actor->position().y, 3.5f, 1e-4);
  fly.UpdateFlyMoveControl(0.5f);
  EXPECT_EQ(fly.BossFlyStep(), BossFlyStepType::FLY);
  EXPECT_NEAR(actor->position().y, 7.0f, 1e-4);
  fly.UpdateFlyMoveControl(1.0f);  // half the curve
  EXPECT_NEAR(actor->position().x, 10.0f, 1e-3);
  // The curve starts from the take-off height of 7 and its control points rise 0.1 x 20 = 2 more,
  // so its middle is at 7 + 1.5 = 8.5.
  EXPECT_NEAR(actor->position().y, 7.0f + 0.75f * 0.1f * 20.0f, 1e-3);
  // Three seconds have passed, so the curve's ratio is (3 - 1) / 2 = 1 and the landing comes next.
  fly.UpdateFlyMoveControl(1.0f);
  EXPECT_EQ(fly.BossFlyStep(), BossFlyStepType::LANDING);
  fly.UpdateFlyMoveControl(0.5f);
  EXPECT_NEAR(actor->position().y, 3.5f, 1e-3);
  fly.UpdateFlyMoveControl(0.5f);
  // The previous step brought the ratio to 1; this one places the boss on the ground and calls
  // back.
  fly.UpdateFlyMoveControl(0.1f);
  EXPECT_EQ(finishes, std::vector<std::string>{"1:"});
  EXPECT_EQ(actor->position(), engine::Vector3(20, 0, 0));
}

TEST_F(FlyMoveControlTest, ABossWhoseTakeOffAndLandingOutlastTheFlightJumpsToTheCurvesEnd) {
  // The time left for the curve is 2 - 1 - 2 = -1 s, so the first FLY step lands on the curve's
  // end, still 7 above the destination.
  fly.SetBossFlyInfo(actor, {0, 0, 0}, {20, 0, 0}, 7.0f, 1.0f, 2.0f, 2.0f, Note());
  fly.UpdateFlyMoveControl(1.0f);
  ASSERT_EQ(fly.BossFlyStep(), BossFlyStepType::FLY);
  fly.UpdateFlyMoveControl(0.1f);
  EXPECT_EQ(actor->position(), engine::Vector3(20, 7, 0));
}

TEST_F(FlyMoveControlTest, TheTopPointIsWhereTheCurveStopsRising) {
  fly.SetFlyInfo(actor, {0, 0, 0}, {10, 0, 0}, nullptr, MoveCtrlType::NORMAL, 10.0f, Note());
  EXPECT_NEAR(fly.FindTopPointTime(), 0.6f, 1e-4);  // the symmetric curve peaks at half, found a step later
  MirelCapsuleFlyMoveControl shortFlight;
  // The flight takes 0.15 s, which holds only one sampling step, so half the time is returned.
  shortFlight.SetFlyInfo(actor, {0, 0, 0}, {1.5f, 0, 0}, nullptr, MoveCtrlType::NORMAL, 10.0f, nullptr);
  EXPECT_FLOAT_EQ(shortFlight.FindTopPointTime(), 0.075f);
}

TEST_F(FlyMoveControlTest, StoppingForgetsTheFlightWithoutCallbacks) {
  fly.SetFlyInfo(actor, {0, 0, 0}, {10, 0, 0}, nullptr, MoveCtrlType::NORMAL, 10.0f, Note());
  fly.UpdateFlyMoveControl(0.5f);
  fly.SetMove(false);
  EXPECT_FALSE(fly.IsMoving());
  EXPECT_FLOAT_EQ(fly.CurRatio(), 0.0f);
  EXPECT_TRUE(finishes.empty());
  // Stopping cleared the timers but kept the callback, so it can still be delivered by hand.
  fly.CallFinishEvent();
  EXPECT_EQ(finishes, std::vector<std::string>{"1:"});
  fly.CallFinishEvent();  // once per flight
  EXPECT_EQ(finishes.size(), 1u);
}

}  // namespace
