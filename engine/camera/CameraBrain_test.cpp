/*
 * Runs a brain and a camera on one object through stepped frames and checks which rig is live,
 * what reaches the camera and what the blend records. Rig builds each virtual camera with its own
 * follow target, so a test can tell from the camera's position which rig drove it. The fixture
 * logs every activation in order. A last test uses the same camera object and frame clock for
 * CameraShake.
 */
#include "engine/camera/CameraBrain.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraShake.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class CameraBrainTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A quarter second is exact in binary, so the summed blend and shake times hit their limits
    // without rounding error.
    frames.SetFrameDelta(0.25);
    SceneObject* o = SceneObject::Create("Main Camera");
    camera = o->AddComponent<Camera>();
    brain = o->AddComponent<CameraBrain>();
    brain->SetDefaultBlend({CameraBrain::BlendStyle::EaseInOut, 1.0f});
    brain->cameraActivated().Add([this](VirtualCamera* to, VirtualCamera* from) { activations.emplace_back(to, from); });
  }

  // The position comes from a separate follow object rather than the rig's own transform; moving
  // that object later moves the rig.
  VirtualCamera* Rig(const char* name, int priority, const Vector3& followAt, float fov) {
    SceneObject* o = SceneObject::Create(name);
    auto* v = o->AddComponent<VirtualCamera>();
    v->SetPriority(priority);
    Transform* follow = SceneObject::Create(std::string(name) + " follow")->transform();
    follow->SetPosition(followAt);
    v->SetFollow(follow);
    v->lens().fieldOfView = fov;
    return v;
  }

  Camera* camera = nullptr;
  CameraBrain* brain = nullptr;
  std::vector<std::pair<VirtualCamera*, VirtualCamera*>> activations;
};

TEST_F(CameraBrainTest, CopiesTheLiveRigsPoseAndLensInLateUpdate) {
  VirtualCamera* a = Rig("a", 10, {1, 2, 3}, 40);
  Transform* look = SceneObject::Create("look")->transform();
  // Ten units along +X from the follow point (1, 2, 3), which makes the expected forward exactly
  // (1, 0, 0).
  look->SetPosition({11, 2, 3});
  a->SetLookAt(look);
  a->lens().nearClipPlane = 0.5f;
  frames.Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), a);
  EXPECT_EQ(camera->transform()->position(), Vector3(1, 2, 3));
  EXPECT_EQ(camera->transform()->forward(), Vector3(1, 0, 0));  // facing the look-at target
  EXPECT_FLOAT_EQ(camera->fieldOfView(), 40);
  EXPECT_FLOAT_EQ(camera->nearClipPlane(), 0.5f);
  EXPECT_FALSE(brain->IsBlending());  // nothing to blend from
  ASSERT_EQ(activations.size(), 1u);
  EXPECT_EQ(activations[0], std::make_pair(a, static_cast<VirtualCamera*>(nullptr)));

  a->follow()->SetPosition({4, 5, 6});
  // Without a look-at target the aim falls back to the rig's rotation; yaw 180 turns +Z into -Z.
  a->SetLookAt(nullptr);
  a->transform()->SetRotation(Quaternion::Euler(0, 180, 0));
  frames.Step();
  EXPECT_EQ(camera->transform()->position(), Vector3(4, 5, 6));
  EXPECT_EQ(camera->transform()->forward(), Vector3(0, 0, -1));  // the rig's own rotation
}

TEST_F(CameraBrainTest, AHigherPriorityRigTakesOverWithARecordedBlend) {
  VirtualCamera* a = Rig("a", 10, {1, 0, 0}, 40);
  frames.Step();
  VirtualCamera* b = Rig("b", 20, {2, 0, 0}, 50);
  // This step records the blend with elapsed 0, since the brain advances time before it switches.
  // The pose is already b's.
  frames.Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), b);
  EXPECT_TRUE(brain->IsLive(b));
  EXPECT_EQ(camera->transform()->position(), Vector3(2, 0, 0));
  EXPECT_TRUE(brain->IsBlending());
  EXPECT_EQ(brain->ActiveBlend().from.Get(), a);
  EXPECT_EQ(brain->ActiveBlend().to.Get(), b);
  EXPECT_FLOAT_EQ(brain->ActiveBlend().duration, 1.0f);
  frames.Step(3);
  EXPECT_TRUE(brain->IsBlending());  // 0.75 s of 1
  // The fourth step brings elapsed to 1.0, which is no longer below the duration of 1.
  frames.Step();
  EXPECT_FALSE(brain->IsBlending());
  b->SetEnabled(false);
  frames.Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), a);
  // The log holds a from none, b from a, then a from b.
  ASSERT_EQ(activations.size(), 3u);
  EXPECT_EQ(activations[2], std::make_pair(a, b));
  // Equal priorities: the one enabled last is live.
  b->SetPriority(10);
  b->SetEnabled(true);
  frames.Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), b);
}

TEST_F(CameraBrainTest, AManualBrainMovesOnlyWhenUpdated) {
  brain->SetUpdateMethod(CameraBrain::UpdateMethod::Manual);
  Rig("a", 10, {7, 0, 0}, 30);
  // The frame passes without a pick, so there is no live camera and the pose stays at the origin
  // until the explicit call.
  frames.Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
  EXPECT_EQ(camera->transform()->position(), Vector3());
  brain->ManualUpdate();
  EXPECT_EQ(camera->transform()->position(), Vector3(7, 0, 0));
  EXPECT_FLOAT_EQ(camera->fieldOfView(), 30);
}

TEST_F(CameraBrainTest, ShakesAreRecordedWithZeroOffsets) {
  auto* shake = camera->sceneObject()->AddComponent<CameraShake>();
  EXPECT_FALSE(shake->IsShaking());
  // Lasts 0.5 s, two frames: after one step 0.25 is below 0.5, after two the times are equal and
  // the shake is over.
  shake->Play("2", 0.3f, 8, 0.5f);
  EXPECT_TRUE(shake->IsShaking());
  EXPECT_EQ(shake->lastShake().key, "2");
  EXPECT_FLOAT_EQ(shake->lastShake().amplitude, 0.3f);
  frames.Step();
  EXPECT_TRUE(shake->IsShaking());
  EXPECT_EQ(shake->positionOffset(), Vector3());
  EXPECT_EQ(shake->rotationOffset(), Quaternion::Identity());
  frames.Step();
  EXPECT_FALSE(shake->IsShaking());  // 0.5 s later
  // Long enough to be still running, so only Stop can end it. Stop leaves the count of plays
  // alone.
  shake->Play("2", 0.3f, 8, 5);
  shake->Stop();
  EXPECT_FALSE(shake->IsShaking());
  EXPECT_EQ(shake->playCount(), 2);
}

}  // namespace
}  // namespace engine
