// The move pad view: where a touch may start it, where its stick rests
// with and without the chat window, and when it points backwards.
#include "input/UITouchDPad.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/FrameDriver.h"
#include "input/MirelTouchDpadControl.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingInputCamera.h"

namespace {

class TouchDPadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    engine::Log::SetLevel(engine::LogLevel::Fatal);
    frames.Install();
    actors.SetControlActor(1);
    hud = engine::SceneObject::Create("HUD");
    hud->transform()->SetPosition({5, 6, 0});
    pad = UITouchDPad::Create(hud->transform(), engine::Rect(0, 0, 400, 300), engine::Vector3(200, 150, 0));
  }
  void TearDown() override {
    MirelTouchDpadControl::ReleaseDefault();
    engine::Engine::Reset();
  }

  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  // The pad asks whether a cut scene plays.
  RecordingInputCamera cutScene;
  ScopedFace<InputCameraFace> cutSceneFace{&cutScene};
  engine::testing::FrameDriver frames;
  engine::SceneObject* hud = nullptr;
  UITouchDPad* pad = nullptr;
};

TEST_F(TouchDPadTest, AnExcludeAreaWinsOverThePadAndTheStartArea) {
  pad->touchStartArea = engine::Rect(400, 0, 100, 100);
  pad->excludeAreas = {engine::Rect(0, 0, 50, 50), engine::Rect(420, 20, 10, 10)};
  struct Case {
    engine::Vector3 at;
    bool starts;
  };
  for (const Case& c : {Case{{100, 100, 0}, true}, Case{{450, 50, 0}, true}, Case{{10, 10, 0}, false},
                        Case{{425, 25, 0}, false}, Case{{600, 50, 0}, false}}) {
    EXPECT_EQ(pad->CheckTouchArea(c.at), c.starts) << c.at.x << "," << c.at.y;
  }
}

TEST_F(TouchDPadTest, WithTheChatWindowTheStickRestsAtTheChatMarkAndTheStartAreaMovesThere) {
  EXPECT_EQ(pad->GetOriginStartPos(), engine::Vector3(200, 150, 0));
  // Without a chat target mark the stick rests at the pad's parent.
  pad->chatTargetMark = engine::Ref<engine::Transform>();
  pad->SetChatOffset(true);
  EXPECT_EQ(pad->GetOriginStartPos(), engine::Vector3(5, 6, 0));
  frames.StepSeconds(0.2);
  engine::SceneObject* target = engine::SceneObject::Create("ChatTargetMark", pad->transform());
  target->transform()->SetPosition({300, 250, 0});
  pad->chatTargetMark = target->transform();
  pad->SetChatOffset(true);
  EXPECT_TRUE(pad->IsChatOffset());
  EXPECT_EQ(pad->GetOriginStartPos(), engine::Vector3(300, 250, 0));
  frames.StepSeconds(0.05);
  const engine::Vector2 midway = pad->touchStartArea.center();
  EXPECT_GT(midway.x, 5.0f);
  EXPECT_LT(midway.x, 300.0f);
  frames.StepSeconds(0.1);
  EXPECT_EQ(pad->touchStartArea.center(), engine::Vector2(300, 250));
  EXPECT_FLOAT_EQ(pad->touchStartArea.width, 400.0f);
  // Back to the origin mark; a second switch cancels the first move.
  pad->SetChatOffset(false);
  frames.StepSeconds(0.02);
  pad->SetChatOffset(false);
  frames.StepSeconds(0.2);
  EXPECT_EQ(pad->touchStartArea.center(), engine::Vector2(200, 150));
  EXPECT_EQ(pad->GetOriginStartPos(), engine::Vector3(200, 150, 0));
}

// The pad the play scene makes: its area's centre is not the stick's home.
// With the chat window the stick rests above its home and the start area
// rises as far; closed, both are back where they were.
TEST_F(TouchDPadTest, AMadePadRisesWithTheChatWindowAndComesBackWhereItWas) {
  UITouchDPad* made = UITouchDPad::Create(hud->transform(), engine::Rect(0, 0, 768, 648), engine::Vector3(200, 200, 0));
  ASSERT_NE(made->chatTargetMark.Get(), nullptr);
  made->SetChatOffset(true);
  EXPECT_EQ(made->GetOriginStartPos(), engine::Vector3(200, 200 + UITouchDPad::kChatRise, 0));
  frames.StepSeconds(0.2);
  EXPECT_EQ(made->touchStartArea, engine::Rect(0, UITouchDPad::kChatRise, 768, 648));
  made->SetChatOffset(false);
  frames.StepSeconds(0.2);
  EXPECT_EQ(made->GetOriginStartPos(), engine::Vector3(200, 200, 0));
  EXPECT_EQ(made->touchStartArea, engine::Rect(0, 0, 768, 648));
  EXPECT_TRUE(made->CheckTouchArea({700, 600, 0})) << "the far corner of the area still starts the pad";
}

TEST_F(TouchDPadTest, TheStickPointsBackwardsBeyondAHundredAndTwentyDegreesFromThePadsUp) {
  MirelTouchDpadContext& stick = MirelTouchDpadControl::getDefault()->UIDpad().Context();
  EXPECT_FALSE(pad->IsBackMoving());  // no stick in use
  struct Case {
    engine::Vector2 dir;
    bool back;
  };
  for (const Case& c : {Case{{0, -1}, true}, Case{{0.5f, -1}, true}, Case{{1, -0.5f}, false}, Case{{1, 0}, false},
                        Case{{0, 1}, false}, Case{{0, 0}, false}}) {
    stick.IsMovedTouch = true;
    stick.MoveDir = c.dir;
    EXPECT_EQ(pad->IsBackMoving(), c.back) << c.dir.x << "," << c.dir.y;
  }
}

TEST_F(TouchDPadTest, SetActiveSwitchesTheRootOnly) {
  ASSERT_NE(pad->Root(), nullptr);
  pad->SetActive(false);
  EXPECT_FALSE(pad->Root()->activeSelf());
  EXPECT_TRUE(pad->sceneObject()->activeSelf());
  pad->SetActive(false);
  pad->SetActive(true);
  EXPECT_TRUE(pad->Root()->activeSelf());
}

// A way that runs further than half again the straight way to the goal is
// a detour; the count starts at the player and stops at the first point
// beyond the limit.
TEST(TouchDpadPath, AWayLongerThanHalfAgainTheStraightOneIsADetour) {
  const engine::Vector3 from(0, 0, 0), goal(0, 0, 2);
  const struct {
    const char* name;
    std::vector<engine::Vector3> wayPoints;
    bool detour;
  } cases[] = {{"straight", {goal}, false},
               {"a short bend", {{0.5f, 0, 1}, goal}, false},
               {"round an object", {{2, 0, 0}, {2, 0, 2}, goal}, true},
               {"ends just within the limit", {{0, 0, 1.5f}, {0, 0, 3}}, false},
               {"ends beyond it", {{0, 0, 1.5f}, {0, 0, 3.1f}}, true},
               {"no way points", {}, false}};
  for (const auto& c : cases) {
    std::vector<PathGuiderData> wayPoints;
    for (const engine::Vector3& p : c.wayPoints) wayPoints.push_back({p, 0});
    EXPECT_EQ(MirelTouchDpadControl::IsDetour(from, goal, wayPoints), c.detour) << c.name;
  }
}

}  // namespace
