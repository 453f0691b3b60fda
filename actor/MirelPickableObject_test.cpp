#include "actor/MirelPickableObject.h"

#include <gtest/gtest.h>

#include <vector>

#include "actor/MirelActor.h"
#include "actor/testing/ActorTestFixture.h"

namespace {

using namespace actortest;
using engine::Vector3;

class PickableObjectTest : public ActorTest {
 protected:
  // The local player at the origin and an NPC at (8, 0, 0).
  MirelPickableObject& Npc() {
    SpawnSelf();
    MirelActor* npc = SpawnOther(5, kNpcKey, kNpcType, {8, 0, 0});
    return npc->GetPickableObject();
  }
};

void ExpectNear(const Vector3& got, const Vector3& want) {
  EXPECT_NEAR(got.x, want.x, 1e-4f);
  EXPECT_NEAR(got.y, want.y, 1e-4f);
  EXPECT_NEAR(got.z, want.z, 1e-4f);
}

// The stop lies the two radii short of the actor along the walked path:
// straight when the actor stands off the mesh, back along the legs of the
// path when it stands on it, and the path's start when the path is shorter.
TEST_F(PickableObjectTest, TheFrontPointLiesTheRadiiShortOfTheActorAlongThePath) {
  struct Case {
    const char* what;
    bool offMesh;
    std::vector<Vector3> path;
    Vector3 want;
  };
  const Case cases[] = {
      {"off the mesh, in a straight line", true, {{0, 0, 6}, {9, 0, 6}}, {3.5f, 0, 0}},
      {"on the mesh, a straight path", false, {}, {3.5f, 0, 0}},
      {"on the mesh, round a corner", false, {{0, 0, 0}, {0, 0, 6}, {8, 0, 6}, {8, 0, 0}}, {8, 0, 4.5f}},
      {"on the mesh, over two legs", false, {{0, 0, 0}, {8, 0, 6}, {8, 0, 2}, {8, 0, 0}}, {8, 0, 4.5f}},
      {"a path shorter than the radii", false, {{6, 0, 0}, {8, 0, 0}}, {6, 0, 0}},
  };
  MirelPickableObject& pick = Npc();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    world.offMesh = c.offMesh;
    world.path = c.path;
    MirelPickableObject fresh = pick;
    fresh.Reset();
    fresh.id = pick.id;
    Vector3 front{1, 1, 1};
    ASSERT_TRUE(fresh.TryGetActorFrontPosition({0, 0, 0}, 4.0f, 0.5f, front));
    ExpectNear(front, c.want);
  }
}

TEST_F(PickableObjectTest, OffTheMeshTheLastPathServesAndASinglePointOrNoActorGivesNone) {
  MirelPickableObject& pick = Npc();
  Vector3 front;
  world.path = {{0, 0, 0}, {0, 0, 6}, {8, 0, 6}, {8, 0, 0}};
  ASSERT_TRUE(pick.TryGetActorFrontPosition({0, 0, 0}, 4.5f, 0.0f, front));
  world.offMesh = true;
  world.path = {{0, 0, 0}, {8, 0, 0}};
  ASSERT_TRUE(pick.TryGetActorFrontPosition({0, 0, 0}, 4.5f, 0.0f, front));
  ExpectNear(front, {8, 0, 4.5f});

  world.offMesh = false;
  world.path = {{8, 0, 0}};
  EXPECT_FALSE(pick.TryGetActorFrontPosition({0, 0, 0}, 4.5f, 0.0f, front));
  ExpectNear(front, {});

  MirelPickableObject gone;
  gone.id = 999;
  EXPECT_FALSE(gone.TryGetActorFrontPosition({0, 0, 0}, 4.5f, 0.0f, front));
  MirelPickableObject notAnActor = pick;
  notAnActor.type = MirelPickableObject::kTypeActor + 1;
  EXPECT_FALSE(notAnActor.TryGetActorFrontPosition({0, 0, 0}, 4.5f, 0.0f, front));
}

}  // namespace
