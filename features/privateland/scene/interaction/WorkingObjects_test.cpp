// The working objects of a land in the scene: the server actor of a placed
// object is shown once its model is in and then stands on the object every
// frame, until the player leaves the capsule; a crop's marker follows the
// owner's and the visitors' rules; a tapped seat sends the player to its
// start point and, on arrival, asks for the seat's emotion.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/FrameDriver.h"
#include "features/privateland/data/TargetInformation.h"
#include "engine/math/Bounds.h"
#include "engine/render/MeshRenderer.h"
#include "features/privateland/scene/view/CapsuleView.h"
#include "features/privateland/scene/view/ObjectView.h"
#include "features/privateland/scene/view/ObjectViewUsingSpace.h"
#include "features/privateland/scene/view/View.h"
#include "features/privateland/scene/interaction/WorkingObjectComponents.h"
#include "features/privateland/scene/interaction/ComponentCrop.h"
#include "features/privateland/scene/interaction/ComponentUsingActor.h"
#include "features/privateland/scene/interaction/CropClasses.h"
#include "features/privateland/scene/interaction/HousingSeatModelTemplate.h"
#include "features/privateland/scene/interaction/Interaction.h"
#include "features/privateland/scene/interaction/InteractionObject.h"
#include "features/privateland/scene/interaction/InteractionSeatWalk.h"
#include "features/privateland/scene/interaction/InteractionSocket.h"
#include "features/privateland/scene/interaction/SourcePC.h"
#include "features/privateland/testing/PrivateLandTestBed.h"
#include "net/connector/records/shared_character.pb.h"
#include "net/connector/records/shared_content.pb.h"
#include "world/capsule/MirelCapsuleIdentifier.h"

namespace {

using PrivateLand::ComponentCrop;
using PrivateLand::ComponentUsingActor;

class WorkingObjectsTest : public engine::testing::EngineTest {
 protected:
  void TearDown() override {
    ::Interaction::Interaction::ResetForTests();
    PrivateLand::View::ResetForTests();
    EngineTest::TearDown();
  }

  // The server's record of actor `actor` standing for object `object`,
  // with a crop grown `grown` of `total` milliseconds and the helps given.
  void Deliver(std::int64_t actor, int object, std::int64_t grown, std::int64_t total, int helpCount = 0,
               std::vector<std::int64_t> helpers = {}) {
    bed_.actors.spawned[actor].guid = "ho@" + std::to_string(object);
    KVNF::PC pc;
    pc.set_id(actor);
    pc.mutable_gauge_state()->set_duration(grown);
    pc.mutable_gauge_state()->set_total_duration(total);
    pc.mutable_interaction_state()->mutable_housing_crops()->set_help_count(helpCount);
    for (std::int64_t helper : helpers) pc.mutable_interaction_state()->add_action_remain_times()->set_target_aid(helper);
    google::protobuf::RepeatedPtrField<KVNF::PC> list;
    *list.Add() = pc;
    Data::PC::SourcePC::Get().Set(list).Update();
  }
  void LoadModel(std::int64_t actor) {
    bed_.actors.finishLoaded.insert(actor);
    bed_.actors.dummies[actor].baseModelLoaded = true;
  }
  engine::SceneObject* PlacedObject(const engine::Vector3& at) {
    engine::SceneObject* object = engine::SceneObject::Create("placed");
    object->transform()->SetPosition(at);
    return object;
  }

  engine::testing::FrameDriver frames_;
  PrivateLandTestBed bed_{&Data::PC::CropClasses::AddDataObserverClasses};
};

TEST_F(WorkingObjectsTest, AnActorReadyOnceItsModelIsInStandsOnItsObjectUntilThePlayerLeavesTheCapsule) {
  auto* using_ = PlacedObject({3, 0, 4})->AddComponent<ComponentUsingActor>();
  int ready = 0;
  using_->AddOnLoadComplete([&](std::int64_t) { ++ready; }, this);
  using_->Set(7);
  Deliver(500, 7, 0, 1000);
  frames_.Step();
  EXPECT_FALSE(using_->Actor()) << "its model is not in yet";
  LoadModel(500);
  frames_.Step();
  EXPECT_EQ(using_->Actor(), std::optional<std::int64_t>(500));
  EXPECT_EQ(ready, 1);
  EXPECT_NEAR(bed_.actors.spawned[500].position.x, 3, 1e-4);
  EXPECT_NEAR(bed_.actors.spawned[500].position.z, 4, 1e-4);
  bed_.actors.spawned[500].position = {9, 0, 9};
  frames_.Step();
  EXPECT_NEAR(bed_.actors.spawned[500].position.x, 3, 1e-4) << "put back on its object every frame";

  Deliver(500, 7, 300, 1000);
  frames_.Step();
  EXPECT_EQ(ready, 2) << "a newer record of the same actor reports it ready again";
  Deliver(501, 8, 0, 1000);
  frames_.Step();
  EXPECT_EQ(ready, 2) << "another object's actor changes nothing here";

  // The actor manager cleared the other actors: the actor is looked up
  // anew once it is back.
  ComponentUsingActor::ResetAll();
  EXPECT_FALSE(using_->Actor());
  Deliver(500, 7, 300, 1000);
  frames_.Step();
  EXPECT_EQ(ready, 3);
  EXPECT_EQ(ComponentUsingActor::UsingActors().size(), 1u);

  PrivateLandTestBed::SetCurrentCapsule("elsewhere");
  frames_.Step();
  EXPECT_FALSE(using_->Actor());
  EXPECT_FALSE(using_->PrivateLandActor()) << "dropped on leaving the capsule";
}

engine::SceneObject* ModelOfSize(engine::SceneObject* parent, const engine::Vector3& size) {
  engine::SceneObject* model =
      parent != nullptr ? engine::SceneObject::Create("model", parent->transform()) : engine::SceneObject::Create("model");
  model->AddComponent<engine::MeshRenderer>()->SetLocalBounds(engine::Bounds({0, size.y * 0.5f, 0}, size));
  return model;
}

// A placed object's server actor stands in for the object's own model:
// once the actor is ready the model hides (one loaded later too) and the
// pick box takes the actor's size; when the actor goes the model shows
// again and sizes the pick box.
TEST_F(WorkingObjectsTest, AReadyActorHidesItsObjectsModelUntilTheActorGoes) {
  PrivateLandTestBed::PutFloorSettings(16);
  PrivateLandTestBed::PutBoxSettings("table_a", 2);
  engine::SceneObject* root = bed_.LoadCapsuleRoot();
  KVNF::Housing_Structure placed = PrivateLandTestBed::Structure(5, PrivateLandTestBed::kTable, 1);
  placed.set_parentnode(1);
  bed_.EnterWith({placed});
  PrivateLand::CapsuleView* capsule = PrivateLand::CapsuleView::AttachTo(*root, PrivateLandTestBed::kCapsule);
  ASSERT_NE(capsule, nullptr);
  PrivateLand::ObjectView* view = capsule->GetObjectViewByObjectId(5);
  ASSERT_NE(view, nullptr);
  engine::SceneObject* own = ModelOfSize(nullptr, {1, 1, 1});
  view->LoadView(own);
  EXPECT_TRUE(bed_.miniGames.Has("SetRoulettePlacementObjectId(" + own->name() + ",5)"))
      << "the loaded model's roulette table never learnt its placement";
  PrivateLand::WorkingObjectComponents::AttachTo(*capsule);

  Deliver(500, 5, 0, 1000);
  LoadModel(500);
  ModelOfSize(bed_.actors.ModelObject(500), {0.6f, 0.4f, 0.6f});
  frames_.Step();
  frames_.Step();
  ASSERT_EQ(view->GetComponent<ComponentUsingActor>()->Actor(), std::optional<std::int64_t>(500));
  EXPECT_TRUE(bed_.hud.Has("CheckSelectActorInfoGuid(500)")) << "a target panel showing the actor shows it anew";
  EXPECT_FALSE(own->activeSelf()) << "the actor stands for it";
  EXPECT_FALSE(view->IsModelActive());
  EXPECT_NEAR(view->UsingSpace()->PickSize().x, 0.6f, 1e-4) << "a tap meets the actor";
  EXPECT_NEAR(view->UsingSpace()->PickSize().y, 0.4f, 1e-4);
  engine::SceneObject* later = ModelOfSize(nullptr, {0.8f, 0.8f, 0.8f});
  view->LoadView(later);
  EXPECT_FALSE(later->activeSelf()) << "a model loaded later stays hidden";
  EXPECT_NEAR(view->UsingSpace()->PickSize().x, 0.6f, 1e-4);

  bed_.actors.spawned.erase(500);
  frames_.Step();
  frames_.Step();
  EXPECT_FALSE(view->GetComponent<ComponentUsingActor>()->Actor());
  EXPECT_TRUE(later->activeSelf()) << "the object's own model is back once its actor went";
  EXPECT_TRUE(view->IsModelActive());
  EXPECT_NEAR(view->UsingSpace()->PickSize().x, 0.8f, 1e-4);
}

TEST_F(WorkingObjectsTest, ACropsMarkerFollowsTheOwnersAndTheVisitorsRules) {
  constexpr std::int64_t kMe = 77;
  bed_.actors.spawned[kMe].info.curCUID = PrivateLandTestBed::kCapsule;
  bed_.actors.controlActorId = kMe;
  struct Case {
    bool mine;
    std::int64_t grown;
    int helpCount;
    std::vector<std::int64_t> helpers;
    ComponentCrop::Status status;
  };
  const std::vector<Case> cases = {
      {true, 400, 0, {}, ComponentCrop::Status::Progress},
      {true, 1000, 0, {}, ComponentCrop::Status::Crop},
      {false, 400, 0, {}, ComponentCrop::Status::Help},
      {false, 400, 0, {kMe}, ComponentCrop::Status::None},
      {false, 400, 1, {}, ComponentCrop::Status::None},
  };
  int object = 10;
  for (const Case& c : cases) {
    ++object;
    Data::PrivateLand::TargetInformation::Get()->IsMinePrivateLand = c.mine;
    engine::SceneObject* placed = PlacedObject({0, 0, 0});
    placed->AddComponent<ComponentUsingActor>()->Set(object);
    auto* crop = placed->AddComponent<ComponentCrop>();
    crop->Set(PrivateLandTestBed::kCapsule, object);
    Deliver(600 + object, object, c.grown, 1000, c.helpCount, c.helpers);
    LoadModel(600 + object);
    frames_.Step();
    EXPECT_EQ(crop->CurrentStatus(), c.status) << "case of object " << object;
  }
}

TEST_F(WorkingObjectsTest, ATappedSeatSendsThePlayerToItsStartPoint) {
  constexpr std::int64_t kMe = 77;
  bed_.actors.spawned[kMe].info.curCUID = "C17";
  bed_.actors.controlActorId = kMe;

  engine::SceneObject* capsule = engine::SceneObject::Create("capsule");
  capsule->AddComponent<MirelCapsuleIdentifier>()->SetUniqueID("C17");
  engine::SceneObject* chair = engine::SceneObject::Create("chair", capsule->transform());
  chair->transform()->SetPosition({10, 0, 0});
  HousingSeatModelTemplate::Build(*chair, {{"bounds", "0 0.5 0 1 1 1"},
                                           {"seats", "0 0.5 0 0 11 0.5 1 0 -0.5 -1; -3 0.5 0 0 12 0 0 0 -0.5 -1; bad"}});
  chair->AddComponent<::Interaction::InteractionObject>()->SetId("25");
  // The using box its view gives it: a trigger tagged for the housing pick,
  // under the view's using space.
  engine::SceneObject* space = engine::SceneObject::Create("ObjectViewUsingSpace", chair->transform());
  engine::SceneObject* usingBox = engine::SceneObject::Create("usingSpace", space->transform());
  auto* box = usingBox->AddComponent<engine::BoxCollider>();
  box->center = {0, 0.5f, 0};
  box->size = {1, 1, 1};
  box->isTrigger = true;
  // A ray from above onto the chair's left part meets its using box.
  const engine::Ray ray({9.8f, 5, 0}, {0, -1, 0});
  EXPECT_FALSE(::Interaction::InteractionSeatWalk::PickInteractionObject(ray)) << "an untagged box is no pick";
  // The character cast measures a tap on the box against the chair itself.
  EXPECT_EQ(::Interaction::InteractionSeatWalk::HousingPickTarget(*chair), engine::Vector3(10, 0, 0));
  EXPECT_EQ(::Interaction::InteractionSeatWalk::HousingPickTarget(*space), std::nullopt) << "not a seated object";
  usingBox->SetTag(::Interaction::InteractionSeatWalk::kPickTag);
  ASSERT_TRUE(::Interaction::InteractionSeatWalk::PickInteractionObject(ray));
  // The seat nearest the tap, its emotion and its start point nearest the
  // player go to the player's walk; the arrival is the actor's.
  ASSERT_EQ(bed_.actors.Count("DoMoveTargetHousingObject"), 1);
  const std::string& walk = bed_.actors.calls[bed_.actors.Index("DoMoveTargetHousingObject")];
  EXPECT_TRUE(walk.starts_with("DoMoveTargetHousingObject(C17#25&1,11,")) << walk;
  EXPECT_TRUE(walk.ends_with(",-1,false)")) << walk;

  // A tap on the chair's own object (a tutorial's target, or a part of the
  // chair) takes the seat nearest the chair's position the same way.
  engine::SceneObject* part = engine::SceneObject::Create("part", chair->transform());
  ASSERT_TRUE(::Interaction::InteractionSeatWalk::PickInteractionObjectOf(*part));
  ASSERT_EQ(bed_.actors.Count("DoMoveTargetHousingObject"), 2);
  EXPECT_TRUE(bed_.actors.calls[static_cast<std::size_t>(bed_.actors.Index("DoMoveTargetHousingObject") + 0)]
                  .starts_with("DoMoveTargetHousingObject(C17#25&1,"));
  EXPECT_FALSE(::Interaction::InteractionSeatWalk::PickInteractionObjectOf(*capsule)) << "no seated object";

  // Outside the player's capsule no seat takes the tap.
  bed_.actors.spawned[kMe].info.curCUID = "C18";
  EXPECT_FALSE(::Interaction::InteractionSeatWalk::PickInteractionObject(ray));
  EXPECT_FALSE(::Interaction::InteractionSeatWalk::PickInteractionObjectOf(*chair));
  EXPECT_EQ(::Interaction::InteractionSeatWalk::HousingPickTarget(*chair), std::nullopt);
  EXPECT_EQ(bed_.actors.Count("DoMoveTargetHousingObject"), 2);
}

}  // namespace
