// A house's walls, roof, door and changeable textures, on models built in
// the test: what the edit camera hides, when the player counts as inside,
// one door routine at a time and wallpaper reaching only the walls.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/EngineTest.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/data/SourcePrivateLandInformation.h"
#include "features/privateland/data/TargetInformation.h"
#include "features/privateland/scene/view/HouseDoorTrigger.h"
#include "features/privateland/scene/view/ObjectViewHouse.h"
#include "features/privateland/testing/PrivateLandTestBed.h"
#include "net/connector/records/control.pb.h"
#include "services/testing/RecordingActors.h"
#include "world/render/MirelBlendObject.h"

namespace {

using PrivateLand::HouseDoorTrigger;
using PrivateLand::ObjectViewHouse;

// A blend wall: a box collider of `size` at `at`, with its own renderer.
MirelBlendObject* Wall(engine::SceneObject& model, const char* name, const engine::Vector3& at,
                       const engine::Vector3& size) {
  // The wall hangs under the model, so `at` counts in the model's frame. The west wall at x = -3
  // with a width of 0.2 spans x from -3.1 to -2.9, clear of the inside box, which ends at -2.
  engine::SceneObject* wall = engine::SceneObject::Create(name, model.transform());
  wall->transform()->SetLocalPosition(at);
  wall->AddComponent<engine::BoxCollider>()->size = size;
  engine::MeshRenderer* renderer = wall->AddComponent<engine::MeshRenderer>();
  MirelBlendObject* blend = wall->AddComponent<MirelBlendObject>();
  blend->renderers.emplace_back(renderer);
  return blend;
}

// The house picks these parts out by their tag, so the tag has to be set before the fixture calls
// Collect.
engine::MeshRenderer* Tagged(engine::SceneObject& model, const char* name, const char* tag) {
  engine::SceneObject* part = engine::SceneObject::Create(name, model.transform());
  part->SetTag(tag);
  return part->AddComponent<engine::MeshRenderer>();
}

// Reads the first renderer's switch, so the blend object must hold at least one; Wall puts in
// exactly one. On an empty list front() would be undefined.
bool Shown(const MirelBlendObject* blend) { return blend->renderers.front()->enabled(); }

// Builds one house in the scene and lets house_ gather its parts. The raw pointers point into
// scene objects under model_ and serve the tests for comparing; a test that needs a house without
// parts creates its own ObjectViewHouse.
class HouseInteriorTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    model_ = engine::SceneObject::Create("house");
    west_ = Wall(*model_, "west", {-3, 2, 0}, {0.2f, 4, 6});
    east_ = Wall(*model_, "east", {3, 2, 0}, {0.2f, 4, 6});
    roof_ = Tagged(*model_, "roof", ObjectViewHouse::kRoofTag);
    wallRenderer_ = Tagged(*model_, "wallpaper", ObjectViewHouse::TextureWallTag);
    floorRenderer_ = Tagged(*model_, "floor", ObjectViewHouse::TextureFloorTag);
    engine::SceneObject* inside = engine::SceneObject::Create("inside", model_->transform());
    inside->SetTag(ObjectViewHouse::kInDoorTag);
    inside->transform()->SetLocalPosition({0, 1, 0});
    inside->AddComponent<engine::BoxCollider>()->size = {4, 2, 4};
    // Runs last in the set-up, once the walls, the tagged renderers and the inside box exist under
    // the model.
    house_.Collect(*model_);
  }

  engine::SceneObject* model_ = nullptr;
  MirelBlendObject* west_ = nullptr;
  MirelBlendObject* east_ = nullptr;
  engine::MeshRenderer* roof_ = nullptr;
  engine::MeshRenderer* wallRenderer_ = nullptr;
  engine::MeshRenderer* floorRenderer_ = nullptr;
  ObjectViewHouse house_;
};

TEST_F(HouseInteriorTest, EditingTheInsideHidesTheWallOnTheCameraSideAndTheRoof) {
  // A camera at yaw 90 looks along +x, so it stands on the -x side; 270 gives the opposite side. A
  // yaw of 45 is no quarter turn and gives the zero vector, which further down leaves both walls
  // shown.
  EXPECT_EQ(ObjectViewHouse::CameraSideOf(90), engine::Vector3(-1, 0, 0));
  EXPECT_EQ(ObjectViewHouse::CameraSideOf(270), engine::Vector3(1, 0, 0));
  EXPECT_EQ(ObjectViewHouse::CameraSideOf(45), engine::Vector3(0, 0, 0));

  house_.ShowForEditing({0, 0, 0}, 90);
  EXPECT_FALSE(Shown(west_)) << "the ray towards -x meets the west wall";
  EXPECT_TRUE(Shown(east_));
  EXPECT_FALSE(roof_->enabled());
  EXPECT_FALSE(west_->BlendControl());

  // There is no ShowWhole in between: this call itself has to bring back the west wall that yaw 90
  // hid.
  house_.ShowForEditing({0, 0, 0}, 45);
  EXPECT_TRUE(Shown(west_)) << "no quarter turn, no wall hidden";
  EXPECT_TRUE(Shown(east_));

  // With a callback that answers false for a wall, the roof is still hidden and the wall's blend
  // control comes on; ShowWhole undoes both.
  house_.ShowFromInside([](MirelBlendObject*) { return false; });
  EXPECT_FALSE(roof_->enabled());
  EXPECT_TRUE(west_->BlendControl());
  house_.ShowWhole();
  EXPECT_TRUE(roof_->enabled());
  EXPECT_FALSE(west_->BlendControl());
}

TEST_F(HouseInteriorTest, ThePlayerIsInsideWithinTheControllerRadiusOfTheInsideBox) {
  // The inside box spans x from -2 to 2.
  EXPECT_FALSE(house_.IsInside({0, 0, 0}, {3.0f, 1, 0}, 0.5f)) << "1.0 away, radius 0.5";
  EXPECT_TRUE(house_.IsInside({0, 0, 0}, {2.4f, 1, 0}, 0.5f)) << "0.4 away";
  // The point is 1.1 beyond the box's face at x = 2, so a radius of 0.5 would refuse it; the
  // constant's own reach lets it in.
  EXPECT_TRUE(house_.IsInside({0, 0, 0}, {3.1f, 1, 0}, ObjectViewHouse::kNoControllerRadius));
  // A radius of 100 would cover the gap of 28 to the box, so it is a separate distance limit that
  // refuses here.
  EXPECT_FALSE(house_.IsInside({0, 0, 0}, {30, 1, 0}, 100.0f)) << "too far from the house";

  ObjectViewHouse bare;
  EXPECT_FALSE(bare.IsInside({0, 0, 0}, {0, 1, 0}, 1.0f)) << "a house without parts has no inside";
}

TEST_F(HouseInteriorTest, ThoseBetweenTheInsideAndTheCameraBlock) {
  EXPECT_TRUE(house_.BlocksCamera(*east_, {0, 1, 0}, {20, 5, 0}, {20, 5, 0}));
  // The camera lies towards +x, so the west wall is behind the inside point and does not block.
  EXPECT_FALSE(house_.BlocksCamera(*west_, {0, 1, 0}, {20, 5, 0}, {20, 5, 0}));
  EXPECT_FALSE(house_.BlocksCamera(*east_, {0, 1, 0}, {0, 9, 0}, {0, 9, 0})) << "a camera straight above: no direction";
  // The rays' length is the camera manager's distance from the inside, not the camera's.
  EXPECT_FALSE(house_.BlocksCamera(*east_, {0, 1, 0}, {20, 5, 0}, {1, 1, 0})) << "a manager 1 away: the rays stop short";
  EXPECT_TRUE(house_.BlocksCamera(*east_, {0, 1, 0}, {20, 5, 0}, {-5, 1, 0})) << "5 away on the other side";
}

TEST_F(HouseInteriorTest, WallpaperPaintsOnlyTheChangeableWalls) {
  auto paper = std::make_unique<engine::Texture2D>("paper", 4, 4);
  EXPECT_TRUE(house_.SetTexture(ObjectViewHouse::TextureWallTag, paper.get()));
  engine::MaterialPropertyBlock block;
  wallRenderer_->GetPropertyBlock(block);
  EXPECT_EQ(block.GetTexture("Base_Tex"), paper.get());
  // The same block is filled again, so the null below also relies on this read replacing the
  // wall's entry and not merging with it.
  floorRenderer_->GetPropertyBlock(block);
  EXPECT_EQ(block.GetTexture("Base_Tex"), nullptr) << "the floor keeps its texture";
  EXPECT_FALSE(house_.SetTexture("Housing_Other", paper.get()));
  ObjectViewHouse bare;
  EXPECT_FALSE(bare.SetTexture(ObjectViewHouse::TextureWallTag, paper.get())) << "before the model: nothing to paint";
}

TEST_F(HouseInteriorTest, TheDoorIsTheShallowestTaggedPart) {
  EXPECT_EQ(house_.DoorAnimator(*model_->transform()), nullptr) << "no door";
  engine::SceneObject* frame = engine::SceneObject::Create("frame", model_->transform());
  // Made first and one level further down, so a depth-first search would meet this tagged part
  // before the real door and return its animator.
  engine::SceneObject* deep = engine::SceneObject::Create("deep", frame->transform());
  deep->SetTag(ObjectViewHouse::kDoorTag);
  deep->AddComponent<engine::Animator>();
  engine::SceneObject* door = engine::SceneObject::Create("door", model_->transform());
  door->SetTag(ObjectViewHouse::kDoorTag);
  engine::Animator* animator = door->AddComponent<engine::Animator>();
  EXPECT_EQ(house_.DoorAnimator(*model_->transform()), animator);
}

TEST_F(HouseInteriorTest, ThePlayerSteppingThroughTheDoorTriggerOpensAndClosesTheDoor) {
  PrivateLandTestBed bed;
  RecordingActors& actors = bed.actors;
  engine::SceneObject* player = engine::SceneObject::Create("player");
  actors.controlActorObject = player;
  auto* playerBody = player->AddComponent<engine::BoxCollider>();
  auto* strangerBody = engine::SceneObject::Create("stranger")->AddComponent<engine::BoxCollider>();
  engine::SceneObject* step = engine::SceneObject::Create("step", model_->transform());
  step->SetTag(ObjectViewHouse::kTriggerTag);
  step->AddComponent<engine::BoxCollider>()->isTrigger = true;
  engine::SceneObject* wall = engine::SceneObject::Create("plain", model_->transform());
  wall->SetTag(ObjectViewHouse::kTriggerTag);
  wall->AddComponent<engine::BoxCollider>();
  std::vector<bool> doors;
  // Reads the model's tree as it stands now, so parts added after Collect are found too. The
  // callback holds `doors` by reference, so the list must outlive the triggers' last call.
  ObjectViewHouse::HookDoorTriggers(*model_, [&](bool open) { doors.push_back(open); });
  EXPECT_EQ(wall->GetComponent<HouseDoorTrigger>(), nullptr) << "a solid collider is no door trigger";
  auto* trigger = step->GetComponent<HouseDoorTrigger>();
  ASSERT_NE(trigger, nullptr);
  trigger->OnTriggerEnter(strangerBody);
  EXPECT_TRUE(doors.empty()) << "only the local player's actor opens the door";
  trigger->OnTriggerEnter(playerBody);
  // If the stranger's exit counted, the list would hold a second false before the editing part
  // begins.
  trigger->OnTriggerExit(strangerBody);
  trigger->OnTriggerExit(playerBody);
  EXPECT_EQ(doors, (std::vector<bool>{true, false}));
  KVNF::PCControlPrivateStage_State editing;
  editing.mutable_default_info()->set_friend_guid(PrivateLandTestBed::kPlayerGuid);
  editing.set_state(1);
  Data::PrivateLand::SourcePrivateLandInformation::Get().Set(&editing).Update();
  ASSERT_TRUE(Data::PrivateLand::Main::Information()->IsEditing);
  trigger->OnTriggerEnter(playerBody);
  trigger->OnTriggerExit(playerBody);
  // Entering and leaving while editing add one false between them and no true.
  EXPECT_EQ(doors, (std::vector<bool>{true, false, false})) << "while editing the door stays shut";
  // Editing is shared static state, cleared here so that the next test does not start in edit
  // mode.
  Data::PrivateLand::Main::ClearState();
}

}  // namespace
