#include "engine/physics/CharacterController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

// Ground at y = 0 (a 40 by 40 mesh) and a controller standing on it at x = 0:
// radius 0.5, height 2, the capsule's bottom at the object's position.
class ControllerTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* ground = SceneObject::Create("ground")->AddComponent<MeshCollider>();
    ground->SetTriangles({{-20, 0, -20}, {-20, 0, 20}, {20, 0, 20}, {20, 0, -20}}, {0, 1, 2, 0, 2, 3});
    auto* o = SceneObject::Create("player");
    body = o->AddComponent<CharacterController>();
    body->center = {0, 1, 0};
    body->skinWidth = 0.005f;
  }
  Vector3 Position() const { return body->transform()->position(); }
  BoxCollider* Box(const Vector3& centre, const Vector3& size) {
    auto* b = SceneObject::Create("box")->AddComponent<BoxCollider>();
    b->transform()->SetPosition(centre);
    b->size = size;
    return b;
  }
  // A ramp rising along +x from x = 1 at `degrees`, as a mesh.
  void Ramp(float degrees) {
    float rise = std::tan(degrees * 3.14159265f / 180.0f) * 10.0f;
    auto* ramp = SceneObject::Create("ramp")->AddComponent<MeshCollider>();
    ramp->SetTriangles({{1, 0, -5}, {1, 0, 5}, {11, rise, 5}, {11, rise, -5}}, {0, 1, 2, 0, 2, 3});
  }
  // Walks `steps` moves of `step` along +x, each with a gravity drop.
  void Walk(int steps, float step = 0.1f) {
    for (int i = 0; i < steps; ++i) body->Move({step, -0.05f, 0});
  }

  CharacterController* body = nullptr;
};

TEST_F(ControllerTest, FallsOntoTheGroundAndStandsThere) {
  body->transform()->SetPosition({0, 3, 0});
  EXPECT_EQ(body->Move({0, -1, 0}), CollisionNone);
  EXPECT_FALSE(body->isGrounded());
  EXPECT_NEAR(Position().y, 2.0f, 1e-5f);
  EXPECT_EQ(body->Move({0, -5, 0}), CollisionBelow);
  EXPECT_TRUE(body->isGrounded());
  EXPECT_NEAR(Position().y, 0.0f, 1e-4f);
  // Standing still on the ground, a horizontal move keeps it grounded.
  EXPECT_EQ(body->Move({0.2f, 0, 0}), CollisionBelow);
  EXPECT_NEAR(Position().x, 0.2f, 1e-5f);
  EXPECT_NEAR(Position().y, 0.0f, 1e-4f);
}

TEST_F(ControllerTest, SkinWidthDecidesWhatCountsAsTouching) {
  body->skinWidth = 0.08f;
  body->transform()->SetPosition({0, 0.05f, 0});
  EXPECT_EQ(body->Move({}), CollisionBelow);
  body->transform()->SetPosition({0, 0.1f, 0});
  EXPECT_EQ(body->Move({}), CollisionNone);
  EXPECT_NEAR(Position().y, 0.1f, 1e-6f);
}

TEST_F(ControllerTest, SlidesAlongAWall) {
  Box({3, 1, 0}, {2, 2, 20});  // its face at x = 2
  for (int i = 0; i < 30; ++i) body->Move({0.1f, -0.05f, 0.1f});
  EXPECT_NEAR(Position().x, 1.5f, 1e-3f);  // radius off the face
  EXPECT_NEAR(Position().z, 3.0f, 1e-3f);  // the move along the wall is kept
  EXPECT_NEAR(Position().y, 0.0f, 1e-3f);
  EXPECT_EQ(body->collisionFlags(), CollisionSides | CollisionBelow);
}

// A wall on a layer outside the controller's mask is walked through; the
// same wall on a layer inside it stops the controller at its face.
TEST_F(ControllerTest, OnlyCollidersOnTheMasksLayersBlock) {
  struct Case {
    int mask;
    float x;
  };
  for (const Case& c : {Case{~0, 1.5f}, Case{~(1 << 9), 3.0f}, Case{(1 << 0) | (1 << 9), 1.5f}}) {
    body->transform()->SetPosition({0, 0, 0});
    BoxCollider* wall = Box({3, 1, 0}, {2, 2, 20});  // its face at x = 2
    wall->sceneObject()->SetLayer(9);
    body->layerMask = c.mask;
    for (int i = 0; i < 30; ++i) body->Move({0.1f, -0.05f, 0});
    EXPECT_NEAR(Position().x, c.x, 1e-3f) << "mask " << c.mask;
    EXPECT_NEAR(Position().y, 0.0f, 1e-3f) << "the ground on the default layer still holds it";
    SceneObject::DestroyImmediate(wall->sceneObject());
  }
}

TEST_F(ControllerTest, HitsACeiling) {
  Box({0, 3, 0}, {4, 1, 4});  // underside at y = 2.5
  EXPECT_EQ(body->Move({0, 1, 0}) & CollisionAbove, CollisionAbove);
  EXPECT_NEAR(Position().y, 0.5f, 1e-3f);
}

struct StepCase {
  float stepHeight;
  float stepOffset;
  bool climbs;
};

class ControllerStepTest : public ControllerTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(ControllerStepTest, StepsUpToTheStepOffset) {
  const StepCase c = GetParam();
  body->stepOffset = c.stepOffset;
  Box({3, c.stepHeight * 0.5f, 0}, {2, c.stepHeight, 4});  // from x = 2 to 4
  Walk(25);
  if (c.climbs) {
    EXPECT_NEAR(Position().x, 2.5f, 1e-3f);
    EXPECT_NEAR(Position().y, c.stepHeight, 1e-3f);
  } else {
    // The bottom cap rests against the edge (a step as high as the radius
    // meets the capsule's side).
    float rise = 0.5f - std::min(c.stepHeight, 0.5f);
    EXPECT_NEAR(Position().x, 2.0f - std::sqrt(0.25f - rise * rise), 1e-3f);
    EXPECT_NEAR(Position().y, 0.0f, 1e-3f);
  }
  EXPECT_TRUE(body->isGrounded());
}

INSTANTIATE_TEST_SUITE_P(Steps, ControllerStepTest,
                         ::testing::Values(StepCase{0.25f, 0.3f, true}, StepCase{0.5f, 0.3f, false},
                                           StepCase{0.5f, 0.6f, true}, StepCase{0.25f, 0.0f, false}));

TEST_F(ControllerTest, ClimbsSlopesWithinTheLimitOnly) {
  body->stepOffset = 0;
  Ramp(30);
  Walk(40);  // 4 units along x, 3 of them on the ramp
  EXPECT_GT(Position().x, 3.9f);
  // The bottom cap rests on the slope: its lowest point stands r (1 / cos - 1)
  // above the surface under it.
  const float angle = 30 * 3.14159265f / 180.0f;
  EXPECT_NEAR(Position().y, std::tan(angle) * (Position().x - 1) + 0.5f * (1 / std::cos(angle) - 1), 1e-3f);
  EXPECT_TRUE(body->isGrounded());
}

TEST_F(ControllerTest, SteeperThanTheLimitBlocksAndSlidesDown) {
  body->stepOffset = 0;
  Ramp(60);
  Walk(30);
  EXPECT_LT(Position().x, 1.0f);
  EXPECT_NEAR(Position().y, 0.0f, 1e-3f);
  // Put on the steep ramp, it slides down under gravity and is not grounded there.
  body->transform()->SetPosition({3, 4.0f, 0});
  body->Move({0, -0.05f, 0});
  EXPECT_FALSE(body->isGrounded());
  float x0 = Position().x;
  for (int i = 0; i < 20; ++i) body->Move({0, -0.2f, 0});
  EXPECT_LT(Position().x, x0 - 0.5f);
  // The same ramp under a limit of 70 degrees is ground.
  body->slopeLimit = 70;
  body->transform()->SetPosition({3, 4.0f, 0});
  body->Move({0, -0.5f, 0});
  EXPECT_TRUE(body->isGrounded());
}

TEST_F(ControllerTest, DisabledItDoesNotMoveAndCastsMeetIt) {
  body->transform()->SetPosition({0, 1, 0});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3(-5, 2, 0), Vector3(1, 0, 0), hit));
  EXPECT_EQ(hit.collider, body);
  EXPECT_NEAR(hit.point.x, -0.5f, 1e-4f);
  body->SetEnabled(false);
  EXPECT_EQ(body->Move({1, -5, 0}), CollisionNone);
  EXPECT_NEAR(Position().x, 0.0f, 1e-6f);
  EXPECT_NEAR(Position().y, 1.0f, 1e-6f);
}

}  // namespace
}  // namespace engine
