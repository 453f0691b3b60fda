/*
 * Checks the frame driver and the scene path queries against a live engine. The driver tests step
 * frames and compare the engine's count and times with the sums expected; the query test loads a
 * small scene and looks its objects up by path.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/SceneQueries.h"

namespace engine::testing {
namespace {

class FrameDriverTest : public EngineTest {};

TEST_F(FrameDriverTest, StepsFramesOnItsClock) {
  frames.Step();
  EXPECT_EQ(Time::frameCount(), 1);
  EXPECT_NEAR(Time::deltaTime(), 1.0 / 30.0, 1e-6);
  // One second at 1/30 s a frame is 30 steps, so with the earlier one the count is 31.
  EXPECT_EQ(frames.StepSeconds(1.0), 30);
  EXPECT_EQ(Time::frameCount(), 31);
  frames.SetFrameDelta(0.5);
  frames.Step(2);
  EXPECT_NEAR(Time::unscaledTime(), 1.0 + 1.0 / 30.0 + 1.0, 1e-6);
}

TEST_F(FrameDriverTest, StepUntilStopsWhenTheConditionHolds) {
  EXPECT_TRUE(frames.StepUntil([] { return Time::frameCount() >= 5; }));
  EXPECT_EQ(Time::frameCount(), 5);
  EXPECT_TRUE(frames.StepUntil([] { return true; }));
  EXPECT_EQ(Time::frameCount(), 5) << "already true: no frame stepped";
}

TEST_F(FrameDriverTest, StepUntilFailsTheTestAtTheCap) {
  // The macro catches the failure that StepUntil reports, so this test passes only if it was
  // reported.
  EXPECT_NONFATAL_FAILURE(frames.StepUntil([] { return false; }, 10), "still false after 10 frames");
  EXPECT_EQ(Time::frameCount(), 10);
}

TEST_F(FrameDriverTest, ReinstallsItsClockAfterAReset) {
  frames.Step(3);
  Engine::Reset();
  // Step puts the driver's clock back before ticking. The count starts again at 1, not 4, and the
  // delta is one plain frame.
  frames.Step();
  EXPECT_EQ(Time::frameCount(), 1);
  EXPECT_NEAR(Time::deltaTime(), 1.0 / 30.0, 1e-6);
}

class SceneQueriesTest : public EngineTest {};

TEST_F(SceneQueriesTest, FindsByScenePathIncludingInactive) {
  SceneManager::RegisterBuilder("Play", [](Scene&) {
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* panel = SceneObject::Create("Panel", root->transform());
    SceneObject::Create("Button", panel->transform());
    panel->SetActive(false);
  });
  SceneManager::LoadScene("Play", LoadSceneMode::Additive);
  Ref<SceneObject> button = SceneQueries::FindByPath("Play/Root/Panel/Button");
  ASSERT_TRUE(button);
  EXPECT_FALSE(button->activeInHierarchy());
  EXPECT_EQ(SceneQueries::PathOf(button), "Play/Root/Panel/Button");
  EXPECT_EQ(SceneQueries::FindInScenes("Root/Panel/Button").Get(), button.Get());
  // The first part of the path has to name the scene, no level may be skipped, and a scene's name
  // alone is no object.
  EXPECT_FALSE(SceneQueries::FindByPath("Untitled/Root"));
  EXPECT_FALSE(SceneQueries::FindByPath("Play/Root/Button"));
  EXPECT_FALSE(SceneQueries::FindByPath("Play"));

  SceneObject* kept = SceneObject::Create("Kept");
  Object::DontDestroyOnLoad(kept);
  EXPECT_EQ(SceneQueries::FindByPath("DontDestroyOnLoad/Kept").Get(), kept);
}

}  // namespace
}  // namespace engine::testing
