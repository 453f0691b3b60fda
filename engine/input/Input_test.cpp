#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "engine/input/ManualInputSource.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class InputTest : public testing::EngineTest {
 protected:
  ManualInputSource& src() { return Input::manualSource(); }
};

TEST_F(InputTest, TouchPhasesAcrossFrames) {
  src().BeginTouch(3, {10, 20});
  frames.Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
  frames.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  src().MoveTouch(3, {15, 20});
  frames.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 0));
  EXPECT_NEAR(Input::GetTouch(0).deltaTime, 1.0 / 30.0, 1e-6);
  src().EndTouch(3);
  frames.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  frames.Step();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TapWithinOneFrameIsNotLost) {
  src().BeginTouch(0, {1, 1});
  src().EndTouch(0);
  src().PressMouseButton(0);
  src().ReleaseMouseButton(0);
  frames.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  frames.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, KeysTextScrollAndAnyKey) {
  src().PressKey(KeyCode::Escape);
  src().TypeText("ab");
  src().AddScroll({0, 1});
  src().AddScroll({0, 2});
  frames.Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  EXPECT_TRUE(Input::anyKey());
  EXPECT_TRUE(Input::anyKeyDown());
  EXPECT_EQ(Input::inputString(), "ab");
  EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 3));
  frames.Step();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  EXPECT_TRUE(Input::inputString().empty());
  EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));
  src().ReleaseKey(KeyCode::Escape);
  frames.Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputTest, MultiTouchSwitchAndReset) {
  src().BeginTouch(0, {1, 1});
  src().BeginTouch(1, {2, 2});
  frames.Step();
  EXPECT_EQ(Input::touchCount(), 2);
  Input::SetMultiTouchEnabled(false);
  frames.Step();
  EXPECT_EQ(Input::touchCount(), 1);
  Engine::Reset();
  frames.Install();
  EXPECT_TRUE(Input::multiTouchEnabled());
  frames.Step();
  EXPECT_EQ(Input::touchCount(), 0);  // the source was cleared
  src().SetMousePosition({7, 8});
  frames.Step();
  EXPECT_EQ(Input::mousePosition(), Vector3(7, 8, 0));
}

}  // namespace
}  // namespace engine
