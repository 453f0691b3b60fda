/*
 * Pins down that forces alter the recorded velocity by mode and mass, that a kinematic body
 * ignores them, and that stepping frames leaves the object where it was put.
 */
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class RigidbodyTest : public testing::EngineTest {};

TEST_F(RigidbodyTest, ForcesChangeTheRecordedVelocityButNothingMoves) {
  auto* o = SceneObject::Create("bone");
  o->transform()->SetLocalPosition({1, 2, 3});
  auto* body = o->AddComponent<Rigidbody>();
  body->mass = 2;
  body->AddForce({0, 0, 4}, ForceMode::Impulse);
  // An impulse is divided by the mass but not scaled by the step: 4 / 2 = 2.
  EXPECT_EQ(body->velocity, Vector3(0, 0, 2));
  body->AddForce({0, 0, 10});  // over one fixed step
  EXPECT_NEAR(body->velocity.z, 2 + 10 * Time::fixedDeltaTime() / 2, 1e-6f);
  body->isKinematic = true;
  body->AddForce({100, 0, 0}, ForceMode::VelocityChange);
  EXPECT_EQ(body->velocity.x, 0.0f);
  frames.Step(10);
  // velocity.z is still above 2 here, yet ten frames leave the position alone.
  EXPECT_EQ(o->transform()->localPosition(), Vector3(1, 2, 3));
}

}  // namespace
}  // namespace engine
