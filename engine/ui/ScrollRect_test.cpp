/*
 * Runs a vertical ScrollRect on simulated pointer input and stepped frames, then checks the
 * content's anchored y, its normalised position and the raised events. The fixture builds the
 * scene anew for each test. Setting a position moves the content at once, while change events,
 * inertia and the elastic spring-back need stepped frames, since they run in LateUpdate.
 */
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/UiTestInput.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

using testing::UiTestScene;
constexpr Vector2 kCentre{960, 540};

class ScrollRectTest : public testing::EngineTest {
 protected:
  // The content hangs from the view's top edge by its anchors and pivot, so y = 0 shows the top
  // and a larger y scrolls down. Its height of 1200 in a 400 view leaves 800 of travel: y = 800 *
  // (1 - normalised position).
  void SetUp() override {
    testing::EngineTest::SetUp();
    UiTestScene::MakeEventSystem();
    Canvas* canvas = UiTestScene::MakeCanvas("Canvas");
    Image* view = UiTestScene::MakeImage("view", canvas->transform(), {0, 0}, {400, 400});
    scroll = view->sceneObject()->AddComponent<ScrollRect>();
    content = UiTestScene::MakeRect("content", view->transform(), {0, 0}, {0, 1200});
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, 0});
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    scroll->onValueChanged.Add([this](Vector2 p) { changes.push_back(p); });
  }
  float y() const { return content->anchoredPosition().y; }

  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  std::vector<Vector2> changes;
  testing::UiTestInput input{frames};
};

TEST_F(ScrollRectTest, NormalisedPositionMapsToTheContentRange) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);  // at the top
  scroll->SetVerticalNormalizedPosition(0.0f);
  EXPECT_FLOAT_EQ(y(), 800.0f);
  scroll->SetVerticalNormalizedPosition(0.25f);
  EXPECT_FLOAT_EQ(y(), 600.0f);
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 0.25f);
  // Both sets fall within one frame, so a single event carrying the last value is expected.
  changes.clear();
  frames.Step();
  ASSERT_EQ(changes.size(), 1u);  // raised in LateUpdate for the change
  EXPECT_FLOAT_EQ(changes[0].y, 0.25f);
  frames.Step();
  EXPECT_EQ(changes.size(), 1u);  // nothing moved since
}

TEST_F(ScrollRectTest, ContentSmallerThanTheViewIsAtItsStart) {
  // A height of 100 leaves no travel in a 400 view, so the bounds are taken as 400 high and the
  // position reads 0.
  content->SetSizeDelta({0, 100});
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
  EXPECT_FLOAT_EQ(scroll->contentBounds().height, 400.0f);
}

TEST_F(ScrollRectTest, FlingKeepsMovingOnRealTimeAndSlowsDown) {
  scroll->SetVerticalNormalizedPosition(0.5f);  // y = 400, room both ways
  frames.Step();
  Time::SetTimeScale(0.0f);  // inertia runs on unscaled time
  input.Drag(kCentre, kCentre + Vector2(0, 200), 4);
  const float released = y();
  const float v0 = scroll->velocity().y;
  EXPECT_GT(v0, 0.0f);
  frames.Step(3);
  EXPECT_GT(y(), released);
  EXPECT_LT(scroll->velocity().y, v0);
  frames.StepSeconds(5.0);
  EXPECT_FLOAT_EQ(scroll->velocity().y, 0.0f);
  EXPECT_LE(y(), 800.0f + 1e-3f);
}

TEST_F(ScrollRectTest, ElasticOvershootSpringsBack) {
  // With inertia off, only the elastic spring can move the content after the release.
  scroll->SetInertia(false);
  input.Press(kCentre);
  frames.Step();
  for (int i = 1; i <= 4; ++i) {
    input.MoveTo(kCentre + Vector2(0, -40.0f * i));  // pull down past the top
    frames.Step();
  }
  EXPECT_LT(y(), 0.0f);
  EXPECT_GT(y(), -120.0f);  // resisted: less than the finger moved
  input.Release();
  frames.Step();
  frames.StepSeconds(1.0);
  EXPECT_NEAR(y(), 0.0f, 0.5f);
}

TEST_F(ScrollRectTest, ClampedStopsAtTheEdgeAndTheWheelScrolls) {
  scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  input.Drag(kCentre, kCentre + Vector2(0, -200), 4);
  EXPECT_FLOAT_EQ(y(), 0.0f);
  scroll->SetScrollSensitivity(80.0f);
  input.Scroll(kCentre, {0, -1});  // wheel down: the content moves up
  EXPECT_FLOAT_EQ(y(), 80.0f);
  // 20 notches at 80 ask for 1600 units, far past the 80 left.
  input.Scroll(kCentre, {0, 20});
  EXPECT_FLOAT_EQ(y(), 0.0f);  // clamped at the top
}

}  // namespace
}  // namespace engine
