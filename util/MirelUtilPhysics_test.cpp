/*
 * Checks the ray casts, character picking and viewport mapping of MirelUtil against colliders
 * built in an engine test scene. The Casts fixture names the layers and builds ground boxes, while
 * Picking puts recording services in place for casts that ask about actors, the camera or the
 * world. Several tests cast the same ray more than once and change a target, a flag or a list in
 * between, so later checks depend on the state left by earlier steps. The pickability rules at the
 * end need no scene, since they work on plain structs.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"
#include "util/MirelUtil.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingPrivateLand.h"
#include "services/testing/RecordingWorld.h"

namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

class Casts : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Layers::SetLayerName(9, "WalkableGround");
    engine::Layers::SetLayerName(10, "Character");
  }
  void TearDown() override {
    EngineTest::TearDown();
  }
  // Builds a 10 x 1 x 10 box centred on the given height, so its top lies half a unit above it:
  // height 3 gives a surface at y 3.5. It reaches from -5 to 5 in x and z, which is why the rays
  // at x 50 miss it. Layer 9 is the default because SetUp names it WalkableGround.
  engine::BoxCollider* Ground(const char* name, float height, int layer = 9) {
    auto* o = SceneObject::Create(name);
    o->SetLayer(layer);
    o->transform()->SetPosition({0, height, 0});
    auto* b = o->AddComponent<engine::BoxCollider>();
    b->size = {10, 1, 10};
    return b;
  }
};

// The ray falls from y 10 through both boxes, whose tops are at 3.5 and 0.5, and the upper one
// must be reported.
TEST_F(Casts, NonAllocPicksTheHighestHitAndMissesClearOutputs) {
  Ground("low", 0);
  auto* high = Ground("high", 3);
  Vector3 p(9, 9, 9);
  engine::Collider* c = high;
  EXPECT_TRUE(MirelUtil::RaycastNonAlloc({0, 10, 0}, {0, -1, 0}, "WalkableGround", p, c));
  EXPECT_EQ(c, high);
  EXPECT_NEAR(p.y, 3.5f, 1e-4);
  // p and c still hold the first hit here, so the two checks that follow prove that a miss resets
  // both outputs instead of leaving old values in them.
  EXPECT_FALSE(MirelUtil::RaycastNonAlloc({50, 10, 0}, {0, -1, 0}, "WalkableGround", p, c));
  EXPECT_EQ(p, Vector3());
  EXPECT_EQ(c, nullptr);
}

// The ground lies on layer 31 and the name belongs to no layer, so a hit shows which layer an
// unknown name selects. The log must hold no trace entry with that name, and passing no name at
// all gives the default raycast mask.
TEST_F(Casts, UnknownLayerNamesCastOnLayer31Unreported) {
  Ground("g", 0, 31);
  const std::string name = "NoSuchLayer";
  engine::testing::LogCapture log;
  engine::RaycastHit hit;
  EXPECT_TRUE(MirelUtil::Raycast(engine::Ray({0, 10, 0}, {0, -1, 0}), name, hit));
  EXPECT_EQ(log.Count(engine::LogLevel::Trace, name), 0);
  EXPECT_EQ(MirelUtil::LayerMaskOf(std::nullopt), engine::Physics::DefaultRaycastLayers);
}

TEST_F(Casts, WalkableGroundStraightDownForAZeroDirection) {
  Ground("g", 0);
  Vector3 out;
  // The box top is at 0 + 1 / 2 = 0.5. The second start, at x 50, is 45 units past the box's edge,
  // so a cast straight down finds nothing there.
  EXPECT_TRUE(MirelUtil::RaycastWalkableGround(out, {0, 0, 0}, 30, 10, Vector3()));
  EXPECT_NEAR(out.y, 0.5f, 1e-4);
  EXPECT_FALSE(MirelUtil::RaycastWalkableGround(out, {50, 0, 0}, 30, 10, Vector3()));
}

// The local player in a valid capsule, a game camera whose viewport is the
// world's x and y, and the pick data the actors hold.
struct Picking {
  Picking() {
    actors.SetControlActor(1);
    actors.validationCapsule = true;
    camera.gameCamera = Vector3();
  }
  RecordingActors actors;
  RecordingInputCamera camera;
  RecordingWorld world;
  // The recorders are declared before the faces that point to them. Members are destroyed in
  // reverse order, so each face goes before the recorder it refers to.
  ScopedFace<ActorsFace> actorsFace{&actors};
  ScopedFace<InputCameraFace> cameraFace{&camera};
  ScopedFace<WorldFace> worldFace{&world};
};

// The roof's top at 5.5 would win as the highest ground, so getting 0.5 and the floor's tag shows
// that listed obstacles are passed over.
TEST_F(Casts, WalkableGroundUnderTheCameraSkipsObstacles) {
  Picking picking;
  auto* floor = Ground("floor", 0);
  floor->sceneObject()->SetTag("Floor");
  auto* roof = Ground("roof", 5);
  picking.world.cameraObstacles = {roof->transform()};
  Vector3 out;
  std::string tag;
  EXPECT_TRUE(MirelUtil::RaycastWalkableGround(out, tag, {0, 0, 0}, 15, 10));
  EXPECT_NEAR(out.y, 0.5f, 1e-4);
  EXPECT_EQ(tag, "Floor");
  // Now both grounds are obstacles. The tag still holds the floor's from the cast before, so the
  // check for an empty one proves that a miss clears it.
  picking.world.cameraObstacles = {roof->transform(), floor->transform()};
  EXPECT_FALSE(MirelUtil::RaycastWalkableGround(out, tag, {0, 0, 0}, 15, 10));
  EXPECT_TRUE(tag.empty());
  // With the obstacle list emptied both grounds could be hit again, so only the capsule flag can
  // cause this miss.
  picking.actors.validationCapsule = false;
  picking.world.cameraObstacles.clear();
  EXPECT_FALSE(MirelUtil::RaycastWalkableGround(out, tag, {0, 0, 0}, 15, 10));
}

TEST_F(Casts, WalkableGroundUnderTheCameraIsTheHighestAlsoForUntaggedGrounds) {
  Picking picking;
  // The tops lie at 2.5, 0.5 and -2.5, and the first is the expected result.
  for (const float height : {2.0f, 0.0f, -3.0f}) Ground("untagged", height)->sceneObject()->SetTag("");
  Vector3 out;
  std::string tag;
  EXPECT_TRUE(MirelUtil::RaycastWalkableGround(out, tag, {0, 0, 0}, 15, 10));
  EXPECT_NEAR(out.y, 2.5f, 1e-4);
}

TEST_F(Casts, CharacterPickingPrefersCentresAndNpcs) {
  Picking picking;
  // Makes a sphere on layer 10, which the mask 1 << 10 selects, and files its pick data under the
  // object itself. The data is stored by object, so a test can change it between casts through the
  // returned pointer.
  auto character = [&](const char* name, Vector3 pos, Vector3 target, bool npc) {
    auto* o = SceneObject::Create(name);
    o->SetLayer(10);
    o->transform()->SetPosition(pos);
    o->AddComponent<engine::SphereCollider>()->radius = 0.5f;
    MirelPickData d;
    d.isActor = d.hasActor = d.actorPickable = d.actorEnabledAll = true;
    d.actorIsNpc = npc;
    d.targetPosition = target;
    picking.actors.pickData[o] = d;
    return o;
  };
  // The monster is hit first (nearer along the ray), 0.2 from its target
  // point; the NPC 0.6 from its own.
  auto* monster = character("monster", {0, 0, 5}, {0.2f, 0, 5}, false);
  auto* npc = character("npc", {0, 0, 8}, {0.6f, 0, 8}, true);
  Vector3 p;
  engine::Collider* c = nullptr;
  // The NPC wins although the monster is both hit earlier and closer to its own target point, 0.2
  // against 0.6.
  ASSERT_TRUE(MirelUtil::RaycastCharacter({0, 0, 0}, {0, 0, 1}, 1 << 10, p, c, false));
  EXPECT_EQ(c->sceneObject(), npc);
  // The preference for NPCs has a limit: at 0.8 from its target point the NPC loses to the monster
  // at 0.2.
  picking.actors.pickData[npc].targetPosition = {0.8f, 0, 8};
  ASSERT_TRUE(MirelUtil::RaycastCharacter({0, 0, 0}, {0, 0, 1}, 1 << 10, p, c, false));
  EXPECT_EQ(c->sceneObject(), monster);
  // The NPC's target is still 0.8 away, yet it is picked once the monster drops out, so the
  // distance alone does not rule it out.
  picking.actors.pickData[monster].actorPickable = false;
  ASSERT_TRUE(MirelUtil::RaycastCharacter({0, 0, 0}, {0, 0, 1}, 1 << 10, p, c, false));
  EXPECT_EQ(c->sceneObject(), npc);
  // The NPC stays pickable, so this miss comes from the absent game camera alone.
  picking.camera.gameCamera.reset();
  EXPECT_FALSE(MirelUtil::RaycastCharacter({0, 0, 0}, {0, 0, 1}, 1 << 10, p, c, false));
}

// The collider sits on part, while the pick data is filed under actor, three parents up. Seeing id
// 3 among the hit points shows that the search climbed that far and that the actor was given its
// hit point.
TEST_F(Casts, PickDataOnTheCollisionOwnersParent) {
  Picking picking;
  auto* actor = SceneObject::Create("actor");
  auto* model = SceneObject::Create("model", actor->transform());
  auto* collision = SceneObject::Create("collision", model->transform());
  auto* part = SceneObject::Create("part", collision->transform());
  part->SetLayer(10);
  part->transform()->SetPosition({0, 0, 5});
  part->AddComponent<engine::SphereCollider>();
  MirelPickData d;
  d.isActor = d.hasActor = d.actorPickable = d.actorEnabledAll = true;
  d.targetPosition = {0, 0, 5};
  d.actorId = 3;
  picking.actors.pickData[actor] = d;
  Vector3 p;
  engine::Collider* c = nullptr;
  EXPECT_TRUE(MirelUtil::RaycastCharacter({0, 0, 0}, {0, 0, 1}, 1 << 10, p, c, false));
  EXPECT_EQ(picking.actors.hitPointActors, std::vector<std::int64_t>{3});
}

TEST_F(Casts, HousingObjectsCompeteWithActorsOnScreenDistance) {
  Picking picking;
  RecordingPrivateLand land;
  ScopedFace<PrivateLandFace> landFace{&land};
  // A seated object whose using box (a trigger) sits two levels under it.
  auto* chair = SceneObject::Create("chair");
  auto* space = SceneObject::Create("space", chair->transform());
  auto* box = SceneObject::Create("usingSpace", space->transform());
  box->SetLayer(10);
  box->SetTag("PickableObject_Housing");
  box->transform()->SetPosition({0, 0, 8});
  auto* boxCollider = box->AddComponent<engine::BoxCollider>();
  // Picking this box therefore also shows that the cast takes trigger colliders into account.
  boxCollider->isTrigger = true;
  // The target point is filed under the chair, not under the box that is hit, so the lookup has to
  // climb two parents. It lies 0.1 from the ray on screen, against 0.3 for the monster.
  land.housingTargets[chair] = {0.1f, 0, 8};
  // A monster nearer along the ray, 0.3 from its own target point.
  auto* monster = SceneObject::Create("monster");
  monster->SetLayer(10);
  monster->transform()->SetPosition({0, 0, 5});
  monster->AddComponent<engine::SphereCollider>()->radius = 0.5f;
  MirelPickData d;
  d.isActor = d.hasActor = d.actorPickable = d.actorEnabledAll = true;
  d.targetPosition = {0.3f, 0, 5};
  d.actorId = 9;
  picking.actors.pickData[monster] = d;
  Vector3 p;
  engine::Collider* c = nullptr;
  ASSERT_TRUE(MirelUtil::RaycastCharacter({0, 0, 0}, {0, 0, 1}, 1 << 10, p, c, false));
  EXPECT_EQ(c, boxCollider) << "the chair lies nearer the tap on screen";
  // The monster's record keeps its hit point; the chair, no actor, gives
  // none to any actor.
  EXPECT_EQ(picking.actors.hitPointActors, std::vector<std::int64_t>{9});
  // At 0.5 the chair is now farther from the tap than the monster at 0.3, so the result turns
  // round.
  land.housingTargets[chair] = {0.5f, 0, 8};
  ASSERT_TRUE(MirelUtil::RaycastCharacter({0, 0, 0}, {0, 0, 1}, 1 << 10, p, c, false));
  EXPECT_EQ(c->sceneObject(), monster);
  // A box the private land does not answer for (hidden, another capsule)
  // is no pick.
  land.housingTargets.clear();
  // The monster's sphere is still in the ray's way, but without pick data it is no candidate
  // either.
  picking.actors.pickData.clear();
  EXPECT_FALSE(MirelUtil::RaycastCharacter({0, 0, 0}, {0, 0, 1}, 1 << 10, p, c, false));
}

TEST_F(Casts, ObstacleByNearestOriginAndTagCasts) {
  // The farther box is made first, so taking the first collider created would fail the test.
  auto* far = Ground("far", 0, 0);
  far->transform()->SetPosition({0, 0, 20});
  auto* nearBox = Ground("near", 0, 0);
  nearBox->transform()->SetPosition({0, 0, 8});
  nearBox->sceneObject()->SetTag("Wall");
  Vector3 p;
  // The direction has length 2, so the result must not rely on a unit vector. The near box spans z
  // from 8 - 5 = 3 to 13, and the far one starts at 15.
  EXPECT_TRUE(MirelUtil::RaycastCameraObstacle({0, 0, 0}, {0, 0, 2}, 1, p));
  EXPECT_NEAR(p.z, 3, 1e-4);  // near's face (size 10 box)
  engine::RaycastHit hit;
  EXPECT_FALSE(MirelUtil::RaycastByTag(engine::Ray({0, 0, 0}, {0, 0, 1}), "", hit));
  EXPECT_TRUE(MirelUtil::RaycastByTag(engine::Ray({0, 0, 0}, {0, 0, 1}), "Wall", hit));
  EXPECT_EQ(hit.collider, nearBox);
}

TEST_F(Casts, ScreenMappings) {
  auto* view = SceneObject::Create("cam")->AddComponent<engine::Camera>();
  view->SetFieldOfView(90.0f);
  view->SetAspect(2.0f);
  Vector3 v = view->WorldToViewportPoint({0, 0, 10});
  EXPECT_NEAR(v.x, 0.5f, 1e-5);
  // With a 90 degree view, half the height at distance 1 is tan(45) = 1 and half the width is 1 x
  // 2 = 2, which puts viewport (0, 0) at (-2, -1, 1).
  Vector3 corner = MirelUtil::GetPositionByViewport(*view, 1, {0, 0}, 1);
  EXPECT_NEAR(corner.x, -2, 1e-4);  // w = 2 tan(45) x 1 x 2 = 4
  EXPECT_NEAR(corner.y, -1, 1e-4);
  EXPECT_NEAR(corner.z, 1, 1e-4);
  // The same corner seen from the camera is the viewport's bottom-left.
  Vector3 back = view->WorldToViewportPoint(corner);
  EXPECT_NEAR(back.x, 0, 1e-5);
  EXPECT_NEAR(back.y, 0, 1e-5);
}

// These structs supply the members IsPickAble works with. Their defaults describe a pickable
// actor, as the last check of the test shows, so a case sets only the fields its rule depends on.
struct NpcRow {
  bool enableDeadTarget = false;
  bool selectOn = true;
};
struct PlayerData {
  int serverActorState = 0;
};
struct Actor {
  bool dead = false;
  int actorTypeValue = 2;
  bool isControlActor = false;
  NpcRow npc;
  PlayerData gamePlayerData;
  bool IsDeadOrGrrogy() const { return dead; }
  const NpcRow* NpcType() const { return &npc; }
};

// An actor of type value 7 can be picked though it is dead and its row has selectOn off, while the
// same dead flag on the default type 2 blocks picking. Being the control actor, or having server
// state 6, blocks an otherwise default actor.
TEST(IsPickAble, Rules) {
  Actor stone;
  stone.dead = true;
  stone.actorTypeValue = 7;
  stone.npc.selectOn = false;
  EXPECT_TRUE(MirelUtil::IsPickAble(stone));
  Actor dead;
  dead.dead = true;
  EXPECT_FALSE(MirelUtil::IsPickAble(dead));
  Actor self;
  self.isControlActor = true;
  EXPECT_FALSE(MirelUtil::IsPickAble(self));
  Actor spawning;
  spawning.gamePlayerData.serverActorState = 6;
  EXPECT_FALSE(MirelUtil::IsPickAble(spawning));
  EXPECT_TRUE(MirelUtil::IsPickAble(Actor{}));
}

}  // namespace
