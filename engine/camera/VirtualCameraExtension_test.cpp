/*
 * Checks a recording extension on a rig that a CameraBrain evaluates, and the angle helpers on
 * their own. The first test counts callbacks and reads the pose that reaches the output camera's
 * object. The second feeds measured angles back into ApplyCameraRotation and expects the forward
 * axis to meet the target.
 */
#include "engine/camera/VirtualCameraExtension.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/FrameDriver.h"

namespace engine {
namespace {

// Writes down the stages it hears and lifts the camera after the body.
class LiftingExtension final : public VirtualCameraExtension {
 public:
  void PostPipelineStageCallback(VirtualCamera&, Stage stage, CameraState& state, float) override {
    stages.push_back(static_cast<int>(stage));
    // Goes into the correction, not rawPosition, so the aim matches only if it is taken from
    // CorrectedPosition.
    if (stage == Stage::Body) state.positionCorrection = state.positionCorrection + Vector3(0, 2, 0);
    // hasLookAt is set between the Body and Aim callbacks, so Aim is the first stage that can see
    // it.
    if (stage == Stage::Aim) sawLookAt = state.hasLookAt;
  }
  bool OnTransitionFromCamera(VirtualCamera&, VirtualCamera* from, const Vector3&, float) override {
    ++transitions;
    lastFrom = from;
    return true;
  }
  std::vector<int> stages;
  bool sawLookAt = false;
  int transitions = 0;
  VirtualCamera* lastFrom = nullptr;
};

class VirtualCameraExtensionTest : public ::testing::Test {
 protected:
  // Reset before and after, so that cameras and objects of one test take no part in another.
  void SetUp() override { Engine::Reset(); }
  void TearDown() override { Engine::Reset(); }
  testing::FrameDriver driver;
};

TEST_F(VirtualCameraExtensionTest, TheExtensionsCorrectThePoseAfterEachStageAndHearTheCameraGoLive) {
  SceneObject* output = SceneObject::Create("Main Camera");
  output->AddComponent<Camera>();
  CameraBrain* brain = output->AddComponent<CameraBrain>();
  // Makes each evaluation an explicit call, which the exact counts below rely on.
  brain->SetUpdateMethod(CameraBrain::UpdateMethod::Manual);
  SceneObject* target = SceneObject::Create("target");
  target->transform()->SetPosition(Vector3(0, 0, 10));
  SceneObject* rig = SceneObject::Create("rig");
  rig->transform()->SetPosition(Vector3(1, 0, 0));
  auto* vcam = rig->AddComponent<VirtualCamera>();
  vcam->SetLookAt(target->transform());
  auto* lift = rig->AddComponent<LiftingExtension>();
  brain->ManualUpdate();
  EXPECT_EQ(lift->transitions, 1);
  EXPECT_EQ(lift->lastFrom, nullptr);
  EXPECT_EQ(lift->stages, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_TRUE(lift->sawLookAt);
  // The rig's (1, 0, 0) plus the lift of (0, 2, 0).
  EXPECT_EQ(output->transform()->position(), Vector3(1, 2, 0));
  // The aim looks from the corrected position.
  const Vector3 forward = output->transform()->rotation() * Vector3(0, 0, 1);
  // This is (-1, -2, 10) over its length of about 10.25, so y is near -0.195; aiming from the
  // uncorrected position would give 0.
  const Vector3 expected = (Vector3(0, 0, 10) - Vector3(1, 2, 0)).Normalized();
  EXPECT_NEAR(forward.x, expected.x, 1e-4f);
  EXPECT_NEAR(forward.y, expected.y, 1e-4f);
  brain->ManualUpdate();
  EXPECT_EQ(lift->transitions, 1);  // still the live camera

  // A disabled extension hears nothing.
  lift->SetEnabled(false);
  brain->ManualUpdate();
  // Four stages from each of the first two updates; the third adds none.
  EXPECT_EQ(lift->stages.size(), 8u);
  // Each evaluation starts from a fresh CameraState, so the earlier lift does not linger.
  EXPECT_EQ(output->transform()->position(), Vector3(1, 0, 0));
}

TEST_F(VirtualCameraExtensionTest, ScreenAnglesToATargetTurnTheOrientationOntoIt) {
  const Quaternion orientation = Quaternion::Euler(10, 30, 0);
  const Vector3 position(0, 1, 0);
  // Seen from the position, the offsets are (3, 1, 5), (-4, -1, 1) and (0, 0, 7), which covers
  // both signs of x and y and a level target.
  for (const Vector3& target : {Vector3(3, 2, 5), Vector3(-4, 0, 1), Vector3(0, 1, 7)}) {
    const Vector2 angles = VirtualCameraExtension::GetCameraRotationToTarget(orientation, position, target, Vector3::Up());
    const Quaternion turned = VirtualCameraExtension::ApplyCameraRotation(orientation, angles, Vector3::Up());
    const Vector3 forward = turned * Vector3(0, 0, 1);
    const Vector3 toTarget = (target - position).Normalized();
    EXPECT_NEAR(forward.x, toTarget.x, 1e-4f);
    EXPECT_NEAR(forward.y, toTarget.y, 1e-4f);
    EXPECT_NEAR(forward.z, toTarget.z, 1e-4f);
  }
  // A target at the position itself takes the early return.
  EXPECT_EQ(VirtualCameraExtension::GetCameraRotationToTarget(orientation, position, position, Vector3::Up()),
            Vector2());
}

}  // namespace
}  // namespace engine
