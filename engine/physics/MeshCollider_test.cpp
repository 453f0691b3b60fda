/*
 * Checks mesh colliders mostly through the public Physics queries, on a flat two-triangle square
 * that each test places where it needs it. The expected numbers follow from plane geometry:
 * distances to the ground's height, its rim 10 units from the centre, and a quarter turn that
 * makes it a wall.
 */
#include "engine/physics/MeshCollider.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

// A square of ground, 20 by 20, facing up, around the object's origin.
MeshCollider* MakeGround(const Vector3& position) {
  auto* o = SceneObject::Create("ground");
  o->transform()->SetPosition(position);
  auto* mesh = o->AddComponent<MeshCollider>();
  // The order of the indices makes both triangles face up; reversed, the downward rays would meet
  // back faces and miss.
  mesh->SetTriangles({{-10, 0, -10}, {-10, 0, 10}, {10, 0, 10}, {10, 0, -10}}, {0, 1, 2, 0, 2, 3});
  return mesh;
}

class MeshColliderTest : public testing::EngineTest {};

TEST_F(MeshColliderTest, RaysHitTheFrontFaceWithPointNormalAndDistance) {
  MeshCollider* ground = MakeGround({0, 1, 0});
  ASSERT_EQ(ground->triangleCount(), 2);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3(3, 10, 2), Vector3(0, -1, 0), hit));
  EXPECT_EQ(hit.collider, ground);
  EXPECT_NEAR(hit.distance, 9.0f, 1e-5f);
  EXPECT_NEAR(hit.point.y, 1.0f, 1e-5f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-5f);
  // A slanted ray lands where the line meets the plane.
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 5, 0), Vector3(1, -1, 0), hit));
  EXPECT_NEAR(hit.point.x, 4.0f, 1e-4f);
  // From (0, 5, 0) to (4, 1, 0) is 4 along each of two axes; the distance is in world units
  // although the direction given is not unit length.
  EXPECT_NEAR(hit.distance, 4.0f * std::sqrt(2.0f), 1e-4f);
  EXPECT_FALSE(Physics::Raycast(Vector3(3, -5, 2), Vector3(0, 1, 0), hit));  // the back face
  EXPECT_FALSE(Physics::Raycast(Vector3(11, 10, 0), Vector3(0, -1, 0), hit));  // beside it
  EXPECT_FALSE(Physics::Raycast(Vector3(3, 10, 2), Vector3(0, -1, 0), hit, 8.5f));  // too short
}

TEST_F(MeshColliderTest, FollowsItsTransformAndDropsBrokenTriangles) {
  MeshCollider* ground = MakeGround({0, 0, 0});
  RaycastHit hit;
  ground->transform()->SetPosition({0, 2, 0});
  ground->transform()->SetEulerAngles({0, 0, 90});  // now a wall facing -x
  ASSERT_TRUE(Physics::Raycast(Vector3(-5, 3, 1), Vector3(1, 0, 0), hit));
  EXPECT_NEAR(hit.point.x, 0.0f, 1e-4f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
  // The quarter turn lays the local x range of -10 to 10 along y, and the position adds 2, so the
  // lowest point is at -8.
  EXPECT_NEAR(ground->bounds().min().y, -8.0f, 1e-4f);
  // Ten indices: the first triple is kept, the second names vertex 7 of 3, the third repeats a
  // vertex, and the last index has no partners.
  ground->SetTriangles({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, {0, 1, 2, 0, 1, 7, 0, 0, 1, 2});
  EXPECT_EQ(ground->triangleCount(), 1);  // out of range, no area, a lone index
}

TEST_F(MeshColliderTest, SphereCastsClosestPointAndOverlap) {
  MakeGround({0, 1, 0});
  RaycastHit hit;
  ASSERT_TRUE(Physics::SphereCast(Vector3(3, 10, 2), 0.5f, Vector3(0, -1, 0), hit));
  // The centre stops one radius above the ground, at y = 1.5, having started at 10.
  EXPECT_NEAR(hit.distance, 8.5f, 1e-4f);
  EXPECT_NEAR(hit.point.y, 1.0f, 1e-4f);
  // Past the edge the sphere still meets the rim.
  ASSERT_TRUE(Physics::SphereCast(Vector3(10.3f, 10, 0), 0.5f, Vector3(0, -1, 0), hit));
  EXPECT_NEAR(hit.point.x, 10.0f, 1e-4f);
  // The centre passes 0.3 beside the rim, so it touches when sqrt(0.25 - 0.09) = 0.4 above it,
  // after 8.6 units.
  EXPECT_NEAR(hit.distance, 9.0f - std::sqrt(0.25f - 0.09f), 1e-4f);
  EXPECT_FALSE(Physics::SphereCast(Vector3(3, 1.2f, 2), 0.5f, Vector3(0, -1, 0), hit));  // starts overlapping
  // The centre is 0.4 above the surface, within the radius of 0.5; at 1.6 the gap is 0.6 and
  // nothing is met.
  EXPECT_EQ(Physics::OverlapSphere({3, 1.4f, 2}, 0.5f).size(), 1u);
  EXPECT_EQ(Physics::OverlapSphere({3, 1.6f, 2}, 0.5f).size(), 0u);
}

TEST_F(MeshColliderTest, CastsSkipTriggersUnlessAsked) {
  MeshCollider* ground = MakeGround({0, 0, 0});
  auto* zone = SceneObject::Create("zone")->AddComponent<BoxCollider>();
  zone->transform()->SetPosition({0, 2, 0});
  zone->isTrigger = true;
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 10, 0), Vector3(0, -1, 0), hit));
  EXPECT_EQ(hit.collider, ground);
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 10, 0), Vector3(0, -1, 0), hit, 100, Physics::DefaultRaycastLayers,
                               QueryTriggerInteraction::Collide));
  // Once triggers count, the zone wins because it lies above the ground on the ray's way down.
  EXPECT_EQ(hit.collider, zone);
  EXPECT_EQ(Physics::RaycastAll(Ray({0, 10, 0}, {0, -1, 0})).size(), 1u);
  // The ground is 2 units below this small sphere, so only the zone could be found.
  EXPECT_EQ(Physics::OverlapSphere({0, 2, 0}, 0.1f).size(), 0u);
  EXPECT_EQ(Physics::OverlapSphere({0, 2, 0}, 0.1f, Physics::AllLayers, QueryTriggerInteraction::Collide).size(), 1u);
}

}  // namespace
}  // namespace engine
