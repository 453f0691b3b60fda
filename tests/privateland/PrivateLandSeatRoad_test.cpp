// The working objects of the assembled client's land against the local
// servers, on the manual clock over loopback: a finger taps a chair of the
// land, the player walks to the chair's seat and sits on it (the server
// plays the seat's emotion, which takes the player onto the seat); a crop
// planted in edit mode shows its growth gauge over its actor while it
// grows, and the harvest sign once it is ripe.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "actor/ActorCodes.h"
#include "core/play/PilotServerWalk.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "input/PlayToucheControl.h"
#include "features/privateland/scene/interaction/ComponentCrop.h"
#include "features/privateland/scene/interaction/ComponentUsingActor.h"
#include "features/privateland/scene/interaction/InteractionObject.h"
#include "features/privateland/scene/interaction/InteractionSocket.h"
#include "features/privateland/scene/interaction/TargetCrop.h"
#include "features/privateland/scene/view/CapsuleView.h"
#include "features/privateland/scene/view/ObjectView.h"
#include "services/ActorsFace.h"
#include "services/PrivateLandFace.h"
#include "services/WorldFace.h"
#include "tests/privateland/LandRoadTest.h"
#include "tools/devfield/DevFieldPrivateLandCrops.h"

namespace {

using PrivateLand::ComponentCrop;

// The sample land cap3 with one chair standing on its floor.
constexpr const char* kLandWithAChair = R"({
  "capsule": "cap3", "skin": 801, "level": 3, "grid": [20, 20], "sizes": {"803": [2, 2]},
  "costs": [{"type": "bp", "max": 30}],
  "objects": [{"id": 6, "key": 803, "itemKey": 8103, "panel": 1, "tile": [8, 0, 8]}]})";

// A land in cap2 where a crop grows in 600 milliseconds.
constexpr const char* kLandForACrop = R"({
  "capsule": "cap2", "skin": 801, "level": 3, "tileOrigin": [2, 0, 2],
  "crops": [{"key": 805, "actor": 30101, "type": 6, "growMs": 600, "drop": 3,
             "harvest": [{"key": 1001, "count": 2}]}],
  "objects": []})";

// Must match the "id" of the one object in kLandWithAChair, since the chair's view is looked up by
// it.
constexpr int kChair = 6;
// kLandForACrop starts with no objects, so this id is free until the test plants the crop under
// it. The crop's view, its actor id and its ripeness record are all looked up from this number.
constexpr int kPrivateLandSeatRoadTestCropObject = 9;

// Shared base of the two fixtures below: each derived fixture passes its own land JSON through to
// LandRoadTest, so the land is fixed before the test body runs.
class PrivateLandWorkingObjectRoadTest : public LandRoadTest {
 protected:
  explicit PrivateLandWorkingObjectRoadTest(const char* land) : LandRoadTest(land) {}

  // Looks the view up afresh on each call and gives null while the capsule is not loaded, has no
  // CapsuleView or does not hold the object. That lets a Pump predicate poll it while the land is
  // still loading.
  static PrivateLand::ObjectView* ObjectViewOf(const std::string& capsule, int objectId) {
    engine::Transform* root = WorldFace::Get().FindLoadedCapsuleTransform(capsule);
    auto* land = root ? root->sceneObject()->GetComponent<PrivateLand::CapsuleView>() : nullptr;
    return land ? land->GetObjectViewByObjectId(objectId) : nullptr;
  }
};

class PrivateLandSeatRoadTest : public PrivateLandWorkingObjectRoadTest {
 protected:
  PrivateLandSeatRoadTest() : PrivateLandWorkingObjectRoadTest(kLandWithAChair) {}
};

TEST_F(PrivateLandSeatRoadTest, ATappedChairTakesThePlayerToItsSeat) {
  // The road's steps return null on success and otherwise a text, which is why success is compared
  // with nullptr and the text is streamed into the failure.
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  missed = road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_EQ(missed, nullptr) << missed;
  ASSERT_TRUE(WalkIntoTheLand()) << "the land's capsule was not reached";
  // Reaching the capsule and having entered the land are separate conditions, so both are waited
  // for before any object is looked up.
  ASSERT_TRUE(Pump([] { return PrivateLandFace::Get().IsPrivateLandEnter(); })) << "the land was not entered";

  PrivateLand::ObjectView* chair = nullptr;
  Interaction::InteractionSocket* seat = nullptr;
  ASSERT_TRUE(Pump([&] {
    chair = ObjectViewOf("cap3", kChair);
    auto* object = chair ? chair->GetComponent<Interaction::InteractionObject>() : nullptr;
    // Socket 1 counts only once the chair also has its model. When the wait succeeds, both chair
    // and seat are set, and the lines below dereference them without another check.
    seat = object && chair->Model() ? object->GetSocketById(1) : nullptr;
    return seat != nullptr;
  })) << "the chair has no seat";
  ActorsFace& actors = ActorsFace::Get();
  const std::int64_t player = actors.ControlActorId();
  // Taken once, before the tap: later distances are all measured to this fixed point.
  const engine::Vector3 seatAt = seat->transform()->position();
  // Without this check, a player who already stood at the seat would satisfy the wait below with
  // no walk at all.
  ASSERT_GT((actors.Position(player) - seatAt).Magnitude(), 1.5f) << "the player starts away from the chair";
  ASSERT_TRUE(Pump([] { return Mirel::PlayToucheControl::IsCanTouch(); })) << "the screen takes no touches";

  // Aims half a unit above the position of the chair's transform, so the tap points at a spot over
  // the chair's base.
  TapTheScreenOver(chair->transform()->position() + engine::Vector3(0, 0.5f, 0));
  ASSERT_TRUE(Pump([&] { return (actors.Position(player) - seatAt).Magnitude() < 0.05f; }, 3000))
      << "the player did not sit on the seat; it stands at " << actors.Position(player).x << ", "
      << actors.Position(player).y << ", " << actors.Position(player).z;
  // CurrentStateType is compared as an optional, so a player with no state fails here just as one
  // in a different state does.
  EXPECT_EQ(actors.CurrentStateType(player), std::optional<int>(MirelActorStateType::Emotion)) << "it plays the seat's emotion";
  // It keeps its seat.
  Pump([] { return false; }, 60);
  // The predicate above never holds, so that Pump runs to its limit of 60 and its result is
  // ignored. The player must still be within the same 0.05 afterwards, which rules out merely
  // passing through the seat.
  EXPECT_LT((actors.Position(player) - seatAt).Magnitude(), 0.05f);
}

class PrivateLandCropMarkerRoadTest : public PrivateLandWorkingObjectRoadTest {
 protected:
  PrivateLandCropMarkerRoadTest() : PrivateLandWorkingObjectRoadTest(kLandForACrop) {}

  // Returns the crop's component, not the scene object it shows; the latter comes from
  // ComponentCrop's own Marker(), hence the Marker()->Marker() calls in the test.
  static ComponentCrop* Marker() {
    PrivateLand::ObjectView* view = ObjectViewOf("cap2", kPrivateLandSeatRoadTestCropObject);
    return view ? view->GetComponent<ComponentCrop>() : nullptr;
  }
  // Reads the fill amount from the renderer's property block, where a value set for this one
  // renderer is held. Gives -1 when the marker, its fill child or the renderer is missing, so an
  // absent gauge differs from one at 0.
  static float Fill(const ComponentCrop& crop) {
    engine::SceneObject* marker = crop.Marker();
    engine::Transform* fill = marker ? marker->transform()->Find(ComponentCrop::kFillName) : nullptr;
    auto* renderer = fill ? fill->sceneObject()->GetComponent<engine::MeshRenderer>() : nullptr;
    if (!renderer) return -1.0f;
    engine::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    return block.GetFloat(ComponentCrop::kFillAmount);
  }
};

TEST_F(PrivateLandCropMarkerRoadTest, ACropShowsItsGrowthOverItsActorAndTheHarvestSignOnceRipe) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  missed = road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_EQ(missed, nullptr) << missed;
  ActorsFace& actors = ActorsFace::Get();
  PilotServerWalk walk;  // to cap1's portal to the land, as the server has the player
  ASSERT_TRUE(Pump([&] { return walk.To("cap2"); }));
  // The client's player is put at the portal only after the server walk has reported its arrival.
  actors.SetNaviPosition(actors.ControlActorId(), {18, 0, 10}, true);
  ASSERT_TRUE(Pump([] { return PrivateLandFace::Get().IsPrivateLandEnter(); })) << "the land was not entered";

  // Key 805 is the crop key declared in kLandForACrop, whose growMs of 600 and actor 30101 apply
  // to what is planted here.
  missed = PlaceOnTheFloorAndSave(kPrivateLandSeatRoadTestCropObject, HeldHousingItem(8105), 805,
                                  engine::Vector3Int(4, 0, 6));
  ASSERT_EQ(missed, nullptr) << missed;

  // While it grows the owner sees the gauge over the crop's actor.
  ASSERT_TRUE(Pump([] {
    // Growth lasts only 600 milliseconds, so the gauge stage is checked first and without long
    // waits; a long Pump before this point could let the crop ripen past Progress.
    ComponentCrop* crop = Marker();
    return crop && crop->ShownStatus() == ComponentCrop::Status::Progress;
  })) << "no growth gauge over the crop";
  // A crop's actor id is the field's base plus the object id, here kActorBase + 9.
  const std::int64_t actor = devfield::DevFieldPrivateLandCrops::kActorBase + kPrivateLandSeatRoadTestCropObject;
  auto* using_ = ObjectViewOf("cap2", kPrivateLandSeatRoadTestCropObject)->GetComponent<PrivateLand::ComponentUsingActor>();
  ASSERT_NE(using_, nullptr);
  EXPECT_EQ(using_->Actor(), std::optional<std::int64_t>(actor));
  EXPECT_LT((actors.Position(actor) - ObjectViewOf("cap2", kPrivateLandSeatRoadTestCropObject)->transform()->position()).Magnitude(), 0.01f)
      << "the crop's actor stands on its object";
  // This pointer is used again after the crop has ripened, so the test relies on the actor keeping
  // the same head socket through its growth.
  engine::Transform* head = actors.SocketTransform(actor, ComponentCrop::kHeadSocket);
  ASSERT_NE(head, nullptr);
  EXPECT_LT((Marker()->Marker()->transform()->position() - head->position()).Magnitude(), 0.01f);
  // A missing gauge gives -1 and an empty one 0, so only a gauge that is present and has begun to
  // fill ends this wait.
  ASSERT_TRUE(Pump([] { return Fill(*Marker()) > 0.0f; })) << "the gauge does not fill";

  ASSERT_TRUE(Pump([] {
    ComponentCrop* crop = Marker();
    return crop && crop->ShownStatus() == ComponentCrop::Status::Crop;
  }, 10000)) << "the ripe crop shows no harvest sign";
  // Ripening changes what the marker shows: the fill child that Fill() reads must be gone, while
  // the marker itself stays at the head socket.
  EXPECT_EQ(Marker()->Marker()->transform()->Find(ComponentCrop::kFillName), nullptr) << "the harvest sign has no gauge";
  EXPECT_LT((Marker()->Marker()->transform()->position() - head->position()).Magnitude(), 0.01f);
  ASSERT_NE(Data::PC::TargetCrop::Get(), nullptr);
  // Checks the crop's data by the same object id, so the harvest sign is confirmed by the record
  // and not by the view alone.
  EXPECT_TRUE(Data::PC::TargetCrop::Get()->GetByObjectId(kPrivateLandSeatRoadTestCropObject)->IsRipe());
}

}  // namespace
