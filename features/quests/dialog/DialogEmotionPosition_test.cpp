#include "features/quests/dialog/DialogEmotionPosition.h"

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"

namespace {

constexpr float kNear = 1e-3f;

// A camera at the origin looking along +z, a target ten metres ahead and
// the placed object under the target, offset one metre to the side and
// half a metre up.
class DialogEmotionPositionTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    cameraObject = engine::SceneObject::Create("Camera");
    camera = cameraObject->AddComponent<engine::Camera>();
    target = engine::SceneObject::Create("Npc");
    target->transform()->SetPosition({0, 0, 10});
    bubble = engine::SceneObject::Create("Bubble");
    bubble->transform()->SetParent(target->transform(), false);
    placement = bubble->AddComponent<DialogEmotionPosition>();
    placement->_offsetX = 1.0f;
    placement->_offsetY = 0.5f;
    placement->_viewTransform = cameraObject->transform();
    placement->_targetCamera = camera;
  }

  static void ExpectNear(const engine::Vector3& a, const engine::Vector3& b) {
    EXPECT_NEAR(a.x, b.x, kNear);
    EXPECT_NEAR(a.y, b.y, kNear);
    EXPECT_NEAR(a.z, b.z, kNear);
  }

  engine::SceneObject* cameraObject = nullptr;
  engine::Camera* camera = nullptr;
  engine::SceneObject* target = nullptr;
  engine::SceneObject* bubble = nullptr;
  DialogEmotionPosition* placement = nullptr;
};

TEST_F(DialogEmotionPositionTest, TheFirstRunTakesTheParentAsTargetAndStandsBesideItAtOnce) {
  frames.Step();
  EXPECT_EQ(placement->TargetTransform(), target->transform());
  ExpectNear(bubble->transform()->position(), {1.0f, 0.5f, 10.0f});
}

TEST_F(DialogEmotionPositionTest, WhileTheViewDirectionHoldsTheObjectEasesTowardsItsPlace) {
  frames.Step();
  // Farther along the same view direction: no jump, an eased step.
  target->transform()->SetPosition({0, 0, 12});
  const engine::Vector3 before = bubble->transform()->position();
  placement->Step(0.1f);
  ExpectNear(placement->MoveTargetPosition(), {1.0f, 0.5f, 12.0f});
  const float moved = bubble->transform()->position().z - before.z;
  EXPECT_NEAR(moved, (12.0f - before.z) * DialogEmotionPosition::SPEED_LERP * 0.1f, kNear);
}

TEST_F(DialogEmotionPositionTest, ATurnOfTheViewDirectionPlacesTheObjectAtOnce) {
  frames.Step();
  // The camera steps aside: the horizontal direction to the target turns.
  cameraObject->transform()->SetPosition({-10, 0, 10});
  cameraObject->transform()->LookAt({0, 0, 10});
  placement->Step(0.01f);
  // Looking along +x, the side is -z.
  ExpectNear(bubble->transform()->position(), {0.0f, 0.5f, 9.0f});
}

TEST_F(DialogEmotionPositionTest, TheFixedScaleShrinksOnlyNearerThanTheViewDistance) {
  placement->_useFixedScale = true;
  placement->_fixedScaleViewDistance = 20.0f;
  frames.Step();
  const float r = engine::Vector3::Distance({0, 0, 0}, bubble->transform()->position()) / 20.0f;
  ExpectNear(bubble->transform()->localScale(), {r, r, r});
  placement->_fixedScaleViewDistance = 5.0f;
  placement->Step(0.0f);
  ExpectNear(bubble->transform()->localScale(), engine::Vector3::One());
}

TEST_F(DialogEmotionPositionTest, WithoutAViewpointTheObjectStaysWhereItIs) {
  placement->_viewTransform = nullptr;
  frames.Step();
  ExpectNear(bubble->transform()->position(), {0.0f, 0.0f, 10.0f});
}

}  // namespace
