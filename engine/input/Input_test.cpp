/*
 * Drives Input through its manual source and checks what it reports frame by frame. Each test
 * queues events, steps the frame loop so that they are sampled, and then reads Input's state;
 * nothing queued is expected to show before a step. Together the tests cover touches, mouse, keys,
 * text, scrolling, the pad, named axes and the effect of an engine reset.
 */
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
  // With no new event the finger is still reported, but as resting.
  frames.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  src().MoveTouch(3, {15, 20});
  frames.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // The delta is taken from the position last reported: x went from 10 to 15.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 0));
  EXPECT_NEAR(Input::GetTouch(0).deltaTime, 1.0 / 30.0, 1e-6);
  src().EndTouch(3);
  frames.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  // The ended touch is reported for one frame and is gone in the next.
  frames.Step();
  EXPECT_EQ(Input::touchCount(), 0);
}

// Press and release are both queued before the first step. The first frame must show only the
// press, with the button held, and the second the release.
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
  // Scrolling adds up between samples, 1 + 2 = 3, and starts from zero again after each one.
  EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 3));
  frames.Step();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  // Text belongs to a single frame, unlike the key, which stays held until it is released.
  EXPECT_TRUE(Input::inputString().empty());
  EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));
  src().ReleaseKey(KeyCode::Escape);
  frames.Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  // In the frame that reports the release the key no longer counts as held.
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
  // The frame driver is installed again after the reset, before further steps are taken.
  frames.Install();
  EXPECT_TRUE(Input::multiTouchEnabled());
  frames.Step();
  EXPECT_EQ(Input::touchCount(), 0);  // the source was cleared
  src().SetMousePosition({7, 8});
  frames.Step();
  EXPECT_EQ(Input::mousePosition(), Vector3(7, 8, 0));
}


TEST_F(InputTest, GamepadSticksTriggersAndButtons) {
  src().SetStick(GamepadStick::Left, {0.5f, -0.25f});
  src().PressGamepadButton(GamepadButton::ButtonSouth);
  frames.Step();
  EXPECT_FALSE(Input::gamepad().connected);  // nothing while unplugged
  // The stick value and the button press made while unplugged are kept by the source, and show up
  // once the pad is connected below.
  EXPECT_EQ(Input::gamepad().leftStick, Vector2(0, 0));
  src().SetGamepadConnected(true);
  src().SetStick(GamepadStick::Right, {3.0f, 4.0f});  // clamped per axis, then to length 1
  src().SetTrigger(GamepadTrigger::Right, 1.5f);
  src().PressGamepadButton(GamepadButton::DpadLeft);
  frames.Step();
  const GamepadFrame& pad = Input::gamepad();
  EXPECT_TRUE(pad.connected);
  EXPECT_EQ(pad.leftStick, Vector2(0.5f, -0.25f));
  // (3, 4) is first clamped to (1, 1), then divided by its length of about 1.414.
  EXPECT_NEAR(pad.rightStick.x, 0.70710677f, 1e-6f);
  EXPECT_NEAR(pad.rightStick.y, 0.70710677f, 1e-6f);
  EXPECT_FLOAT_EQ(pad.rightTrigger, 1.0f);
  // The press has waited since before the pad was connected, and still arrives as a down.
  EXPECT_TRUE(pad.down[static_cast<int>(GamepadButton::ButtonSouth)]);
  EXPECT_EQ(pad.dpad(), Vector2(-1, 0));
  src().ReleaseGamepadButton(GamepadButton::ButtonSouth);
  frames.Step();
  EXPECT_TRUE(Input::gamepad().up[static_cast<int>(GamepadButton::ButtonSouth)]);
  EXPECT_FALSE(Input::gamepad().IsHeld(GamepadButton::ButtonSouth));
}

TEST_F(InputTest, NamedAxesFromKeysAndStick) {
  src().PressKey(KeyCode::D);
  frames.Step();  // 1/30 s at 3 units per second
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.1f, 1e-5f);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
  frames.Step(10);
  // Ten more steps of 0.1 would reach 1.1; the axis stops at 1.
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);
  src().ReleaseKey(KeyCode::D);
  src().PressKey(KeyCode::LeftArrow);
  frames.Step();  // the flip jumps to 0 first
  // The opposite key drops the value from 1 to 0, and one step of 0.1 then leads to -0.1.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.1f, 1e-5f);
  src().ReleaseKey(KeyCode::LeftArrow);
  src().PressKey(KeyCode::W);
  src().PressKey(KeyCode::S);  // both: 0
  src().SetGamepadConnected(true);
  src().SetStick(GamepadStick::Left, {0.0f, -0.6f});
  frames.Step();
  // W and S cancel out, so the stick alone decides. The smoothed axis takes its value at once,
  // without the ramp that keys have.
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), -0.6f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), -0.6f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Z"), 0.0f);
}

}  // namespace
}  // namespace engine
