/*
 * Checks the physics queries from the outside: each test builds scene objects with colliders,
 * casts rays or spheres at them and compares the hit with numbers worked out by hand. The fixture
 * resets the engine around each test, and its Make helper supplies most of the colliders. Many
 * tests change a shape between two casts, so they also check that queries follow the present
 * position, size, layer and enabled state. ASSERT guards the casts whose hit is read next, while
 * EXPECT lets the remaining checks run.
 */
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/ManualClock.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {

// Resets the engine before and after each test, so a test must build all the objects it needs.
class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override { Engine::Reset(std::make_shared<ManualClock>()); }
  void TearDown() override { Engine::Reset(); }

  // Position and layer are set before the collider is added; shape fields keep their defaults
  // until the test changes them. The expected numbers rest on those defaults: a box 1 across, a
  // sphere of radius 0.5, and a capsule and controller that reach 1 above their centre.
  template <class C>
  C* Make(const char* name, const Vector3& pos, int layer = 0) {
    auto* o = SceneObject::Create(name);
    o->transform()->SetPosition(pos);
    o->SetLayer(layer);
    return o->AddComponent<C>();
  }
};

// Compares each axis by itself with an absolute tolerance. A mismatch is reported here, not at the
// calling line, and the test goes on.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// The farther sphere is made first, so returning the first registered collider would fail. The
// box's near face is at 5 - 0.5 = 4.5, the sphere's at 10 - 1 = 9.
TEST_F(PhysicsTest, RaycastHitsTheNearestShapeWithPointNormalAndDistance) {
  auto* s = Make<SphereCollider>("sphere", {0, 0, 10});
  s->radius = 1;
  auto* b = Make<BoxCollider>("box", {0, 0, 5});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3(), Vector3(0, 0, 1), hit, 100));
  EXPECT_EQ(hit.collider, b);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-5);
  ExpectNear(hit.point, {0, 0, 4.5f});
  ExpectNear(hit.normal, {0, 0, -1});
  EXPECT_EQ(hit.transform(), b->transform());
  EXPECT_FALSE(Physics::Raycast(Vector3(), Vector3(0, 0, 1), hit, 4));  // too short
  // The earlier cast left the box in hit, so this shows that a miss clears the collider.
  EXPECT_EQ(hit.collider, nullptr);
  EXPECT_FALSE(Physics::Raycast(Vector3(), Vector3(0, 0, -1), hit, 100));
}

// The sphere's top is at -1 + 2 = 1. It sits on layer 8, so the mask 1 << 9 passes it by and 1 <<
// 8 selects it.
TEST_F(PhysicsTest, LayerMasksAndStartingInside) {
  auto* s = Make<SphereCollider>("ground", {0, -1, 0}, 8);
  s->radius = 2;
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast(Vector3(0, 5, 0), Vector3(0, -1, 0), hit, 100, 1 << 9));
  EXPECT_TRUE(Physics::Raycast(Vector3(0, 5, 0), Vector3(0, -1, 0), hit, 100, 1 << 8));
  EXPECT_NEAR(hit.point.y, 1, 1e-4);
  EXPECT_FALSE(Physics::Raycast(Vector3(0, -1, 0), Vector3(0, -1, 0), hit, 100, 1 << 8));  // inside
  // This box spans y 2.5 to 3.5, nearer to the ray's start than the sphere. The sphere can answer
  // only if the default mask leaves layer 2 out.
  Make<BoxCollider>("ignored", {0, 3, 0}, 2);  // "Ignore Raycast" is not in the default layers
  EXPECT_TRUE(Physics::Raycast(Vector3(0, 5, 0), Vector3(0, -1, 0), hit, 100));
  EXPECT_EQ(hit.collider, s);
}

// Each way of hiding the collider is undone before the next is tried, so each miss has a single
// cause. The hit before the destroy shows that the box had come back.
TEST_F(PhysicsTest, DisabledAndInactiveCollidersAreSkipped) {
  auto* b = Make<BoxCollider>("box", {0, 0, 5});
  RaycastHit hit;
  b->SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast(Vector3(), Vector3(0, 0, 1), hit));
  b->SetEnabled(true);
  b->sceneObject()->SetActive(false);
  EXPECT_FALSE(Physics::Raycast(Vector3(), Vector3(0, 0, 1), hit));
  b->sceneObject()->SetActive(true);
  EXPECT_TRUE(Physics::Raycast(Vector3(), Vector3(0, 0, 1), hit));
  // The box goes with its object, so b must not be used after this.
  Object::DestroyImmediate(b->sceneObject());
  EXPECT_FALSE(Physics::Raycast(Vector3(), Vector3(0, 0, 1), hit));
}

// Scaled to 2 and turned 45 degrees, the box points an edge at the ray, half a diagonal or sqrt(2)
// from its centre, so the hit comes at about 8.586.
TEST_F(PhysicsTest, RotatedScaledBoxAndCapsule) {
  auto* b = Make<BoxCollider>("box", {0, 0, 10});
  b->transform()->SetEulerAngles({0, 45, 0});
  b->transform()->SetLocalScale({2, 2, 2});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3(), Vector3(0, 0, 1), hit));
  EXPECT_NEAR(hit.distance, 10 - std::sqrt(2.0f), 1e-4);  // the corner faces the ray
  auto* c = Make<CapsuleCollider>("capsule", {5, 0, 0});
  c->radius = 0.5f;
  c->height = 4;
  // Height counts the caps, so the top is at 4 / 2 = 2.
  ASSERT_TRUE(Physics::Raycast(Vector3(5, 10, 0), Vector3(0, -1, 0), hit));
  EXPECT_NEAR(hit.point.y, 2, 1e-4);  // the top of the upper cap
  // The cap centres are at y 1.5 and -1.5, so a ray at y 1 meets the straight side, at 5 - 0.5 =
  // 4.5. Mask 1 selects layer 0.
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 1, 0), Vector3(1, 0, 0), hit, 100, 1));
  EXPECT_EQ(hit.collider, c);
  EXPECT_NEAR(hit.point.x, 4.5f, 1e-4);  // the side
}

TEST_F(PhysicsTest, RaysDownOntoATurnedBoxHitItsCornersAndFollowItsMovesAndSize) {
  // A box of 2 turned 45 degrees: its corners reach sqrt(2) from the centre
  // along x, beyond the unturned box's 1.
  auto* b = Make<BoxCollider>("box", {0, 0, 0});
  b->transform()->SetEulerAngles({0, 45, 0});
  b->transform()->SetLocalScale({2, 2, 2});
  struct Case {
    const char* name;
    float x;
    float maxDistance;
    bool hit;
  };
  // The corner is at about 1.414, between the first two x values. The top is at y 1, 9 below the
  // start, between the last two distances.
  const Case cases[] = {
      {"near the corner", 1.40f, 100, true},
      {"past the corner", 1.43f, 100, false},
      {"short of the top", 0, 8.99f, false},
      {"just reaching the top", 0, 9.01f, true},
  };
  RaycastHit hit;
  for (const Case& c : cases) {
    EXPECT_EQ(Physics::Raycast(Vector3(c.x, 10, 0), Vector3(0, -1, 0), hit, c.maxDistance), c.hit) << c.name;
  }
  // The old place must now be empty, and the corner must be found near 20 + 1.414.
  b->transform()->SetPosition({20, 0, 0});
  EXPECT_FALSE(Physics::Raycast(Vector3(0, 10, 0), Vector3(0, -1, 0), hit));
  ASSERT_TRUE(Physics::Raycast(Vector3(21.40f, 10, 0), Vector3(0, -1, 0), hit));
  EXPECT_NEAR(hit.point.x, 21.40f, 1e-4);
  b->size = {3, 3, 3};  // 6 across, its top at 3
  ASSERT_TRUE(Physics::Raycast(Vector3(20, 10, 0), Vector3(0, -1, 0), hit));
  EXPECT_NEAR(hit.point.y, 3, 1e-4);
}

// Only the parent or the child's local position changes here, so the colliders must pick up moves
// made above them in the hierarchy.
TEST_F(PhysicsTest, RaysFollowABoxAndAMeshWhoseParentMoves) {
  auto* parent = SceneObject::Create("parent");
  auto* boxObject = SceneObject::Create("box", parent->transform());
  auto* box = boxObject->AddComponent<BoxCollider>();
  boxObject->transform()->SetLocalPosition({0, 0, 0});
  auto* groundObject = SceneObject::Create("ground", parent->transform());
  // The corners are wound so that Cross(b - a, c - a) points up; casts hit only front faces, so
  // the rays from above would otherwise pass through.
  groundObject->AddComponent<MeshCollider>()->SetTriangles({{-50, -5, -50}, {-50, -5, 50}, {50, -5, 50}, {50, -5, -50}},
                                                           {0, 1, 2, 0, 2, 3});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 10, 0), Vector3(0, -1, 0), hit));
  EXPECT_EQ(hit.collider, box);
  EXPECT_NEAR(hit.point.y, 0.5f, 1e-4);
  parent->transform()->SetPosition({0, 2, 0});  // the box's top at 2.5, the ground at -3
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 10, 0), Vector3(0, -1, 0), hit));
  EXPECT_NEAR(hit.point.y, 2.5f, 1e-4);
  // At x 10 the ray clears the box, which reaches only 0.5 to each side, and meets the ground at
  // -5 + 2 = -3.
  ASSERT_TRUE(Physics::Raycast(Vector3(10, 10, 0), Vector3(0, -1, 0), hit));
  EXPECT_NEAR(hit.point.y, -3.0f, 1e-4);
  // The ground now spans x -30 to 70, so it still lies under the ray at x 0 and takes the hit once
  // the box is gone.
  parent->transform()->SetPosition({20, 0, 0});  // the box moved away from x 0
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 10, 0), Vector3(0, -1, 0), hit));
  EXPECT_NE(hit.collider, box);
  EXPECT_NEAR(hit.point.y, -5.0f, 1e-4);
  // Parent 20 plus local -20 puts the box back at x 0, with its top at 1 + 0.5 = 1.5.
  boxObject->transform()->SetLocalPosition({-20, 1, 0});  // the child itself back over x 0
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 10, 0), Vector3(0, -1, 0), hit));
  EXPECT_EQ(hit.collider, box);
  EXPECT_NEAR(hit.point.y, 1.5f, 1e-4);
}

// Casts skip shapes whose kept world bounds the ray cannot reach; each
// change between two casts must move those bounds with the shape.
TEST_F(PhysicsTest, CastsMeetEachShapeWhereItIsAfterAChangeBetweenCasts) {
  // The shapes stand 20 apart along z, so a ray aimed at one cannot meet another.
  auto* box = Make<BoxCollider>("box", {0, 0, 0});
  auto* sphere = Make<SphereCollider>("sphere", {0, 0, 20});
  auto* capsule = Make<CapsuleCollider>("capsule", {0, 0, 40});
  auto* controller = Make<CharacterController>("controller", {0, 0, 80});
  auto* mesh = Make<MeshCollider>("mesh", {0, 0, 60});
  mesh->SetTriangles({{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}}, {0, 1, 2, 0, 2, 3});
  auto* parent = SceneObject::Create("parent");
  parent->transform()->SetPosition({30, 0, 0});
  struct Case {
    const char* name;
    std::function<void()> change;
    Vector3 from;  // a ray straight down from here
    const Collider* hits;
    float y;  // where
  };
  // The order of the cases matters, since each change stays in force for those after it. By "box
  // scaled" the box has size 4, centre height 3 and scale 2: its top is at (3 + 2) * 2 = 10 and
  // its side at 5 + 4 = 9, so x 8.8 still hits. Under the parent at 30 the side moves to 39. The
  // capsule laid along x has a cap centre at 2.5, so at x 2.8 its height is sqrt(0.25 - 0.09) =
  // 0.4.
  const Case cases[] = {
      {"box as made", [] {}, {0, 10, 0}, box, 0.5f},
      {"box moved", [&] { box->transform()->SetPosition({5, 0, 0}); }, {5.2f, 10, 0}, box, 0.5f},
      {"not where it was", [] {}, {0, 10, 0}, nullptr, 0},
      {"box grown", [&] { box->size = {4, 4, 4}; }, {6.8f, 10, 0}, box, 2},
      {"box centre moved", [&] { box->center = {0, 3, 0}; }, {5, 10, 0}, box, 5},
      {"box scaled", [&] { box->transform()->SetLocalScale({2, 2, 2}); }, {8.8f, 20, 0}, box, 10},
      {"box put under a parent", [&] { box->transform()->SetParent(parent->transform(), false); }, {38.8f, 20, 0},
       box, 10},
      {"its parent moved", [&] { parent->transform()->SetPosition({-30, 0, 0}); }, {-21.2f, 20, 0}, box, 10},
      {"box on another layer", [&] { box->sceneObject()->SetLayer(2); }, {-21.2f, 20, 0}, nullptr, 0},
      {"sphere as made", [] {}, {0, 10, 20}, sphere, 0.5f},
      {"sphere grown", [&] { sphere->radius = 3; }, {0, 10, 22.5f}, sphere, std::sqrt(9.0f - 6.25f)},
      {"sphere turned trigger", [&] { sphere->isTrigger = true; }, {0, 10, 22.5f}, nullptr, 0},
      {"capsule as made", [] {}, {0, 10, 40}, capsule, 1},
      {"capsule lengthened", [&] { capsule->height = 6; }, {0, 10, 40}, capsule, 3},
      {"capsule laid along x", [&] { capsule->direction = 0; }, {2.8f, 10, 40}, capsule, 0.4f},
      {"controller as made", [] {}, {0, 10, 80}, controller, 1},
      {"controller made taller", [&] { controller->height = 6; }, {0, 10, 80}, controller, 3},
      {"controller's centre raised", [&] { controller->center = {0, 2, 0}; }, {0, 10, 80}, controller, 5},
      {"controller widened", [&] { controller->radius = 2; }, {1.5f, 10, 80}, controller,
       3 + std::sqrt(1.75f)},  // the top cap's centre at 2 + 6 / 2 - 2
      {"mesh as made", [] {}, {0.5f, 10, 60}, mesh, 0},
      {"mesh given new triangles",
       [&] { mesh->SetTriangles({{4, 2, -1}, {4, 2, 1}, {6, 2, 1}, {6, 2, -1}}, {0, 1, 2, 0, 2, 3}); }, {5, 10, 60},
       mesh, 2},
      {"mesh disabled", [&] { mesh->SetEnabled(false); }, {5, 10, 60}, nullptr, 0},
      {"mesh enabled again", [&] { mesh->SetEnabled(true); }, {5, 10, 60}, mesh, 2},
  };
  for (const Case& c : cases) {
    c.change();
    RaycastHit hit;
    const bool hitSome = Physics::Raycast(c.from, Vector3(0, -1, 0), hit, 100);
    EXPECT_EQ(hitSome ? hit.collider : nullptr, c.hits) << c.name;
    // The height is compared only when something was hit and a hit was expected; a wrong hit or
    // miss has already failed above.
    if (hitSome && c.hits) EXPECT_NEAR(hit.point.y, c.y, 1e-3f) << c.name;
    // A cast without a finite reach meets the same shape (and a miss stays
    // a miss, not a hit at infinity).
    EXPECT_EQ(Physics::Raycast(c.from, Vector3(0, -1, 0), hit, std::numeric_limits<float>::infinity()) ? hit.collider
                                                                                                        : nullptr,
              c.hits)
        << c.name;
  }
}

TEST_F(PhysicsTest, SphereCastsSweepTheRadius) {
  auto* box = Make<BoxCollider>("box", {0, 0, 10});
  RaycastHit hit;
  ASSERT_TRUE(Physics::SphereCast(Vector3(), 0.5f, Vector3(0, 0, 1), hit, 100));
  // The distance is the travel of the sphere's centre, while the point is where the surfaces
  // touch, so the two differ by the radius.
  EXPECT_NEAR(hit.distance, 9.0f, 1e-4);  // face at 9.5, minus the radius
  ExpectNear(hit.point, {0, 0, 9.5f});
  // Passing beside the box, the sphere still touches its edge.
  ASSERT_TRUE(Physics::SphereCast(Vector3(0.9f, 0, 0), 0.5f, Vector3(0, 0, 1), hit, 100));
  EXPECT_EQ(hit.collider, box);
  // At x 1.1 the sphere reaches in only to 0.6, past the box's side at 0.5; at 0.9 it reached 0.4
  // and touched.
  EXPECT_FALSE(Physics::SphereCast(Vector3(1.1f, 0, 0), 0.5f, Vector3(0, 0, 1), hit, 100));
  auto* s = Make<SphereCollider>("s", {3, 0, 0});
  s->radius = 1;
  RaycastHit hits[10];
  EXPECT_EQ(Physics::SphereCastNonAlloc(Ray(Vector3(3, 0, -10), Vector3(0, 0, 1)), 0.3f, hits, 10), 1);
  // The centre stops when it is 1 + 0.3 from the target's centre, after travelling 8.7. The box at
  // x 0 is too far aside to count.
  EXPECT_NEAR(hits[0].distance, 10 - 1.3f, 1e-4);
  // The start is 0.5 from the target's centre, well within 1.3.
  EXPECT_FALSE(Physics::SphereCast(Vector3(3, 0, 0.5f), 0.3f, Vector3(0, 0, 1), hit));  // starts overlapping
}

TEST_F(PhysicsTest, NonAllocKeepsAtMostTheBufferAndOverlapSphere) {
  // Twelve boxes at z 2, 4 and so on to 24, more than the ten places in the buffer.
  for (int i = 0; i < 12; ++i) Make<BoxCollider>("b", {0, 0, 2.0f + 2 * i});
  RaycastHit hits[10];
  EXPECT_EQ(Physics::RaycastNonAlloc(Ray(Vector3(), Vector3(0, 0, 1)), hits, 10, 1000), 10);
  EXPECT_EQ(Physics::RaycastAll(Ray(Vector3(), Vector3(0, 0, 1)), 1000).size(), 12u);
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 2}, 0.6f).size(), 1u);
  // The centre lies in the gap between the boxes at 2 and 4, 0.5 from each face, so a radius of
  // 0.6 reaches both. From z 2 the next box is 1.5 away and stays out.
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 3}, 0.6f).size(), 2u);
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 3}, 0.6f, 1 << 5).size(), 0u);
}

}  // namespace
}  // namespace engine
