/*
 * Checks the model view controller in both modes, first by calling its gesture handlers directly
 * and then through the double-touch component on its own object. The fixture supplies a
 * controller, a target and a camera with a simple preset; each test calls Set to choose the mode
 * and reads back angles, zoom rate and transforms.
 */
#include "core/UIModelController_New.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/PointerEventData.h"
#include "ui/framework/UICommonDoubleTouchController.h"

namespace {

using engine::Vector3;
using Control = UIModelController_New;

class ModelControllerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    controller_ = engine::SceneObject::Create("area")->AddComponent<Control>();
    target_ = engine::SceneObject::Create("model");
    camera_ = engine::SceneObject::Create("camera");
    // Both offsets stay zero, so the camera's distance from the target equals the zoom distance.
    // The horizontal check stays off, so the limits of -90 and 90 affect a reset but not a drag.
    Control::ModelControlPreset preset;
    preset._MinDistance = 2;
    preset._MaxDistance = 6;
    preset._MinHorizontalAngle = -90;
    preset._MaxHorizontalAngle = 90;
    controller_->SetModelControlPreset(preset);
  }
  Control* controller_ = nullptr;
  engine::SceneObject* target_ = nullptr;
  engine::SceneObject* camera_ = nullptr;
};

TEST_F(ModelControllerTest, CameraOrbitsAtTheZoomDistance) {
  controller_->Set(target_->transform(), camera_->transform(), {}, Control::ControlType::CAMERA, true);
  EXPECT_FLOAT_EQ(controller_->angleY(), 90.0f);  // 180 clamped into the limits
  // The rate starts at 1, and 1 - 5 is clamped to 0, which selects the minimum distance of 2. The
  // opposite zoom is clamped to 1 and selects 6.
  controller_->OnZoom(-5.0f);
  EXPECT_FLOAT_EQ(controller_->ZoomRate(), 0.0f);
  EXPECT_NEAR((camera_->transform()->position() - target_->transform()->position()).Magnitude(), 2.0f, 1e-4);
  controller_->OnZoom(5.0f);
  EXPECT_NEAR((camera_->transform()->position() - target_->transform()->position()).Magnitude(), 6.0f, 1e-4);
}

TEST_F(ModelControllerTest, CreateActorModeTurnsOnlyTheModel) {
  controller_->Set(target_->transform(), camera_->transform(), {}, Control::ControlType::CREATE_ACTOR, true);
  const Vector3 cameraAt = camera_->transform()->position();
  // The yaw starts at 0 in this mode and loses delta.x times the drag speed of 1: 0 - (-10) = 10.
  // The pitch gains delta.y and becomes 5, yet the model's expected rotation holds the yaw alone.
  controller_->OnDrag({-10.0f, 5.0f});  // dragging right
  EXPECT_FLOAT_EQ(controller_->angleY(), 10.0f);
  EXPECT_FLOAT_EQ(controller_->angleX(), 5.0f);
  EXPECT_EQ(camera_->transform()->position(), cameraAt);
  EXPECT_TRUE(target_->transform()->localRotation() == engine::Quaternion::Euler(0, 10, 0));
  controller_->SetIsActive(false);
  controller_->OnDrag({-10.0f, 0.0f});
  EXPECT_FLOAT_EQ(controller_->angleY(), 10.0f);
}

TEST_F(ModelControllerTest, TargetNamedVerFreezesTheCamera) {
  target_->SetName("ver");
  // The reset reaches Apply, which returns on this name before it writes the camera, so the camera
  // keeps its initial position.
  controller_->Set(target_->transform(), camera_->transform(), {}, Control::ControlType::CAMERA, true);
  EXPECT_EQ(camera_->transform()->position(), Vector3{});
}


// A finger that lands at `from` and is dragged to `to` on the gestures.
void Swipe(UICommonDoubleTouchController& gestures, int pointerId, engine::Vector2 from, engine::Vector2 to) {
  engine::PointerEventData finger;
  finger.pointerId = pointerId;
  finger.position = from;
  gestures.OnBeginDrag(finger);
  finger.position = to;
  gestures.OnDrag(finger);
}

TEST_F(ModelControllerTest, GesturesOnItsOwnObjectTurnAndZoomTheView) {
  auto* gestures = controller_->sceneObject()->GetComponent<UICommonDoubleTouchController>();
  // The fixture adds no gesture component, so this one must come from the controller's Awake.
  ASSERT_NE(gestures, nullptr);
  controller_->Set(target_->transform(), camera_->transform(), {}, Control::ControlType::CREATE_ACTOR, true);
  // Previous minus current position is 100 - 110 = -10, which the controller turns into a yaw of
  // +10.
  Swipe(*gestures, 1, {100.0f, 100.0f}, {110.0f, 100.0f});  // ten pixels right
  EXPECT_FLOAT_EQ(controller_->angleY(), 10.0f);

  // A second finger 100 pixels away comes 50 pixels closer: a zoom of 0.5.
  controller_->SetZoomRate(0.5f);
  // The first finger was not lifted and still rests at x = 110, so the gap shrinks from 100 to 50.
  Swipe(*gestures, 2, {210.0f, 100.0f}, {160.0f, 100.0f});
  EXPECT_FLOAT_EQ(controller_->ZoomRate(), 1.0f);
}

}  // namespace
