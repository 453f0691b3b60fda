/*
 * Drives the touch collector and its record pool frame by frame. Fingers are put down and lifted
 * through the manual input source, and the handler hears of them only when the frame driver steps.
 * The record pool is static, so the tests empty it themselves and then follow its size: 15 after a
 * fill, one fewer for each record taken. The double-tap test gathers the marks of every frame that
 * holds a begin and compares whole frames, since the mark depends on how many fingers are down
 * together.
 */
#include "input/MirelTouchInput.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/ManualInputSource.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/UiTestScene.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingWorldMap.h"

namespace {

using engine::testing::UiTestScene;

class MirelTouchInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    UiTestScene::MakeEventSystem();
    engine::Canvas* canvas = UiTestScene::MakeCanvas("Canvas");
    button = UiTestScene::MakeImage("Button", canvas->transform(), {0, 0}, {100, 100});
    // The pool outlives a test, and a leftover record would shift the sizes and the order that the
    // tests count on.
    MirelTouch::Cleanup();
    input = engine::SceneObject::Create("Main Camera")->AddComponent<MirelTouchInput>();
  }
  void TearDown() override {
    engine::Engine::Reset();
    MirelTouch::Cleanup();
  }

  engine::Vector3 OnButton() const {
    const engine::Vector2 c = UiTestScene::CentreOf(engine::RectTransform::Of(button));
    return {c.x, c.y, 0};
  }

  RecordingWorldMap worldMap;
  // Holds the address of the recorder, which is declared first so that it is built before this
  // member and destroyed after it.
  ScopedFace<WorldMapFace> worldMapFace{&worldMap};
  engine::Image* button = nullptr;
  MirelTouchInput* input = nullptr;
};

TEST_F(MirelTouchInputTest, AUiHitCountsAsOverUiUnlessTheOpenWorldMapsFieldMapLetsItThrough) {
  EXPECT_TRUE(input->IsOverGuiComponent(OnButton()));
  EXPECT_FALSE(input->IsOverGuiComponent({5000, 5000, 0}));  // no UI there
  worldMap.ignoreOverGui = [](const engine::Vector3&) { return true; };
  EXPECT_FALSE(input->IsOverGuiComponent(OnButton()));
}

TEST(MirelTouchPoolTest, RecordsComeOldestFirstAnEmptyPoolRefillsAndAReturnedRecordLosesItsOverUiMark) {
  MirelTouch::Cleanup();
  MirelTouch::Alloc();
  ASSERT_EQ(MirelTouch::GameTouches().size(), 15u);
  for (const MirelTouch& blank : MirelTouch::GameTouches()) EXPECT_TRUE(blank.IsZero());
  MirelTouch::Cleanup();
  MirelTouch first;
  first.fingerId = 1;
  first.isUITouched = true;
  MirelTouch second;
  second.fingerId = 2;
  MirelTouch::Push(first);
  MirelTouch::Push(second);
  const MirelTouch taken = MirelTouch::Pop();
  EXPECT_EQ(taken.fingerId, 1);
  EXPECT_FALSE(taken.isUITouched);  // cleared on its way back
  EXPECT_EQ(MirelTouch::Pop().fingerId, 2);
  EXPECT_TRUE(MirelTouch::Pop().IsZero());  // refilled: 15 blank, one taken
  EXPECT_EQ(MirelTouch::GameTouches().size(), 14u);
  MirelTouch::ClearVariables();
  EXPECT_TRUE(MirelTouch::GameTouches().empty());
}

TEST_F(MirelTouchInputTest, EachFramesTouchesTakeTheirRecordsFromThePoolThatTheInputFillsAndEmpties) {
  engine::testing::FrameDriver frames;
  std::vector<MirelTouch> heard;
  // The handler copies the list and returns nothing to the pool, so each frame with a touch costs
  // one more record: 15, then 14, then 13.
  input->onTouchedScreen = [&heard](std::vector<MirelTouch>& touches, bool) { heard = touches; };
  frames.Step();  // starts the input: the pool holds 15 blank records
  EXPECT_EQ(MirelTouch::GameTouches().size(), 15u);
  engine::Input::manualSource().BeginTouch(3, {40, 50});
  frames.Step();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].fingerId, 3);
  EXPECT_EQ(heard[0].position, engine::Vector3(40, 50, 0));
  EXPECT_EQ(MirelTouch::GameTouches().size(), 14u);
  engine::Input::manualSource().EndTouch(3);
  frames.Step();
  EXPECT_EQ(MirelTouch::GameTouches().size(), 13u);
  // Destroying the input also empties the static pool, which is seen after the next step.
  engine::Object::Destroy(input->sceneObject());
  frames.Step();
  EXPECT_TRUE(MirelTouch::GameTouches().empty());
}

TEST_F(MirelTouchInputTest, WithoutAHandlerNothingIsReadAndAFrameWithoutTouchesRaisesNothing) {
  engine::testing::FrameDriver frames;
  frames.Step();
  const std::size_t pooled = MirelTouch::GameTouches().size();
  engine::Input::manualSource().BeginTouch(1, {10, 10});
  frames.Step();
  EXPECT_EQ(MirelTouch::GameTouches().size(), pooled) << "no record taken without a handler";
  engine::Input::manualSource().EndTouch(1);
  frames.Step();
  // The lifted finger must have left the source before a handler is set, or its end would count as
  // a call.
  frames.Step();
  int calls = 0;
  input->onTouchedScreen = [&calls](std::vector<MirelTouch>&, bool) { ++calls; };
  frames.Step();
  EXPECT_EQ(calls, 0);
}

// The double-tap mark: two or three fingers down at each begin, the same
// slot begun twice within 0.3 s.
TEST_F(MirelTouchInputTest, ASecondBeginInASlotWithinTheTermAmongTwoOrThreeFingersIsADoubleClick) {
  engine::testing::FrameDriver frames;
  std::vector<std::vector<MirelTouch::eEXT_TYPE>> marks;
  // Frames without a begin add no entry, so `marks` has one entry per tap, however many frames the
  // tap takes.
  input->onTouchedScreen = [&marks](std::vector<MirelTouch>& touches, bool) {
    std::vector<MirelTouch::eEXT_TYPE> frame;
    for (const MirelTouch& t : touches) {
      if (t.phase == engine::TouchPhase::Began) frame.push_back(t.eExtType);
    }
    if (!frame.empty()) marks.push_back(frame);
  };
  frames.Step();
  int finger = 0;
  // Puts `count` fingers down in one frame, then lifts them all.
  auto tap = [&](int count) {
    std::vector<int> ids;
    for (int i = 0; i < count; ++i) {
      // Every finger gets a fresh id, which shows that a double tap is matched by slot and not by
      // finger id.
      ids.push_back(++finger);
      engine::Input::manualSource().BeginTouch(finger, {10.0f * finger, 10.0f});
    }
    frames.Step();
    for (int id : ids) engine::Input::manualSource().EndTouch(id);
    frames.Step();
    frames.Step();
  };
  using E = MirelTouch::eEXT_TYPE;
  const std::vector<E> none2{E::eNone, E::eNone};
  const std::vector<E> double2{E::eDoubleClick, E::eDoubleClick};

  tap(2);
  tap(2);
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ(marks[0], none2);
  EXPECT_EQ(marks[1], double2);
  // The counters were reset by the mark: a third begin starts a new count.
  tap(2);
  EXPECT_EQ(marks.back(), none2);
  // Half a second outlasts the 0.3 s term, so the count left by the third tap cannot mark the next
  // pair.
  frames.StepSeconds(0.5);

  // Past the term the first begin is forgotten.
  marks.clear();
  tap(2);
  frames.StepSeconds(0.5);
  tap(2);
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ(marks[1], none2);
  frames.StepSeconds(0.5);

  // One finger, or four, never count.
  marks.clear();
  tap(1);
  tap(1);
  tap(4);
  tap(4);
  ASSERT_EQ(marks.size(), 4u);
  // Entries 1 and 3 are the second taps of their pairs, the only places where a double click could
  // have shown.
  EXPECT_EQ(marks[1], std::vector<E>{E::eNone});
  EXPECT_EQ(marks[3], std::vector<E>(4, E::eNone));
}

}  // namespace
