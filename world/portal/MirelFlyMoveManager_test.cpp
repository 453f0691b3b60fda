/*
 * Runs the trail manager through whole frames in a sample world and checks flight times,
 * callbacks, the size of the pool and what is played on arrival. The set-up obtains the manager
 * through Instance and steps one frame, so its free list is filled before a test asks for a trail.
 */
#include "world/portal/MirelFlyMoveManager.h"

#include <gtest/gtest.h>

#include "net/session/testing/RecordingSessionPlatform.h"
#include "services/testing/RecordingActorPresentation.h"
#include "world/testing/WorldTestBed.h"

namespace world_test {
namespace {

// The sample world carries no trail template: the trails run their curves,
// callbacks, effects and sounds without an object to show.
class MirelFlyMoveManagerTest : public WorldTestBed {
 protected:
  void SetUp() override {
    WorldTestBed::SetUp();
    services.platform.hasAudioManager = true;
    trails = MirelFlyMoveManager::Instance();
    ASSERT_NE(trails, nullptr);
    EXPECT_EQ(trails->sceneObject()->name(), "GameFlyMoveManager");
    frames.Step();  // its start asks for the five trails
  }
  MirelFlyMoveManager* trails = nullptr;
};

TEST_F(MirelFlyMoveManagerTest, ATrailArrivesAfterItsLengthOverItsSpeedWithTheEffectAndSound) {
  std::vector<bool> results;
  trails->AddFlyMove({0, 0, 0}, {50, 0, 0}, 25.0f, [&](bool ok) { results.push_back(ok); });
  EXPECT_EQ(trails->runningCount(), 1);
  EXPECT_FLOAT_EQ(trails->running(0)->maxMoveTime, 2.0f);
  // The control points rise 0.7 x 50 = 35 above the line.
  EXPECT_NEAR(trails->running(0)->ctrlPos1.y, 35.0f, 1e-3);
  frames.StepSeconds(1.0);
  EXPECT_TRUE(results.empty());
  // That makes 2.2 s for a flight of 2 s; the margin is needed because arrival follows one frame
  // after the ratio reaches 1.
  frames.StepSeconds(1.2);
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(trails->runningCount(), 0);
  EXPECT_EQ(services.platform.Count("Play3dShot(event:/se3d/effect/portal_in,50,0,0,1,20)"), 1);
  EXPECT_EQ(services.presentation.Count("PlayAsync(" + std::string(MirelFlyMoveManager::kArriveEffect)), 1);
}

TEST_F(MirelFlyMoveManagerTest, FiveTrailsRunAtOnceAndASixthIsDropped) {
  int calls = 0;
  for (int i = 0; i < 6; ++i) trails->AddFlyMove({0, 0, 0}, {10, 0, 0}, 25.0f, [&](bool) { ++calls; });
  EXPECT_EQ(trails->runningCount(), MirelFlyMoveManager::MAX_MOVE_ELEMENT);
  // Each flight takes 10 / 25 = 0.4 s, so the five that started have arrived, and the dropped
  // sixth adds no call.
  frames.StepSeconds(1.0);
  EXPECT_EQ(calls, 5);
}

TEST_F(MirelFlyMoveManagerTest, ClearAllFreesTheTrailsWithoutTheirCallbacks) {
  int calls = 0;
  trails->AddFlyMove({0, 0, 0}, {10, 0, 0}, 25.0f, [&](bool) { ++calls; });
  trails->ClearAll();
  frames.StepSeconds(1.0);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(trails->runningCount(), 0);
  // Five new trails fit only if the cleared one went back to the free list.
  for (int i = 0; i < 5; ++i) trails->AddFlyMove({0, 0, 0}, {10, 0, 0}, 25.0f);
  EXPECT_EQ(trails->runningCount(), 5);
}

}  // namespace
}  // namespace world_test
